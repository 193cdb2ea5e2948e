#include "relations/windows/frmAdreslabel.h"

#include <QClipboard>
#include <QGuiApplication>

namespace bx {

frmAdreslabel::frmAdreslabel(QWidget* parent, const std::vector<Block>& blocks, const QString& caption)
    : Form("frmAdreslabel", caption, parent) {
    QVBoxLayout* content = column({});
    for (int index = 0; const Block& block : blocks) content->addLayout(blockLayout(index++, block), block.lines);

    QPushButton* OKButton = button("OKButton", "Afsluiten");
    onClick(OKButton, this, [this] { accept(); });
    setCancelButton(OKButton);
    LblMsg->setMinimumSize(380, 2 * fontMetrics().lineSpacing());
    content->addLayout(row({grow(LblMsg), OKButton}));
    setLayout(content);
}

QLayout* frmAdreslabel::blockLayout(int index, const Block& block) {
    auto* Txt = new MemoBox(element("Txt", index), block.lines);
    Txt->setText(block.text);

    QToolButton* CmdCopy = iconButton(element("CmdCopy", index), "copy", "Kopieer naar Clipboard");
    onClick(CmdCopy, this, [this, Txt, caption = block.caption] {
        QGuiApplication::clipboard()->setText(Txt->toPlainText());
        LblMsg->setText(caption +
                        " naar het clipboard gekopieerd. U kunt dit nu in een andere applicatie plakken (CTRL-V)");
    });
    QVBoxLayout* buttons = column({CmdCopy});
    if (block.mailButton) {
        QToolButton* CmdMail =
            iconButton(element("CmdMail", index), "mail", "Open het eMail programma met deze adressen");
        onClick(CmdMail, this, [this, index, Txt] {
            choice_ = MailChoice{index, Txt->text()};
            accept();
        });
        buttons->addWidget(CmdMail);
    }
    buttons->addStretch();
    return captioned(label(element("Lbl", index), block.caption), row({grow(Txt), buttons}));
}

std::optional<frmAdreslabel::MailChoice> frmAdreslabel::ask() {
    exec();
    return choice_;
}

}  // namespace bx
