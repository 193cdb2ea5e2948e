#pragma once

#include "core/Desktop.h"
#include "reports/windows/SelectionPanels.h"

namespace bx {

/// Picks a report of the catalogue, narrows it down and prints it.
class FrmPrinten : public Form {
public:
    /// Opens the window, or brings it to the front.
    static FrmPrinten& openOn(Desktop& desktop) { return desktop.open<FrmPrinten>(Placement::Floating); }

    explicit FrmPrinten(Desktop& desktop);

    void showCategory(ReportCategory category);
    /// The caption and colour for reports from the history.
    void dressForHistory();

protected:
    void Form_Activate() override { MSHFlexGrid1->setFocus(); }

private:
    void addPanels();
    void listReports();
    void showReport();
    ReportSelection selection() const;
    void CmdPrint_Click();
    void print(const CatalogueReport& report, const ReportSelection& selection);

    Context& context_;
    std::optional<CatalogueReport> report_;

    Grid* DataList1 = new Grid("DataList1", {{"Rapportcategorie", "Rapport Categorie", 150}});
    Grid* MSHFlexGrid1 =
        new Grid("MSHFlexGrid1", {{"Rapporttitel", "Rapport", 180}, {"Toelichting", "Toelichting", 400}});
    QLabel* LblDescription = paragraph("LblDescription");
    QCheckBox* ChkDetails = checkBox("ChkDetails", "D&etails afdrukken");
    QProgressBar* Pbr = progressBar("Pbr");
    PeriodPanel* period_ = nullptr;
    CardPanel* relation_ = nullptr;
    CardPanel* person_ = nullptr;
    DatePanel* dates_ = nullptr;
    SalutationPanel* salutation_ = nullptr;
};

}  // namespace bx
