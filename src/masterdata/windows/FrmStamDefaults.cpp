#include "masterdata/windows/FrmStamDefaults.h"

namespace bx {

FrmStamDefaults::FrmStamDefaults(Desktop& desktop)
    : Form("FrmStamDefaults", "Standaard instellingen", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()) {
    QTabWidget* tabs = tabWidget("SSTab1");
    tabs->addTab(invoiceCard_, "Factuurscherm ");
    tabs->addTab(invoiceLayout_, "Factuur lay-out");
    tabs->addTab(appointmentsTab(context_, fields_), "Afspraken ");
    tabs->addTab(addressCardTab(fields_), "Cliëntkaart");
    tabs->addTab(new CourseTab(fields_), "Cursus / Abo");
    tabs->addTab(miscellaneous_, "Diversen");

    QPushButton* CmdOk = button("CmdOk", "OK");
    QPushButton* cmdCancel = button("cmdCancel", "Annuleren");
    setLayout(column({grow(tabs), row({stretch(), CmdOk, cmdCancel})}));
    setCancelButton(cmdCancel);
    invoiceCard_->selectFirstLine();

    on(tabs, &QTabWidget::currentChanged, this, [tabs] {
        if (auto* tab = dynamic_cast<InvoiceTextTab*>(tabs->currentWidget())) tab->selectFirstLine();
    });
    onClick(cmdCancel, this, &FrmStamDefaults::reject);
    onClick(CmdOk, this, [this] {
        store();
        accept();
    });
}

bool FrmStamDefaults::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::Program) return true;
    const Answer keep = askToSaveBeforeClosing(this);
    if (keep == Answer::Yes) store();
    return keep != Answer::Cancel;
}

void FrmStamDefaults::store() {
    fields_.store();
    desktop_.setBackColor(miscellaneous_->desktopColor());
    invoiceLayout_->storePrintedTexts();
}

void openSettings(Desktop& desktop) {
    using enum WorkWindow;
    if (desktop.unloadWindows({Adres, FinBoeking, Stamgegevens, Genereren})) {
        desktop.open<FrmStamDefaults>(Placement::Filling);
    }
}

}  // namespace bx
