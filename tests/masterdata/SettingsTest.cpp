#include "support/Invoicing.h"

#include <QColorDialog>
#include <QMdiArea>
#include <QTabWidget>

namespace bx::test {
namespace {

class Settings : public Practice {
protected:
    enum Tab { InvoiceCard, InvoiceLayout, Appointments, AddressCard, Courses, Miscellaneous };

    Window open() {
        (program ? Window(desktop().mainWindow()) : logIn()).trigger("moStandaards");
        return ui.window("FrmStamDefaults");
    }
    static void show(const Window& window, Tab tab) {
        window.find<QTabWidget>("SSTab1")->setCurrentIndex(tab);
        settle();
        window.snapshot(QString("settings-%1").arg(tab));
    }
    QString setting(const QString& key, const QString& section = "Defaults", AppFile in = AppFile::Settings) {
        return context.ReadIni(section, key, "missing", in);
    }
};

TEST_F(Settings, TheSampleInvoiceShowsTheNewLetterheadWhichStaysDespiteAnnuleren) {
    db.execute("UPDATE tbl_PraktijkAdres SET PraktijkRekening = 'NL01BANK0123'");
    const Window window = open();
    window.type("TxtFactuur_0", "Niet bewaard");
    show(window, InvoiceLayout);
    window.type("TxtLayout_1", "Praktijk 't Anker");
    window.type("TxtLayout_2", "Kade 1\nUrk");
    window.type("TxtLayout_0", "Altijd welkom");
    ui.expectMessage("Selecteer eerst de regel");
    window.click("CmdInvoegTekst_3");
    window.type("TxtFactuur_3", "Binnen {4} dagen{7} op ");
    window.click("CmdInvoegTekst_4");
    window.type(" {graag");
    ui.expectMessage("Maak eerst een factuur aan");
    window.click("CmdPrintVoorbeeld");
    EXPECT_EQ(window.text("LabelFactCap_0"), "Binnen 14 dagen op NL01BANK0123 {graag\n");
    EXPECT_EQ(window.text("LabelFactCap_2"), "Altijd welkom");

    addProposal(context, addCard("Anna", "Aalders"), {invoiceLine("CONSULT", 1, 50)});
    addProposal(context, addCard("Piet", "Zwart"), {invoiceLine("CONSULT", 1, 80)});
    expectPreview(ui);
    window.click("CmdPrintVoorbeeld");
    EXPECT_TRUE(holds(takePreviewText(ui), {"Praktijk 't Anker", "Kade 1", "Urk", "Zwart", "VOORBEELD", "Voorbeeld",
                                            "Dit is een voorbeeld van de eerste regels tekst", "96,80",
                                            "Binnen 14 dagen op NL01BANK0123", "Altijd welkom"}));

    window.click("cmdCancel");
    EXPECT_THAT(rows("SELECT DetailTxt1 FROM Scr_Logo"), ElementsAre("Kade 1\r\nUrk"));
    EXPECT_EQ(setting("omschrijving4", "Factuur", AppFile::Factuur), "Binnen {4} dagen{7} op {5} {graag");
    EXPECT_NE(setting("omschrijving1", "Factuur", AppFile::Factuur), "Niet bewaard");
}

TEST_F(Settings, OkStoresEachSettingInTheFormThatItsReadersExpect) {
    context.WriteIni("Defaults", "AfspraakProject", "True");
    context.WriteIni("Defaults", "Begintijd", "ooit");
    const Window window = open();
    window.type("TxtFactuur_0", "Voor ");
    window.click("CmdInvoegTekst_0");
    window.type("TxtFactuur_1", "");
    window.type("TxtFactuur_2", "{3}");
    window.setChecked("Check3", true);
    EXPECT_EQ(window.text("LblVoorbeeld"), "Voor De heer Bram van Hulsterwijk\n\nAZG 125-41126\n");
    show(window, InvoiceCard);
    show(window, InvoiceLayout);
    window.setChecked("Check6_1", false);
    show(window, Appointments);
    window.type("TxtDuurAfspraak", "4x5");
    window.click("Option1_1");
    show(window, AddressCard);
    window.setChecked("Check9", false);
    window.type("TxtAanhef", "Beste lezer, lezeres");
    show(window, Courses);
    window.type("TxtCourseNames_3", "Lid");
    window.type("TxtCrsInvoice", "{2} voor ");
    window.click("CmdCrxInvoiceTxt_4");
    EXPECT_EQ(window.text("LblCrsVoorbeeld_1"), "Half jaar abonnement voor Lid");
    show(window, Miscellaneous);
    window.click("Option2_2");
    ui.expectDialog("CDialog1", [](const Window& dialog) {
        auto* colors = static_cast<QColorDialog*>(dialog.widget());
        colors->setCurrentColor(Qt::blue);
        colors->accept();
    });
    window.click("CmdColor_0");
    window.click("CmdOk");

    QStringList stored;
    for (const char* key : {"Begintijd", "Duur", "AfspraakProject", "InvoiceExtraFunct", "Duration", "CourseInvoice",
                            "CheckEmptyAdressFields", "PrintPref", "EmailSeparator", "CourseInvoiceTxt"}) {
        stored << setting(key);
    }
    EXPECT_EQ(stored.join(u'|'), "09:00|45|true|true|False|True|0|2|;|{2} voor {5}");
    EXPECT_EQ(setting("Aanhef", "Rapporten"), "Beste lezer, lezeres");
    EXPECT_EQ(setting("Show1Counter", "Defaults", AppFile::Factuur), "0");
    EXPECT_EQ(setting("BackColor", "Screens"), "16711680");
    EXPECT_EQ(desktop().mainWindow()->findChild<QMdiArea*>()->background().color(), QColor(Qt::blue));

    const Window again = open();
    EXPECT_TRUE(again.isChecked("Option1_1") && again.isChecked("Option2_2") && again.isChecked("Check3"));
}

TEST_F(Settings, TheStartTimeOfAppointmentsIsTakenAsTypedAndStoredAsHoursAndMinutes) {
    Window window = open();
    show(window, Appointments);
    window.clickInto("DTPicker1");
    window.type("25:00");
    ui.expectMessage("'25:00' is geen geldige tijd");
    QTest::mouseClick(window.find<QPushButton>("CmdOk"), Qt::LeftButton);
    settle();
    EXPECT_TRUE(window.isOpen());
    EXPECT_EQ(window.text("DTPicker1"), "09:00");
    window.type("905");
    window.click("CmdOk");
    EXPECT_FALSE(window.isOpen());
    EXPECT_EQ(setting("Begintijd"), "09:05");

    // Also when the close box stores it.
    window = open();
    show(window, Appointments);
    window.clickInto("DTPicker1");
    window.type("7.30");
    ui.expectMessage("Wilt u eventuele wijzigingen opslaan", Answer::Yes);
    window.close();
    EXPECT_EQ(setting("Begintijd"), "07:30");
}

TEST_F(Settings, CtrlTabTurnsThePages) {
    const Window window = open();
    window.press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(window.focused(), "TxtFactuur_3");
}

TEST_F(Settings, TheCloseBoxAsksAndTheCardReturnsToItsRelation) {
    addCard("Anna", "Aalders");
    const RelationNr zwart = addCard("Piet", "Zwart");
    const Window main = logIn();
    desktop().showRelation(zwart);
    main.trigger("moStamgegevens");
    ui.window("frmStamgegevensX").click("CmdDefaults");
    EXPECT_FALSE(ui.isOpen("frmStamgegevensX") || ui.isOpen("frmAdres"));

    const Window window = ui.window("FrmStamDefaults");
    window.setChecked("Check7", true);
    ui.expectMessage("Wilt u eventuele wijzigingen opslaan", Answer::Cancel);
    window.close();
    EXPECT_EQ(setting("LastInvoiceDate"), "0");

    failOn("UPDATE ON Scr_Logo");
    ui.expectMessage("Wilt u eventuele wijzigingen opslaan", Answer::Yes);
    ui.expectMessage("");
    window.close();
    ASSERT_TRUE(window.isOpen());

    stopFailing();
    ui.expectMessage("Wilt u eventuele wijzigingen opslaan", Answer::Yes);
    window.close();
    EXPECT_EQ(setting("LastInvoiceDate"), "1");
    EXPECT_EQ(ui.window("frmAdres").text("VsblFields_2"), "Zwart");
}

}  // namespace
}  // namespace bx::test
