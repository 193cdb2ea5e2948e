#pragma once

#include "relations/windows/CardImport.h"
#include "relations/windows/ImportCompareView.h"
#include "relations/windows/ImportFieldsPanel.h"
#include "relations/windows/ImportSettingsView.h"

#include <QStackedLayout>

namespace bx {

/// Reads a person or firm from text, looks for cards that may already hold them, and makes or updates a card.
class FrmReadText : public Form {
public:
    explicit FrmReadText(Desktop& desktop);

private:
    enum class View { Base, Settings, Compare };

    QWidget* baseView();
    void subControlButtons(View view);
    View view() const { return static_cast<View>(views_->currentIndex()); }
    /// The stored definition, with the check boxes as they stand.
    ImportDefinition definition() const;

    void paste();
    void subOpenFile();
    void clear();
    void process();
    void subSaveFile();
    void subProcessText();
    void subCheckDoubles();

    void editDefinition();
    void storeDefinition();

    /// 0 when no row, or a row of the legend, is selected.
    RelationNr selectedDouble() const;
    void openDouble();
    bool checkSalutation();
    void makeNewCard();
    void copyToDouble();
    /// After a refusal, to the control where the user mends the import, if any.
    void takeKeyboardBack(QWidget* control);
    void finish(CardImport& entry);

    Desktop& desktop_;
    Context& context_;
    ImportDefinition stored_ = readImportDefinition(context_);
    QString file_;  // where the text came from; empty when it was pasted
    bool hasMatch_ = false;

    QStackedLayout* views_ = new QStackedLayout;
    MemoBox* TxtInput = new MemoBox("TxtInput");
    ImportFieldsPanel* fields_ = new ImportFieldsPanel(context_.gcnMain);
    Grid* ListView2 = new Grid("ListView2");
    ImportSettingsView* settings_ = new ImportSettingsView;
    ImportCompareView* comparison_ = new ImportCompareView;
    QCheckBox* stayInEditMode_ = checkBox("ChkProgramControl_0", "Open cliëntkaart in edit mode");
    QPushButton* actionButton_ = button("CmdControl_1", {});
    QPushButton* openButton_ = button("CmdControl_2", "Open dubbel adres");
};

}  // namespace bx
