#include "reports/windows/dFrmPrint.h"

#include "platform/Printers.h"

namespace bx {
namespace {

constexpr char MenuHint[] = "U kunt deze keuze ook aanpassen in het menu: &Onderhoud/Standaard instellingen";

struct Preference {
    PrintPref value;
    const char* caption;
    const char* explanation;
};

constexpr Preference Preferences[]{
    {PrintPref::Ask, "Dit scherm altijd tonen", "Dit scherm altijd tonen"},
    {PrintPref::Print, "Altijd direct naar de printer",
     "De volgende keer wordt dit scherm niet meer getoond en wordt het formulier rechtstreeks naar de printer "
     "gestuurd"},
    {PrintPref::Preview, "Altijd eerst voorbeeld op scherm",
     "De volgende keer wordt dit scherm niet meer getoond en wordt het formulier eerst op het scherm getoond"},
};

}  // namespace

dFrmPrint::dFrmPrint(Context& context, QWidget* parent, const Setup& setup)
    : Form("dFrmPrint", "Afdrukken", parent), context_(context) {
    const bool fixed = !setup.fixedPrinter.isEmpty();
    listPrinters(fixed ? setup.fixedPrinter : context.gstrPrinter);
    ImageCombo1->setEnabled(!fixed);
    TxtAantal->setRange(1, 999);

    QString explanation = "Voorbeeld: eerst een schermafdruk, van daaruit afdrukken\n"
                          "Afdrukken: document wordt rechtstreeks naar de printer gestuurd\n\n"
                          "Meer: instellingen van deze printfunctie";
    if (fixed) explanation += "\nU kunt voor dit rapport geen andere printer kiezen i.v.m. formaatkeuze";

    QPushButton* cancel = button("CmdPrint_0", "Annuleren", "Niet afdrukken");
    QPushButton* print = button("CmdPrint_1", "&Afdrukken", "Direct op de printer afdrukken");
    QPushButton* preview = button("CmdPrint_2", "&Voorbeeld", "Eerst een voorbeeld op het scherm tonen");
    cancel->setEnabled(!setup.noCancel);
    preview->setEnabled(!setup.noPreview);

    setLayout(column({
        group("Frame1", "Selecteer Printer", column({ImageCombo1})),
        row({label("LblText_0", "Aantal exemplaren (alleen bij de optie 'afdrukken'):"), TxtAantal, stretch()}),
        label("LblText_1", explanation),
        row({CmdOptions, stretch(), preview, print, cancel}),
        options_,
    }));
    options_->hide();
    layout()->setSpacing(12);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setDefaultButton(print);
    setCancelButton(cancel);

    onClick(cancel, this, [this] { CmdPrint_Click(Button::Cancel); });
    onClick(print, this, [this] { CmdPrint_Click(Button::Print); });
    onClick(preview, this, [this] { CmdPrint_Click(Button::Preview); });
    onClick(CmdOptions, this, &dFrmPrint::CmdOptions_Click);
}

std::optional<PrintChoice> dFrmPrint::ask() {
    exec();
    return choice_;
}

void dFrmPrint::listPrinters(const QString& preselected) {
    const QStringList printers = printerNames();
    for (const QString& name : printers) {
        ImageCombo1->addItem(icon(name == preselected ? "printer-chosen" : "printer"), name);
    }
    ImageCombo1->setCurrentIndex(static_cast<int>(printers.indexOf(preselected)));
}

QWidget* dFrmPrint::optionsPanel() {
    QLabel* LblOptions = paragraph("LblOptions", MenuHint);
    QVBoxLayout* choices = column({});
    for (const Preference& preference : Preferences) {
        QRadioButton* choice = option(element("Option1", static_cast<int>(preference.value)), preference.caption);
        choice->setChecked(preference.value == PrintPref::Ask);
        choices->addWidget(choice);
        onClick(choice, this, [this, LblOptions, &preference] {
            LblOptions->setText(QString(preference.explanation) + "\n" + MenuHint);
            writePrintPref(context_, preference.value);
        });
    }
    LblOptions->setAlignment(Qt::AlignTop);
    LblOptions->setMinimumHeight(4 * fontMetrics().lineSpacing());
    choices->addWidget(LblOptions);
    return panel("PicOptions", choices);
}

void dFrmPrint::CmdPrint_Click(Button pressed) {
    const QString printer = ImageCombo1->currentText();
    if (pressed == Button::Print && printer.isEmpty()) {
        if (!ImageCombo1->isEnabled()) return warn(this, "De printer van dit rapport is niet gevonden");
        return tellToChoose(this, ImageCombo1, "Selecteer eerst een printer", {}, Icon::Exclamation);
    }
    if (ImageCombo1->isEnabled() && !printer.isEmpty()) context_.gstrPrinter = printer;
    if (pressed == Button::Cancel) return reject();
    TxtAantal->interpretText();
    choice_ = {printer, TxtAantal->value(), pressed == Button::Preview};
    accept();
}

void dFrmPrint::CmdOptions_Click() {
    options_->setVisible(options_->isHidden());
    CmdOptions->setText(options_->isHidden() ? "Meer >>>" : "Minder <<<");
}

}  // namespace bx
