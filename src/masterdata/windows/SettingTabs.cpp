#include "masterdata/windows/SettingTabs.h"

#include "invoicing/rules/Placeholders.h"

#include <QColorDialog>

namespace bx {
namespace {

constexpr quint32 StandardDesktopColor = 0x004000;

struct PrintOption {
    const char* caption;
    const char* explanation;
};
/// In the order of PrintPref.
constexpr std::array PrintOptions{
    PrintOption{"Printscherm met printerkeuze altijd tonen",
                "Het prinstscherm wordt bij elke printopdracht getoond. "
                "U kunt hier een andere printer kiezen of het aantal afdrukken aanpassen"},
    PrintOption{
        "Uitvoer altijd direct naar de printer sturen",
        "Het printscherm wordt dit niet getoond, de uitvoer wordt rechtstreeks naar de standaard printer gestuurd"},
    PrintOption{"Uitvoer altijd eerst op scherm tonen",
                "Het printscherm wordt dit niet getoond, de uitvoer wordt eerst op het scherm getoond"},
};

/// A tab on which the fields keep their own size.
QWidget* compactTab(QLayout* fields) {
    fields->setSpacing(12);
    auto* tab = new QWidget;
    tab->setLayout(column({row({fields, stretch()}), stretch()}));
    return tab;
}

}  // namespace

QWidget* appointmentsTab(const Context& context, SettingFields& fields) {
    QLineEdit* daysAhead = fields.number("TxtVolgendeAfspraak", {"VolgendeAfspraak", "7"});
    onKey(daysAhead, isEnter);
    return compactTab(form({
        {"Starttijd afspraken:", narrow(fields.time("DTPicker1", {"Begintijd", "9:00"}), 8)},
        {"Standaard lengte (minuten):", fields.number("TxtDuurAfspraak", {"Duur", "60"})},
        {"Dagen vooruit voor een nieuwe afspraak:", daysAhead},
        {"Standaard afpraak klaarzetten voor factureren:", fields.flag("Check1", {"AfspraakFactureren", "1"})},
        {label("LblProject", "Standaard koppelen met een " + literal(context.projectNoun())),
         fields.flag("Check2", {"AfspraakProject", "true"})},
        {"Standaard agenda openen bij nieuwe afspraak", fields.flag("Check8", {"OpenSchedule", "1"})},
        {"Standaard aantal voor een productcode:", fields.choice("Option1", {"Duration", "True"}, "Tijd", "Eenheid")},
    }));
}

QWidget* addressCardTab(SettingFields& fields) {
    return compactTab(form({
        {"Initiaal automatisch genereren bij het invoeren van een nieuwe naam:",
         fields.flag("Check4", {"Initiaal", "1"})},
        {"De keuze voor een automatisch initiaal tonen bij het wijzigen van een kaart:",
         fields.flag("Check5", {"InitiaalShowChk", "0"})},
        {"Melding geven als de straat, postcode  en/of plaats niet is ingevoerd:",
         fields.flag("Check9", {"CheckEmptyAdressFields", "1"})},
        {"Algemene briefaanhef, als er geen naam bekend is:",
         narrow(fields.text("TxtAanhef", {"Aanhef", "Geachte heer, mevrouw", "Rapporten"}), 40)},
    }));
}

CourseTab::CourseTab(SettingFields& fields)
    : TxtCourseNames{fields.text("TxtCourseNames_0", {"Coursename0", "Cursus"}),
                     fields.text("TxtCourseNames_1", {"Coursename1", "Cursist"}),
                     fields.text("TxtCourseNames_2", {"Coursename2", "Abonnement"}),
                     fields.text("TxtCourseNames_3", {"Coursename3", "Abonnee"})},
      TxtCrsInvoice(fields.text("TxtCrsInvoice",
                                {"CourseInvoiceTxt", "Rekening betreffende {4}: {1}, {2}, ten behoeve van {5} {3}"})) {
    QLayout* options = form({
        {"Dagen vooruit facturen:", fields.number("TxtCursusFactuurVooruit", {"CursusFactuurVooruit", "7"})},
        {"Factuurdatum wordt gezet  op:", fields.choice("Option3", {"CourseInvoice", "True"},
                                                        "Begindatum cursus/abonnement", "Datum aanmaken facturen ")},
        {"Standaard naam cursus:", narrow(TxtCourseNames[0], 30)},
        {"Standaard naam cursist:", narrow(TxtCourseNames[1], 30)},
        {"Standaard naam abonnement:", narrow(TxtCourseNames[2], 30)},
        {"Standaard naam abonnee:", narrow(TxtCourseNames[3], 30)},
    });
    QLayout* samples = form({{"Voorbeeld Cursus", courseSample_}, {"Voorbeeld Abonnement", subscriptionSample_}});
    setLayout(column({options, group({}, {}, column({invoiceText(), samples})), stretch()}));
    sShowCourseSample();
}

QLayout* CourseTab::invoiceText() {
    const QString caption = "Standaard tekst op factuur";
    QLabel* above = label("LblCrsInvoice", caption);
    onEvent(TxtCrsInvoice, QEvent::MouseButtonRelease, [above, caption](QEvent&) {
        above->setText(caption + "\nDruk op ENTER om het voorbeeld bij te werken");
        return false;
    });
    onKey(TxtCrsInvoice, [this](const QKeyEvent& key) {
        if (isEnter(key)) sShowCourseSample();
        return isEnter(key);
    });

    QLayout* buttons = placeholderButtons(
        this, "CmdCrxInvoiceTxt", 1,
        {"Nr Cursus/Abo {1}", "Naam Cursus/Abo {2}", "Naam Cursist {3}", "Cursus/Abo {4}", "Cursist/Abonnee {5}"},
        [this](int placeholder) {
            appendPlaceholder(TxtCrsInvoice, placeholder);
            sShowCourseSample();
        });
    return column({captioned(above, TxtCrsInvoice), buttons});
}

void CourseTab::sShowCourseSample() {
    const auto sample = [this](const char* number, const char* title, const QLineEdit* kind, const QLineEdit* member) {
        return GetTemplateText(TxtCrsInvoice->text(),
                               {number, title, "Hulsterwijk, Bram van", kind->text(), member->text()});
    };
    courseSample_->setText(sample("1", "Brelafonix Cursus", TxtCourseNames[0], TxtCourseNames[1]));
    subscriptionSample_->setText(sample("2", "Half jaar abonnement", TxtCourseNames[2], TxtCourseNames[3]));
}

MiscellaneousTab::MiscellaneousTab(const Context& context, SettingFields& fields) : printPref_(readPrintPref(context)) {
    showColor(bgr(context.ReadIniNumber("Screens", "BackColor", "&H00004000")));
    fields.bind({.key = "BackColor", .section = "Screens"}, [this] { return QString::number(toBgr(color_)); });
    fields.bind({.key = "PrintPref"}, [this] { return QString::number(static_cast<int>(printPref_)); });

    QLineEdit* days = narrow(fields.text("txtBackupDagen", {"BackUpDagen", "7"}), 6);
    days->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLayout* backup = form({{"Bij afsluiten aan een back-up herinneren na dit aantal dagen (0 = nooit):", days}});
    QLayout* mail = form({{"E-Mail scheidingsteken (tussen verschillende e-mail adressen in)",
                           narrow(fields.text("txtEmailSep", {"EmailSeparator", ";"}), 6)}});
    setLayout(column({group({}, "Back Up instelling", backup), colorFrame(), group({}, "E-mail instellingen", mail),
                      printFrame(), stretch()}));
}

QGroupBox* MiscellaneousTab::colorFrame() {
    QPushButton* change = button("CmdColor_0", "Verander Kleur");
    QPushButton* reset = button("CmdColor_1", "Standaard kleur");
    onClick(change, this, &MiscellaneousTab::chooseColor);
    onClick(reset, this, [this] { showColor(bgr(StandardDesktopColor)); });
    LblColor->setFrameShape(QFrame::StyledPanel);
    return group({}, "Kleur", row({label({}, "Kleur bureablad"), narrow(LblColor, 12), change, reset, stretch()}));
}

QGroupBox* MiscellaneousTab::printFrame() {
    QVBoxLayout* options = column({});
    for (const PrintPref preference : {PrintPref::Ask, PrintPref::Print, PrintPref::Preview}) {
        const int index = static_cast<int>(preference);
        QRadioButton* choice = option(element("Option2", index), PrintOptions.at(index).caption);
        choice->setChecked(preference == printPref_);
        on(choice, &QRadioButton::toggled, this, [this, preference](bool chosen) {
            if (chosen) Option2_Click(preference);
        });
        options->addWidget(choice);
    }
    options->addWidget(LblOptions);
    Option2_Click(printPref_);
    return group({}, "Bij afdrukken ", options);
}

void MiscellaneousTab::showColor(QColor color) {
    color_ = color;
    setBackColor(LblColor, color);
}

void MiscellaneousTab::chooseColor() {
    QColorDialog dialog(color_, this);
    dialog.setObjectName("CDialog1");
    if (execDialog(dialog) == QDialog::Accepted) showColor(dialog.selectedColor());
}

void MiscellaneousTab::Option2_Click(PrintPref preference) {
    printPref_ = preference;
    LblOptions->setText(PrintOptions.at(static_cast<size_t>(preference)).explanation);
}

}  // namespace bx
