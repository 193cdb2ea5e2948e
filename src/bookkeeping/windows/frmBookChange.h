#pragma once

#include "bookkeeping/windows/PostedLinesPanel.h"
#include "core/Desktop.h"

namespace bx {

/// Corrects or undoes the posted entries of a bank, cash or memorial journal that lie after the closing date.
class frmBookChange : public Form {
public:
    /// `journal` outlives the window: it is shown when the user cancels the choice, and follows every choice.
    frmBookChange(Desktop& desktop, Journal& journal);

protected:
    void Form_Activate() override { subListDagboek(); }
    void Form_Unload() override { desktop_.returnToDesktop(); }

private:
    bool isMemorial() const { return journal_.type == DagboekType::Memorial; }
    void subListDagboek();
    void subFormatList();
    void ListView1_Click();
    void readSelection();
    void setBasics(const EntryBasics& basics);
    EntryBasics basics() const;
    void setBookingDate(QDate date);
    void CmdGetDate_Click();
    void writeBasics();
    void undoBooking();
    std::optional<InvoiceStatus> askReopenedStatus();

    Desktop& desktop_;
    Context& context_;
    Journal& journal_;
    QList<EntryNr> selection_;  ///< what the buttons act on
    Row shown_;                 ///< the one of them whose data fill the boxes
    QDate bookedOn_;

    QLabel* message_ = label("LblMessage_0");
    Grid* ListView1;
    MemoBox* remark_ = new MemoBox("TxtField_0");
    QLineEdit* document_;
    QLineEdit* date_ = narrow(textBox("TxtField_2"), 11);
    PickList* branch_ = new PickList("DataCombo1");
    PostedLinesPanel* lines_ = new PostedLinesPanel(context_.gcnMain);
    QPushButton* write_ =
        button("CmdButtons_1", "Aangepaste basisgegevens verwerken", "Pas de boeking aan met de aangepaste gegevens");
    QPushButton* undo_ = button("CmdButtons_3", "Boeking ongedaan maken", "Zet de gehele boeking op 0,00");
};

}  // namespace bx
