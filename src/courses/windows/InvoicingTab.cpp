#include "courses/windows/InvoicingTab.h"

#include "core/windows/dFrmDialog.h"
#include "courses/rules/Enrolments.h"

namespace bx {
namespace {

/// In the order of InvoiceMethod.
constexpr std::array MethodCaptions{
    "1. Eenmalige Factuur. Er wordt eenmaal gefactureerd aan de cliënten. \n"
    "    Bij toevoegen van een cliënt wordt de eerstvolgende factuurdatum de startdatum van deze cliënt",
    "2. Factuur over een vaste periode. De cliënt krijgt na de ingestelde periode een factuur, gerekend vanaf het "
    "moment van inschrijven. \n"
    "    Voer de periode in waarover gefactureerd moet worden, de facturen worden hierna automatisch klaargezet\n"
    "    Bij toevoegen van een cliënt wordt de eerstvolgende factuurdatum de startdatum van deze cliënt",
    "3. Factuur op een vast tijdstip. Alle cliënten krijgen op hetzelfde moment een factuur voor de nieuwe periode\n"
    "   Voer de periode in aarover gefactureerd moet worden en kies de eerstvolgende factuurdatum. De facturen worden "
    "hierna automatisch klaargezet. \n"
    "   Gebruik de knop 'Incidenteel factureren' om een eventuele aanloopperiode te factureren bij nieuwe cliënten",
    "4. Niet automatisch factureren. \n"
    "   Gebruik de knop 'Incidenteel factureren' om facturen wel te koppelen aan de cursus/het abonnement",
};

}  // namespace

InvoicingTab::InvoicingTab(Context& context, ShownCourse course) : context_(context), course_(std::move(course)) {
    QVBoxLayout* methods = column({});
    for (const char* caption : MethodCaptions) {
        Option1 << option(element("Option1", static_cast<int>(Option1.size())), caption);
        methods->addWidget(Option1.last());
        on(Option1.last(), &QRadioButton::clicked, this, &InvoicingTab::showMethod);
    }
    months_->setRange(0, 120);
    nextInvoice_->allowEmpty(context.today());
    periodBox_ =
        panel("PicSubscription_0",
              row({label({}, "Periode in maanden  voor de volgende factuur "), months_, CmdAdjustInvoice, stretch()}));
    nextInvoiceBox_ =
        panel("PicSubscription_1",
              row({label({}, "Eerstvolgende factuurdatum (deze wordt na factureren automatisch aangepast)"),
                   nextInvoice_, calendarButton("CmdGetDate_2", nextInvoice_), stretch()}));
    setLayout(column({methods, periodBox_, nextInvoiceBox_, LblInvWarning, stretch()}));
    setTextColor(LblInvWarning, Qt::red);

    on(months_, &QSpinBox::valueChanged, this,
       [this] { LblInvWarning->setText("Aanpassingen zijn pas van kracht ná de eerstvolgende factuurrun"); });
    on(nextInvoice_, &DateBox::edited, this, [this] {
        LblInvWarning->setText(
            "Aanpassingen in de datum worden na Opslaan & sluiten of Opslaan verwerkt bij de Facturatie");
    });
    onClick(CmdAdjustInvoice, this, &InvoicingTab::CmdAdjustInvoice_Click);
}

void InvoicingTab::fill(const Course& course) {
    Option1.at(static_cast<int>(course.method))->setChecked(true);
    months_->setValue(course.months);
    nextInvoice_->setValue(course.nextInvoice);
    showMethod();
    clearWarning();
}

void InvoicingTab::readInto(Course& course) const {
    course.method = method();
    course.months = months_->value();
    course.nextInvoice = nextInvoice_->value();
}

InvoiceMethod InvoicingTab::method() const {
    return InvoiceMethod{static_cast<int>(std::ranges::find_if(Option1, &QRadioButton::isChecked) - Option1.begin())};
}

void InvoicingTab::showMethod() {
    const bool fixed = method() == InvoiceMethod::FixedDate;
    periodBox_->setVisible(repeats(method()));
    CmdAdjustInvoice->setVisible(method() == InvoiceMethod::Periodic);
    nextInvoiceBox_->setVisible(fixed);
    if (fixed && !nextInvoice_->value().isValid()) nextInvoice_->setValue(course_().start.addMonths(months_->value()));
}

void InvoicingTab::CmdAdjustInvoice_Click() {
    dFrmDialog dialog(this, "Aanpassen factuur periode",
                      "Voer het aantal dagen in waarmee u eenmalig de volgende factuurdatum wilt verschuiven.\n\nVoer "
                      "een min (-) teken in als u de factuurdatum naar voren wilt halen",
                      {"OK", "Annuleren"});
    const NumberBox* entry = dialog.addNumber(7);
    dialog.setDefaultButton(dialog.CmdAction(0));
    if (dialog.ask(1) != 0) return;
    const std::optional<Decimal> days = entry->typedValue();
    if (!days || !days->isWhole())
        return warn(this, "Voer een geheel aantal dagen in. De factuurdatums zijn niet aangepast");
    shiftInvoiceDates(context_.gcnMain, course_().number, days->toLong());
    emit datesShifted();
    LblInvWarning->setText(QString(40, u' ') + "Factuurdatums aangepast met " + formatNumber(*days) + " dagen");
}

}  // namespace bx
