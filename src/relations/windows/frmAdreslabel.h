#pragma once

#include "platform/widgets/Kit.h"

namespace bx {

/// Blocks of text, such as address labels, each with a button that copies it to the clipboard.
class frmAdreslabel : public Form {
public:
    struct Block {
        QString caption;
        QString text;
        int lines = 7;
        bool mailButton = false;
    };
    /// The block whose mail button was pressed, with its text as the user left it.
    struct MailChoice {
        int block;
        QString text;
    };

    frmAdreslabel(QWidget* parent, const std::vector<Block>& blocks, const QString& caption = "Adreslabel");

    std::optional<MailChoice> ask();

private:
    QLayout* blockLayout(int index, const Block& block);

    QLabel* LblMsg = paragraph("LblMsg");
    std::optional<MailChoice> choice_;
};

}  // namespace bx
