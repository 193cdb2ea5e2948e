#include "core/windows/dFrmFactStatus.h"
#include "invoicing/windows/InvoiceCard.h"
#include "invoicing/windows/dFrmBTW.h"
#include "support/Books.h"
#include "support/Invoicing.h"
#include "support/Steps.h"

namespace bx::test {
namespace {

class TypedPick;

struct Case {
    const char* list;
    std::function<void(TypedPick&)> steps;
};

void PrintTo(const Case& shown, std::ostream* out) {
    *out << shown.list;
}

/// Text that no row of a list begins with, typed into it as the user does, then Enter: nothing is chosen, and the
/// window says so where it has words for it. Before, the row of the longest beginning, or the one framed, was taken.
class TypedPick : public Books, public testing::WithParamInterface<Case> {
public:
    static std::vector<Case> cases();

protected:
    void openJournal(const QString& journal) {
        expectChoice(ui, journal);
        ui.expectInput("eerste Boekstuknummer", "B12");
        main.trigger("moBookInvoice");
    }
    Window entry() { return ui.window("frmFinBoeking"); }
    Window purchase() {
        main.press(Qt::Key_I, Qt::ControlModifier);
        return ui.window("FrmInkoop");
    }
    Window purchaseWithCreditor() {
        const Window card = purchase();
        ui.expectPick("ListView2", "Smit");
        card.click("CmdShowListFactAdres");
        return card;
    }

    /// Types into the list of a pop-up, which stays open with no row chosen, and leaves it.
    static void typeUnmatched(const Window& popup, const QString& list, const QString& typed) {
        popup.type(typed + '\n');
        EXPECT_EQ(popup.find<Grid>(list)->currentRow(), -1);
        ASSERT_TRUE(popup.isOpen());
        popup.press(Qt::Key_Escape);
    }

