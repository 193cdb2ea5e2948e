#pragma once

#include "platform/widgets/Kit.h"

namespace bx {

/// Edits a long text in a large box.
class FrmText : public Form {
public:
    FrmText(QWidget* parent, const QString& caption, const QString& text);

    /// The text, when the user keeps it.
    std::optional<QString> ask();

protected:
    bool Form_QueryUnload(CloseReason reason) override;

private:
    bool mayLeave();

    MemoBox* TxtEdit = new MemoBox("TxtEdit");
    bool changed_ = false;
    bool keep_ = false;
};

}  // namespace bx
