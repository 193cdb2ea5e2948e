#pragma once

#include "relations/windows/CardFields.h"

namespace bx {

/// The branch, insurance number and free text of the card and, in edit mode, its flags.
class DetailsPanel : public QWidget {
    Q_OBJECT

public:
    DetailsPanel(Database& db, CardFields& fields);

signals:
    /// Also when another card is shown.
    void statusChanged(bool current, bool markedForDeletion);

private:
    QGroupBox* flags(CardFields& fields);
    void CmdShowPraktijk_Click();

    Database& db_;
    QLineEdit* branch_;
};

}  // namespace bx
