#include "backuptool/Tool.h"
#include "backuptool/rules/Settings.h"
#include "platform/Text.h"
#include "support/Invoicing.h"

#include <QtWidgets>

namespace bx::test {
namespace {

using testing::Contains;

/// Means something to SQL, to QString::arg, to rich text, to captions and to templates.
const QString Awkward = R"(<b>'É"%1;_\&x{1}?)";
const QString Emoji = "😀";

MATCHER_P(Holds, part, "") {
    return arg.contains(part);
}

class AwkwardInput : public Practice {
protected:
    /// No caption of any window takes the text for markup or for an access key.
    static void expectShownAsTyped() {
        const auto check = [](const QObject* control, const QString& caption) {
            EXPECT_FALSE(caption.contains("\\&x")) << "an access key in " << control->objectName() << ": " << caption;
        };
        for (const QWidget* widget : QApplication::allWidgets()) {
            for (const QAction* action : widget->actions()) check(action, action->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) check(button, button->text());
            if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) check(frame, frame->title());
            if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->text().contains("<b>")) {
                EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName();
                if (label->buddy()) check(label, label->text());
            }
        }
    }

    void onNewInvoice(std::function<void(Window)> work) {
        ui.expectDialog("FrmFactuurvoorstel", std::move(work));
        ui.window("frmFactuurkop").click("CmdAdd");
    }
    void startLine(const Window& card, const QString& product) {
        ui.expectPick("ListView1", product);
        card.click("CmdAddDetail_0");
    }

    void expectFirstRun() {
        ui.expectMessage("Nu doorgaan", Answer::Yes);
        ui.expectInput("eerste factuurnummer", "1");
        ui.expectMessage("Wilt u factuurnummer: 1", Answer::Yes);
    }
    QByteArray binary() const { return readFile(context.path(AppFile::ReportDb)).left(20'000); }

    /// Opens what the menus and the desktop's panels lead to, and closes it again.
    void lookEverywhere(const Window& main) {
        ui.dismissOthers();
        for (const auto& [view, panel, add] :
             {std::tuple{"moView_5", "frmFactuurkop", "CmdAdd"}, {"moView_6", "FrmAfspraakKop", "CmdNew"}}) {
            if (!ui.isOpen(panel)) main.trigger(view);
            ui.window(panel).click(add);
        }
        ui.window("frmAdres").click("CmdImport");
        ui.window("FrmReadText").close();
        expectShownAsTyped();
        ui.expectMessage("Wilt u de cursusmodule afsluiten?", Answer::Yes);
        ui.expectMessage("Wilt u eventuele wijzigingen opslaan", Answer::No);
        for (const auto& [command, window] : {std::pair{"moGenereerFinCor", "FrmGenereren"},
                                              {"moOpenCourse", "FrmProjectCourse"},
                                              {"moBTWaangifte", "FrmBTWaangifte"},
                                              {"moPeriodLock", "FrmPeriodeSluiting"},
                                              {"moStandaards", "FrmStamDefaults"},
                                              {"moAfdrukken", "FrmPrinten"},
                                              {"moClientlijst", "frmAdresZoek"}}) {
            main.trigger(command);
            expectShownAsTyped();
            if (ui.isOpen(window)) ui.window(window).close();
            EXPECT_FALSE(ui.isOpen(window)) << window;
        }
    }

    const RelationNr client = addCard("Piet", "Jansen");
};

TEST_F(AwkwardInput, TextInACardAProductAndALineIsStoredFoundAndPrinted) {
    context.WriteIni("Screens", "Facturen", "1");
    db.execute("UPDATE Tbl_Factuurstatus SET Status = ?1, OmschrijvingSts = ?1 WHERE StatusNr = 11", Awkward);
    addCard("Anna", "<b>'Éa");
    const Window main = logIn();

    main.trigger("moStamgegevens");
    const Window editor = ui.window("frmStamgegevensX");
    editor.clickRow("DataList1", static_cast<int>(editor.rows("DataList1").indexOf("Producten en diensten")));
    editor.click("CmdAdd");
    editor.type("Txt_0", Awkward.left(10));
    editor.type("Txt_1", "product " + Awkward + Emoji);
    editor.type("Num_0", "10");
    editor.click("CmdOk");
    ui.expectMessage("Wilt u " + Awkward.left(10) + " verwijderen?", Answer::No);
    editor.click("CmdDelete");
    expectShownAsTyped();
    editor.close();

    desktop().showRelation(client);
    const Window card = ui.window("frmAdres");
    const QString memo = Awkward + "\n\n" + Emoji + QString(" lang").repeated(20'000);
    card.click("cmdEdit");
    card.type("VsblFields_2", Awkward + Emoji);
    card.type("VsblFields_6", "straat " + Awkward);
    card.find<MemoBox>("VsblFields_10")->insertPlainText(memo);
    card.click("cmdEdit");
    EXPECT_THAT(rows("SELECT ACHTERNAAM, ADRES, Informatie FROM Tbl_ADRES WHERE VOORNAAM = 'Piet'"),
                ElementsAre(Awkward + Emoji + "|straat " + Awkward + "|" + withCrLf(memo)));

    const auto search = [&](const QString& text) {
        card.focus("VsblFields_2");
        ui.expectInput("ACHTERNAAM", text);
        card.click("CmdZoek_0");
        return card.text("VsblFields_0");
    };
    EXPECT_EQ(search("<b>'Éa"), "Anna");
    ui.expectMessage("<<b>'É_%1> niet gevonden in ACHTERNAAM");
    EXPECT_EQ(search("<b>'É_%1"), "Anna");
    EXPECT_EQ(search(Awkward + Emoji), "Piet");
    ui.expectDialog("frmAdresZoek", [](const Window& list) {
        EXPECT_THAT(list.rows("MSHFlexGrid1"), Contains(Holds(Awkward + Emoji + "|Piet")));
        list.click("cmdClose");
    });
    main.trigger("moClientlijst");

    onNewInvoice([&](const Window& invoice) {
        invoice.find<MemoBox>("TxtFields_7")->insertPlainText("kop " + Awkward + "\ntweede regel");
        startLine(invoice, Awkward.left(10));
        EXPECT_EQ(invoice.text("txtDetFields_0"), "product " + Awkward + Emoji);
        invoice.find<QLineEdit>("txtDetFields_0")
            ->setText("regel " + Awkward + QString(" lang").repeated(2000) + " slot");
        invoice.type("txtDetFields_1", "1");
        invoice.click("CmdOKdet");
        expectShownAsTyped();
        invoice.click("cmdUpdate");
    });

    main.trigger("moGenereerFinCor");
    const Window runs = ui.window("FrmGenereren");
    expectShownAsTyped();
    runs.click("CmdGenereer");
    expectFirstRun();
    const PdfPrint pdf(ui);
    runs.click("CmdPrint");
    const QString printed = pdf.text();
    EXPECT_TRUE(holds(printed, {Awkward, "straat " + Awkward, "kop " + Awkward + "\ntweede regel", "regel " + Awkward,
                                "\f", "slot", "12,10"}));
    EXPECT_EQ(printed.count("lang"), 2000);
}

TEST_F(AwkwardInput, ThePracticesOwnWordForAProjectIsShownAsTyped) {
    context.WriteIni("Projecten", "ScrName", Awkward, AppFile::Screens);
    const Window main = logIn();
    main.trigger("moView_8");
    const auto lookAndCancel = [](const Window& dialog) {
        expectShownAsTyped();
        Form::of(dialog.widget())->done(QDialog::Rejected);
    };
    ui.expectDialog("dFrmDialog", [&](const Window& question) {
        expectShownAsTyped();
        ui.expectMessage("kaart aanmaken?", Answer::Yes);
        ui.expectDialog("FrmProject", lookAndCancel);
        question.click("CmdAction_1");
    });
    ui.dismissOthers();
    ui.window("FrmProjectKop").click("CmdControlButton_2");
    ui.expectDialog("frmAfspraak", lookAndCancel);
    lookEverywhere(main);
}

TEST_F(AwkwardInput, AnAbsurdAmountInAnInvoiceLineIsRefused) {
    context.WriteIni("Screens", "Facturen", "1");
    logIn();
    onNewInvoice([&](const Window& invoice) {
        startLine(invoice, "CONSULT");
        ui.dismissOthers();
        for (const auto& [quantity, price] : {std::pair{"1", "999999999999999999999999"},
                                              {"1", "1-2,,3"},
                                              {"999999", "999999"},
                                              {"1", "60000000000"},
                                              {"1", "900000000"}}) {
            SCOPED_TRACE(price);
            invoice.type("txtDetFields_1", quantity);
            invoice.type("txtDetFields_2", price);
            ui.dismissed();
            invoice.click("CmdOKdet");
            EXPECT_THAT(ui.dismissed(), ElementsAre(Holds("getal")));
            EXPECT_EQ(count("Tbl_FactuurDetail"), 0);
            invoice.type("txtDetFields_2", "1");
        }
        invoice.type("txtDetFields_2", "100");
        invoice.click("CmdOKdet");
        invoice.click("cmdUpdate");
    });
    EXPECT_THAT(rows("SELECT TotaalBedrag FROM Tbl_FactuurKop"), ElementsAre("121"));
}

TEST_F(AwkwardInput, AnAbsurdAmountIsNotBooked) {
    const Window main = logIn();
    ui.expectDialog("dFrmListing", [](const Window& list) { list.doubleClickRow("DataList1", 1); });
    ui.expectInput("eerste Boekstuknummer", "1");
    main.trigger("moBookInvoice");
    const Window entry = ui.window("frmFinBoeking");
    entry.click("CmdSoortBoek_1");
    entry.type("10\n");
    entry.pick("DataCombo1_1", "4200 - Kantoorkosten");
    ui.dismissOthers();
    // Two of the last would make a balance that no window could show any more.
    for (const char* amount : {"999999999999999999999999", "1-2,,3", "60000000000"}) {
        SCOPED_TRACE(amount);
        entry.type("TxtBoekBedrag", amount);
        entry.click("CmdAdd");
        EXPECT_THAT(ui.dismissed(), Contains(Holds("getal")));
        EXPECT_EQ(count("Tmp_FinBoekingen"), 0);
    }
}

TEST_F(AwkwardInput, AnAbsurdDateIsRefusedAndTheFormerOneComesBack) {
    logIn().trigger("moGenereerFinCor");
    const Window runs = ui.window("FrmGenereren");
    for (const int year : {9999, 2205, 1825}) {
        ui.expectMessage("Geef een datum in de jaren 1900 tot en met 2099");
        runs.setDate("TxtFields_1", {year, 3, 10});
        EXPECT_EQ(runs.text("TxtFields_1"), "10-03-2025");
    }
}

TEST_F(AwkwardInput, DamagedImportTextGetsAMessageAndAnOverlongNameIsCutToFit) {
    context.WriteIni("Import", "Importstring", "2;4;18;5");
    logIn();
    ui.window("frmAdres").click("CmdImport");
    const Window import = ui.window("FrmReadText");
    const auto paste = [&](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        import.click("CmdButton_1");
    };
    for (const QString& text : {decodeText(binary()), QString(":\n").repeated(2000)}) {
        paste(text);
        ui.expectMessage("De aanhef komt niet overeen");
        import.click("CmdControl_1");
    }
    for (const QString date : {"99999999999/-1/x", "30/2/1980"}) {
        ui.expectMessage("is geen geldige datum");
        paste("a: A\nb: B\nc: " + date);
    }
    EXPECT_EQ(count("Tbl_ADRES"), 1);

    paste("a: " + Awkward + "\nb: " + QString(20'000, u'x') + "\nc: 1/1/2000\nd: Mevr.");
    import.click("CmdControl_1");
    EXPECT_THAT(rows("SELECT VOORNAAM, ACHTERNAAM FROM Tbl_ADRES WHERE GebJr = '2000'"),
                ElementsAre(Awkward + "|" + QString(db.maxLength("Tbl_ADRES", "ACHTERNAAM"), u'x')));
}

TEST_F(AwkwardInput, ARunWhoseTemplateIsDamagedIsBookedOnceAndCanBePrintedLater) {
    addProposal(context, client, {invoiceLine("CONSULT", 1, 100)});
    const QByteArray sound = readFile(context.FindUserFile("invoice01.rpt"));
    const QString own = file("User/invoice01.rpt");
    MakePath(file("User"));
    writeFile(own, "");
    logIn().trigger("moGenereerFinCor");
    const Window runs = ui.window("FrmGenereren");
    runs.click("CmdGenereer");
    expectFirstRun();
    ui.expectMessage("invoice01.rpt");
    ui.expectMessage("De facturen zijn genummerd en ingeboekt, maar niet afgedrukt.");
    runs.click("CmdPrint");

    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    for (const QByteArray& damaged :
         {sound.left(sound.size() / 2), binary(), QByteArray(100'000, '['), QByteArray("[]"),
          QByteArray(sound).replace("\"width\": 20", "\"width\": 1e300")}) {
        writeFile(own, damaged);
        ui.expectMessage("invoice01.rpt");
        runs.click("CmdPrintRun");
    }
    writeFile(own, sound);
    const PdfPrint pdf(ui);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(pdf.text(), {"Jansen", "121,00"}));
    EXPECT_THAT(rows("SELECT gbBedrag FROM Tbl_FinGrootboek WHERE gbRekeningnummer = 1300"), ElementsAre("121"));
}

TEST_F(AwkwardInput, ALockFileLeftEmptyByACrashKeepsNobodyOut) {
    writeFile(file(LockFileName), "");
    EXPECT_TRUE(start());
}

/// Every setting that the program knows holds the parameter.
class DamagedSettings : public AwkwardInput, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSettings, BothProgramsStillStartAndOpenTheirWindows) {
    const auto damage = [this] {
        const QRegularExpression value("^(?!user=)([^=\r\n]+)=[^\r\n]*", QRegularExpression::MultilineOption);
        program.reset();
        for (const AppFile ini : {AppFile::Settings, AppFile::Screens, AppFile::Factuur, AppFile::BackupTool}) {
            const QString text = decodeText(readFile(context.path(ini))).replace(value, QString("\\1=") + GetParam());
            writeFile(context.path(ini), text.toUtf8() + QByteArray("\n[\n=\n]\0\xFF\xFE[[x", 12));
        }
    };
    addProposal(context, client, {invoiceLine("CONSULT", 1, 100)});
    lookEverywhere(logIn());  // reading a setting writes its key
    ui.dismissed();
    damage();
    lookEverywhere(logIn());
    const QStringList dialogs = ui.dismissed();
    for (const char* name : {"FrmFactuurvoorstel", "frmAfspraak", "frmAdresZoek"})
        EXPECT_THAT(dialogs, Contains(Holds(name)));

    damage();
    Context toolContext(folder.path(), Today);
    EXPECT_TRUE(backup::Tool(toolContext).start([] {}));
    EXPECT_THAT(backup::Settings(toolContext).files(), Contains(context.path(AppFile::MainDb)));
}

INSTANTIATE_TEST_SUITE_P(Values, DamagedSettings, testing::Values("", "2147483647", "-2147483648", "99:99 &H{%1"));

}  // namespace
}  // namespace bx::test
