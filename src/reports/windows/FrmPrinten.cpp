#include "reports/windows/FrmPrinten.h"

#include "reports/windows/PrintService.h"

#include <QHeaderView>

namespace bx {

FrmPrinten::FrmPrinten(Desktop& desktop)
    : Form("FrmPrinten", "Afdrukken rapporten", desktop.mainWindow()), context_(desktop.context()) {
    addPanels();
    DataList1->setRows(reportCategories(context_));
    DataList1->horizontalHeader()->hide();
    // Two dozen digits wide, or as wide as its column and names need where the font is small.
    DataList1->setFixedWidth(std::max(fontMetrics().horizontalAdvance(u'0') * 24, DataList1->sizeHint().width()));
    LblDescription->setAlignment(Qt::AlignTop);
    LblDescription->setMinimumHeight(2 * fontMetrics().lineSpacing());

    // Room for the most panels that a report offers, so that the lists stay put.
    QWidget* panels =
        panel("PicSelectie", column({period_, relation_, person_, dates_, salutation_, ChkDetails, stretch()}));
    panels->setMinimumHeight(11 * fontMetrics().lineSpacing());

    QPushButton* CmdPrint = button("CmdPrint", "&Afdrukken");
    QPushButton* cmdClose = button("cmdClose", "Sluiten");
    setLayout(column({
        grow(row({column({bold(label("LblCategory", "Rapport Categorie")), DataList1}),
                  grow(column({bold(label("LblReports", "Beschikbare rapporten")), MSHFlexGrid1}))})),
        LblDescription,
        panels,
        row({grow(Pbr, 3), stretch(), CmdPrint, cmdClose}),
    }));
    setDefaultButton(CmdPrint);
    setCancelButton(cmdClose);
    setPreferredSize(880, 520);
    showCategory(ReportCategory::Financial);

    const Trap trap("Er is een fout ontstaan met de volgende omschrijving: \nOmschrijving: ", "");
    on(DataList1, &Grid::currentRowChanged, this, &FrmPrinten::listReports, trap);
    on(DataList1, &Grid::rowClicked, this, [this] { MSHFlexGrid1->setFocus(); });
    on(MSHFlexGrid1, &Grid::currentRowChanged, this, &FrmPrinten::showReport, trap);
    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmPrinten::CmdPrint_Click);
    onClick(CmdPrint, this, &FrmPrinten::CmdPrint_Click);
    onClick(cmdClose, this, [this] { unload(); });
}

void FrmPrinten::addPanels() {
    const RowSet persons = selectablePersons(context_.gcnMain);
    const bool contractors = context_.installation.edition == Edition::Pelgrum;

    period_ = named("PicSelectie_0", new PeriodPanel(reportMonths(context_), context_.today().year()));
    relation_ = named("PicSelectie_1", new CardPanel(checkBox("ChkSelRelatie", "Selecteer &relatie"),
                                                     new PickList("DataCombo2"), label("LblAdres"),
                                                     selectableRelations(context_.gcnMain), context_.gintAdresnummer));
    relation_->showAddress();
    person_ =
        named("PicSelectie_2",
              new CardPanel(checkBox("ChkSelArts", contractors ? "Hoofdaannemer" : "&Selecteer Arts"),
                            new PickList("DataCombo3"), label("LblArts", "Lijst bevat alleen artsen met cliënten"),
                            persons, persons.isEmpty() ? 0 : persons[0]["adresnummer"].toInt()));
    dates_ = named("PicSelectie_3", new DatePanel(context_.today()));
    salutation_ =
        named("PicSelectie_4", new SalutationPanel(context_.ReadIni("Rapporten", "Aanhef", "Geachte heer, mevrouw")));
}

void FrmPrinten::showCategory(ReportCategory category) {
    DataList1->selectKey("Item", category);
    listReports();
}

void FrmPrinten::dressForHistory() {
    setWindowTitle("Afdrukken historische gegevens");
    setBackColor(this, bgr(0x404000));
    // Their arrows are drawn in the window's text colour, on a light button.
    for (QWidget* box : findChildren<QAbstractSpinBox*>()) setTextColor(box, box->palette().color(QPalette::Text));
}

void FrmPrinten::listReports() {
    const Row* category = DataList1->current();
    MSHFlexGrid1->setRows(category ? reportsOf(context_, (*category)["Item"].toInt()) : RowSet());
    MSHFlexGrid1->setCurrentRow(0);
    showReport();
}

void FrmPrinten::showReport() {
    const Row* current = MSHFlexGrid1->current();
    if (!current) {
        // Nothing of a report stays in view once none is chosen, also when its category is gone.
        report_.reset();
        period_->offer(false);
        relation_->offer(false);
        person_->offer(false);
        dates_->offer(false);
        salutation_->hide();
        ChkDetails->hide();
        return LblDescription->clear();
    }
    const CatalogueReport report(*current);
    if (report_ && report_->category == report.category && report_->item == report.item) return;

    report_ = report;
    period_->offer(report.offersPeriod);
    relation_->offer(report.offersRelation);
    person_->offer(report.offersPerson);
    dates_->offer(report.offersDates);
    salutation_->setVisible(report.offersSalutation);
    ChkDetails->setVisible(report.offersDetails);
    ChkDetails->setChecked(report.detailsByDefault);
    LblDescription->setText(report.description);
}

ReportSelection FrmPrinten::selection() const {
    ReportSelection selection{.relation = relation_->card(),
                              .person = person_->card(),
                              .salutation = salutation_->text(),
                              .texts = {.name1 = relation_->name(), .name2 = person_->name()}};
    period_->addTo(selection);
    dates_->addTo(selection);
    return selection;
}

void FrmPrinten::CmdPrint_Click() {
    if (!report_) {
        // Without a category there are no reports to choose from, until one is chosen.
        Grid* list = MSHFlexGrid1->rowCount() > 0 ? MSHFlexGrid1 : DataList1;
        return tellToChoose(this, list, "Kies eerst een rapport");
    }
    const ReportSelection selected = selection();
    constexpr char Title[] = "Fout met beschrijving en nummer";
    try {
        print(*report_, selected);
    } catch (const CopyError& error) {
        tell(this, describe(error));
    } catch (const DatabaseError& error) {
        warn(this, describe(error) + "\n" + QString::number(error.code()), Title);
    } catch (const Error& error) {
        warn(this, describe(error), Title);
    }
}

void FrmPrinten::print(const CatalogueReport& report, const ReportSelection& selection) {
    const auto hideProgress = qScopeGuard([this] { Pbr->hide(); });
    showProgress(Pbr, 1, 3);
    if (!fillReport(context_, report, selection)) {
        return tell(this, "Er zijn geen gegevens om een rapport te tonen. Pas eventueel de selectie aan en probeer het "
                          "nog eens");
    }
    showProgress(Pbr, 2, 3);
    printReport(context_, this,
                {.templateName = report.templateName,
                 .windowTitle = report.title,
                 .formulas = reportFormulas(context_, report, ChkDetails->isChecked()),
                 .fixedPrinter = report.fixedPrinter});
}

}  // namespace bx
