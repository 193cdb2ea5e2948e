#include "bookkeeping/windows/VatPanels.h"

namespace bx {
namespace {

void layOutPanel(QWidget* panel, int index, QLayout* content) {
    panel->setObjectName(element("PicBTW", index));
    content->setContentsMargins({});
    panel->setLayout(content);
}

enum class Access { ReadOnly, Editable };

NumberBox* saldoBox(int index, Access access, NumberFormat format = NumberFormat::Plain) {
    NumberBox* box = selectingOnFocus(narrow(bold(new NumberBox(element("TxtSaldo", index), format)), 13));
    box->setValue(0);
    setLocked(box, access == Access::ReadOnly);
    return box;
}

PickList* rememberedList(Context& context, int index, RowSet rows, const QString& section, const QString& key,
                         const QString& fallback) {
    auto* list = new PickList(element("DataCombo1", index));
    list->setRows(std::move(rows), "RekeningNummer", "Post");
    const int stored = context.ReadIniNumber(section, key, fallback);
    if (list->rows().find("RekeningNummer", stored)) list->setKey(stored);
    on(list, &PickList::picked, list, [=, &context] { context.WriteIni(section, key, list->key().toString()); });
    return list;
}

}  // namespace

VatPeriodPanel::VatPeriodPanel(PreviousVatReturn previous) : previous_(previous) {
    layOutPanel(
        this, 1,
        row({label("Label1_0", "Datum vanaf"), start_, label("Label1_1", "Datum tot en met"), end_, stretch()}));
    setPeriod(previous.next());
    // The later steps fix the period, but the user still has to read it.
    QPalette readable = palette();
    for (const auto role : {QPalette::WindowText, QPalette::Text}) {
        readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
    }
    setPalette(readable);
    on(start_, &DateBox::edited, this, &VatPeriodPanel::startChanged);
    on(end_, &DateBox::edited, this, [this](QDate day) {
        if (!mayChoose(day)) setPeriod(previous_.next());
    });
}

void VatPeriodPanel::setPeriod(VatPeriod period) {
    start_->setValue(period.first);
    end_->setValue(period.last);
}

bool VatPeriodPanel::mayChoose(QDate day) {
    if (!previous_.filed || earlierAccepted_ || day > previous_.end) return true;
    earlierAccepted_ = confirm(this,
                               "U kiest een periode vóór de eindatum van de vorige aangifte, dit is niet logisch en "
                               "reeds gedane BTW aangife kunt u niet overdoen\n\nWilt u doorgaan",
                               "BTW aangifte", Icon::Exclamation, Answer::No);
    return earlierAccepted_;
}

void VatPeriodPanel::startChanged(QDate day) {
    const VatPeriod chosen = mayChoose(day) ? VatPeriod::startingOn(day) : previous_.next();
    setPeriod(chosen);
    if (chosen.first.day() != 1) {
        warn(this, "Waarschuwing: U kiest niet de eerste dag van de maand!", "Datum niet logisch");
    }
}

VatOverviewPanel::VatOverviewPanel()
    : ListView1(new Grid("ListView1",
                         {
                             {"gbRekeningnummer", "Rekening", 87},
                             {.field = "OmschrijvingPost", .caption = "Omschrijving", .width = 233, .stretch = true},
                             {"CalcCode", "BTW code", 133},
                             {.field = "CalcPerc", .caption = "BTW %", .width = 67, .right = true},
                             {"Grondslag", "Grondslag", 100, NumberFormat::Standard},
                             {"Debet", "BTW Debet", 100, NumberFormat::Standard},
                             {"Credit", "BTW Credit", 100, NumberFormat::Standard},
                         })),
      instruction_(label("Label1_7", "Druk het rapport af en voer deze bedragen in op de site van de Belastingdienst. "
                                     "\nHier krijgt u ook een berekend saldo welke u in de volgende stap invoert")),
      computed_(saldoBox(0, Access::ReadOnly)) {
    printButton->setIcon(icon("printer"));
    layOutPanel(this, 2,
                column({
                    grow(ListView1),
                    row({stretch(), totalCaption_, computed_}),
                    row({instruction_, stretch(), printButton}),
                }));
}

void VatOverviewPanel::setOverview(const VatOverview& overview) {
    ListView1->setRows(overview.totals);
    computed_->setValue(overview.saldo);
    totalCaption_->setText(overview.saldo > 0 ? "Totaal af te dragen BTW" : "Totaal terug te vorderen BTW");
}

void VatOverviewPanel::offerPrint(bool offered) {
    instruction_->setVisible(offered);
    printButton->setVisible(offered);
}

VatSaldoPanel::VatSaldoPanel()
    : instruction_(label("Label1_9",
                         "Voer het saldo in dat is uitgerekend door de belastingdienst. \nBegin met een "
                         "min-teken indien u BTW terugkrijgt. \nHet verschil wordt op de resultatenrekening "
                         "geboekt.")),
      entered_(saldoBox(1, Access::Editable)),
      difference_(saldoBox(2, Access::ReadOnly, NumberFormat::Standard)) {
    layOutPanel(this, 3,
                row({instruction_, stretch(),
                     column({row({stretch(), new QLabel("Saldo Belastingdienst"), entered_}),
                             row({stretch(), meaning_, difference_})})}));
    setFocusProxy(entered_);
    difference_->setFocusPolicy(Qt::ClickFocus);
    onLeave(entered_, [this] { TxtSaldo_LostFocus(); });
}

void VatSaldoPanel::startWith(Decimal computed) {
    saldo_ = {computed, computed};
    entered_->setValue(computed);
    difference_->setValue(0);
    meaning_->clear();
}

void VatSaldoPanel::TxtSaldo_LostFocus() {
    const Decimal before = std::exchange(saldo_.entered, entered_->typedValue().value_or(0));
    if (saldo_.entered != before && saldo_.signsDiffer() &&
        confirm(this,
                "U heeft een verschil in teken tussen de twee saldo's. Wilt u dit door Brelafonix laten veranderen?",
                "BTW boeking")) {
        saldo_.entered = -saldo_.entered;
    }
    entered_->setValue(saldo_.entered);
    const Decimal difference = saldo_.difference();
    difference_->setValue(difference);
    meaning_->setText(difference.isZero() ? "Saldo"
                      : difference > 0    ? "Saldo ten GUNSTE van het resultaat"
                                          : "Saldo ten LASTE van het resultaat");
}

VatAccountsPanel::VatAccountsPanel(Context& context)
    : interim(rememberedList(context, 0, vatInterimAccounts(context.gcnMain), "Grootboekrekeningen", "BTWverzamel",
                             "1850")),
      journal(rememberedList(context, 1, vatJournals(context.gcnMain), "Dagboeken", "BTWdagboek", "999")),
      result(rememberedList(context, 2, vatResultAccounts(context.gcnMain), "Grootboekrekeningen", "BTWresultatenrek",
                            "8400")) {
    layOutPanel(this, 4,
                column({
                    paragraph("Label1_11", "Selecteer de juiste tussenrekening voor de BTW (bv 1850), het memoriaal "
                                           "dagboek (bv 999) en de resultatenrekening (bv 8400)"),
                    form({
                        {label("Label1_2", "Verzamelrekening BTW aangifte"), interim},
                        {label("Label1_4", "Memoriaal dagboek"), journal},
                        {label("Label1_3", "Resultatenrekening"), result},
                    }),
                }));
}

}  // namespace bx