    const RelationNr client = addCard("Anna", "Aalders");
    const RelationNr supplier = addCard("Piet", "Smit");
};

std::vector<Case> TypedPick::cases() {
    return {
        {"SelecteerDagboek",
         [](TypedPick& self) {
             self.ui.expectDialog("dFrmListing", [&](const Window& list) {
                 // "1 - Kas" begins with 1; no journal begins with 10.
                 self.ui.expectMessage("U heeft niets geselecteerd");
                 list.type("10\n");
                 EXPECT_EQ(list.find<Grid>("DataList1")->currentRow(), -1);
                 list.click("CmdAction_0");
             });
             self.main.trigger("moBookInvoice");
             EXPECT_FALSE(self.ui.isOpen("frmFinBoeking"));
         }},
        {"OpenInvoice",
         [](TypedPick& self) {
             for (const PrintedNr number : {2025008, 2025009}) {
                 self.db.insert("Tbl_FactuurKop", {{"FactuurnummerGen", number},
                                                   {"Relatie", self.addCard("An", "Bos")},
                                                   {"Statusnr", 11},
                                                   {"TotaalBedrag", 121}});
             }
             self.openJournal("2 - Bank");
             self.ui.expectMessage("U heeft een factuurnummer ingevoerd welke niet openstaat");
             self.ui.expectDialog("ListView1", [](const Window& again) { again.press(Qt::Key_Escape); });
             typeFast("2025019\n");
             EXPECT_EQ(self.entry().text("TxtFields_0"), "");
             EXPECT_EQ(self.entry().text("TxtBoekBedrag"), "0,00");
         }},
        {"Tegenrekening",
         [](TypedPick& self) {
             self.openJournal("2 - Bank");
             const Window entry = self.entry();
             entry.click("CmdSoortBoek_1");
             entry.type("TxtBoekBedrag", "121\n");
             // 420 Privé-stortingen comes before 4000, and begins with 42.
             entry.focus("DataCombo1_1");
             entry.type("4250");
             EXPECT_EQ(entry.text("DataCombo1_1"), "");
             self.ui.expectMessage("niet bestaand of niet actueel rekeningnummer");
             entry.click("CmdAdd");
             EXPECT_EQ(entry.focused(), "DataCombo1_1");
             EXPECT_THAT(self.rows("SELECT Rek1 FROM Tmp_FinBoekingen"), IsEmpty());
             entry.type("4200");
             entry.click("CmdAdd");
             EXPECT_THAT(self.rows("SELECT Rek1, Bedrag1 FROM Tmp_FinBoekingen"), ElementsAre("4200|100"));
         }},
        {"BTW code of a booking",
         [](TypedPick& self) {
             self.openJournal("2 - Bank");
             const Window entry = self.entry();
             entry.click("CmdSoortBoek_1");
             entry.type("TxtBoekBedrag", "121\n");
             entry.pick("DataCombo1_1", "4200 - Kantoorkosten");
             entry.focus("DataCombo3_0");
             entry.type("x");
             EXPECT_EQ(entry.text("DataCombo3_0"), "");
             self.ui.expectMessage("niet bestaande of niet courante BTW code");
             entry.click("CmdAdd");
             EXPECT_EQ(entry.focused(), "DataCombo3_0");
             EXPECT_THAT(self.rows("SELECT * FROM Tmp_FinBoekingen"), IsEmpty());
         }},
        {"Kies Crediteur",
         [](TypedPick& self) {
             const Window card = self.purchase();
             self.ui.expectDialog("ListView2", [](const Window& list) { typeUnmatched(list, "ListView2", "Qqq"); });
             card.click("CmdShowListFactAdres");
             self.ui.expectMessage("U dient een crediteur te kiezen");
             card.click("Command1");
         }},
        {"Rekening of a purchase line",
         [](TypedPick& self) {
             const Window card = self.purchaseWithCreditor();
             startLine(self.ui, card, "BOEK");
             card.type("txtDetFields_2", "10");
             card.focus("DataCombo1_0");
             card.type("4250");
             EXPECT_EQ(card.text("DataCombo1_0"), "");
             card.click("CmdOKdet");
             EXPECT_THAT(self.rows("SELECT IDRekening FROM Tbl_InkoopDetail"), ElementsAre("0"));
         }},
        {"Status of a purchase",
         [](TypedPick& self) {
             const Window card = self.purchaseWithCreditor();
             card.focus("DataCombo0");
             card.type("Inkoop xyz");
             EXPECT_EQ(card.text("DataCombo0"), "");
             // Stored without one, the purchase would be in no list to open it again.
             self.ui.expectMessage("U dient een status te kiezen");
             card.click("Command1");
             EXPECT_THAT(self.rows("SELECT IKStatusnr FROM Tbl_InkoopKop"), IsEmpty());
             EXPECT_EQ(card.focused(), "DataCombo0");
             card.type("Inkoop g");
             card.click("Command1");
             EXPECT_THAT(self.rows("SELECT IKStatusnr FROM Tbl_InkoopKop"), ElementsAre("211"));
         }},
        {"Selecteer grootboekrekening",
         [](TypedPick& self) {
             self.book(Bank, {2025, 1, 6}, {{1100, 50}, {8000, -50}});
             expectChoice(self.ui, "2 - Bank");
             self.main.trigger("moBookChange");
             const Window change = self.ui.window("frmBookChange");
             change.clickRow("ListView2", 1);
             // Listed as 0420, read as 420.
             self.ui.expectDialog("dFrmListing", [](const Window& list) { list.type("420\n"); });
             change.click("CmdSelectAccountnr_0");
             EXPECT_EQ(change.text("TxtNewAccount"), "420");
             self.ui.expectDialog("dFrmListing", [&](const Window& list) {
                 self.ui.expectMessage("U heeft niets geselecteerd");
                 list.type("4250\n");
                 list.click("CmdAction_0");
             });
             change.click("CmdSelectAccountnr_0");
             EXPECT_EQ(change.text("TxtNewAccount"), "420");
         }},
        {"Product of an invoice line",
         [](TypedPick& self) {
             const InvoiceNr invoice = addProposal(self.context, self.client, {invoiceLine("CONSULT", 1, 100)});
             self.ui.expectDialog("FrmFactuurvoorstel", [&](const Window& card) {
                 card.clickRow("MSHFlexGrid1", 0);
                 // The list opens on the line's product, CONSULT; no product begins with XYZ.
                 self.ui.expectDialog("ListView1", [](const Window& list) { typeUnmatched(list, "ListView1", "XYZ"); });
                 card.click("CmdShowListview");
                 EXPECT_EQ(card.text("TxtProductcode"), "CONSULT");
                 card.click("CmdOKdet");
                 card.click("cmdCancel");
             });
             SubOpenInvoice(self.desktop(), invoice);
             EXPECT_THAT(self.rows("SELECT Productcode FROM Tbl_FactuurDetail"), ElementsAre("CONSULT"));
         }},
        {"Product of an appointment",
         [](TypedPick& self) {
             self.db.insert("Tbl_ConsultDetail", {{"DatumConsult", Today},
                                                  {"TijdConsult", QTime(9, 0)},
                                                  {"Eindtijd", QTime(10, 0)},
                                                  {"RelatieNrC", self.client},
                                                  {"Praktijk", "Praktijk"},
                                                  {"ConsultCode", "CURSUS"},
                                                  {"Factureren", true}});
             self.desktop().showRelation(self.client);
             self.main.trigger("moView_6");
             self.ui.expectDialog("frmAfspraak", [&](const Window& card) {
                 // The list opens on CURSUS, which CUR begins.
                 self.ui.expectDialog("ListView1",
                                      [](const Window& list) { typeUnmatched(list, "ListView1", "CURX"); });
                 card.click("CmdShowListview");
                 EXPECT_EQ(card.text("TxtFields_1"), "CURSUS");
                 Form::of(card.widget())->reject();
             });
             self.ui.window("FrmAfspraakKop").click("CmdSelect");
         }},
        {"Status chooser",
         [](TypedPick& self) {
             self.ui.expectDialog("dFrmFactStatus", [&](const Window& chooser) {
                 self.ui.expectMessage("U heeft niets geselecteerd");
                 chooser.type("Herinnering xyz\n");
                 chooser.click("CancelButton");
             });
             EXPECT_FALSE(GetInvoiuceStatus(nullptr, self.db, 11, 14, "Kies", "Factuur", false));
         }},
        {"BTW chooser",
         [](TypedPick& self) {
             self.ui.expectDialog("dFrmBTW", [](const Window& chooser) {
                 chooser.find<PickList>("DataCombo3")->hidePopup();
                 chooser.focus("DataCombo3");
                 chooser.type("xyz\n");
                 EXPECT_TRUE(chooser.isOpen());
                 chooser.press(Qt::Key_Escape);
             });
             EXPECT_FALSE(dFrmBTW(nullptr, self.db).ask());
         }},
    };
}

TEST_P(TypedPick, TextThatNoRowBeginsWithChoosesNone) {
    GetParam().steps(*this);
}

INSTANTIATE_TEST_SUITE_P(Lists, TypedPick, testing::ValuesIn(TypedPick::cases()), [](const auto& info) {
    QString name = info.param.list;
    return name.remove(' ').toStdString();
});

}  // namespace
}  // namespace bx::test
