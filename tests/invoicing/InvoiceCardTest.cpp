#include "invoicing/windows/InvoiceCard.h"
#include "relations/rules/Links.h"
#include "support/Invoicing.h"
#include "support/Steps.h"

#include <QClipboard>
#include <QTest>

namespace bx::test {
namespace {

using Work = std::function<void(Window)>;

class InvoiceCard : public Practice {
protected:
    void SetUp() override {
        context.WriteIni("Screens", "Facturen", "1");
        context.WriteIni("Defaults", "InvoiceExtraFunct", "true");
        main = logIn();
        desktop().showRelation(client);
        settle();
    }

    Window panel() { return ui.window("frmFactuurkop"); }
    void expectCard(Work work) { ui.expectDialog("FrmFactuurvoorstel", std::move(work)); }
    void onNewInvoice(Work work) {
        expectCard(std::move(work));
        panel().click("CmdAdd");
    }
    void onInvoice(InvoiceNr invoice, Work work) {
        expectCard(std::move(work));
        SubOpenInvoice(desktop(), invoice);
        settle();
    }

    InvoiceNr proposal() { return addProposal(context, client, {invoiceLine("CONSULT", 1, 100)}); }
    InvoiceNr issued(PrintedNr number, int status = 11) {
        const InvoiceNr invoice = proposal();
        db.update("Tbl_FactuurKop", {{"FactuurnummerGen", number}, {"Statusnr", status}, {"Datum", QDate(2025, 2, 3)}},
                  {{"Factuurnummer", invoice}});
        return invoice;
    }
    void linkPayer() {
        const QString kind = db.scalar("SELECT KoppelSoort FROM Lkp_Koppelsoort WHERE LinkCode = 'fac'").toString();
        EXPECT_TRUE(addLink(db, {client, payer, kind}));
    }
    QStringList headers(const QString& columns) {
        return rows("SELECT " + columns + " FROM Tbl_FactuurKop ORDER BY Factuurnummer");
    }
    QStringList totals() { return headers("TotaalBedrag, facBTWcode0, facBTWbedrag0, facBTWcode1, facBTWbedrag1"); }
    QStringList lines(const QString& columns) {
        return rows("SELECT " + columns + " FROM Tbl_FactuurDetail ORDER BY factuurnummerD, DetailID");
    }
    QStringList balances() {
        return rows("SELECT gbRekeningnummer, sum(gbBedrag * gbDC) FROM Tbl_FinGrootboek GROUP BY 1 ORDER BY 1");
    }
    void credit(Work work) {
        ui.expectDialog("dFrmListing", [](Window list) { list.doubleClickRow("DataList1", 0); });
        ui.expectMessage("alleen de tekst van de omschrijving");
        expectCard(std::move(work));
        main.trigger("moCreditNote");
    }

    RelationNr client = addCard("Piet", "Jansen", {{"Aanspreekcode", 1}, {"Filiaal", context.gstrDefaultPraktijk}});
    RelationNr payer = addCard("", "Zorgfonds");
    Window main{nullptr};
};

TEST_F(InvoiceCard, AnInvoiceWithTwoVatCodesIsEnteredBookedAndCreditedToTheCent) {
    onNewInvoice([&](Window card) {
        EXPECT_EQ(card.text("lblStatus"), "toevoegen factuur");
        EXPECT_FALSE(card.isEnabled("cmdUpdate"));
        card.type("TxtFields_7", "Behandeling in maart");
        startLine(ui, card, "CONSULT");
        card.type("txtDetFields_2", "10,50");
        startLine(ui, card, "BOEK");
        card.type("txtDetFields_1", "2");
        EXPECT_EQ(card.text("txtDetFields_5"), "40,00");
        card.press(Qt::Key_Return);
        EXPECT_EQ(card.focused(), "txtDetFields_3");  // past the price, which is filled in
        card.snapshot("card-editing");
        card.click("CmdOKdet");
        EXPECT_THAT(card.rows("MSHFlexGrid1"), ElementsAre("CONSULT|Consult|10-03-2025|1,00|10,50|uur|21,00|10,50",
                                                           "BOEK|Boek|10-03-2025|2,00|20,00|stuk|9,00|40,00"));
        EXPECT_EQ(card.text("lblLabels_3"), "Datum voorstel");
        EXPECT_EQ(card.focused(), "cmdUpdate");
        card.snapshot("card-proposal");
        card.click("cmdUpdate");
    });
    EXPECT_THAT(totals(), ElementsAre("56.31|hoog|2.21|laag|3.6"));  // 2.205 goes up
    EXPECT_THAT(panel().rows("MSHFlexGrid1"), ElementsAre("||maart|Behandeling in maart|Factuurvoorstel|56,31|"));
    main.snapshot("desktop-invoices");

    main.press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    runs.click("CmdGenereer");
    ui.expectMessage("Nu doorgaan", Answer::Yes);
    expectFirstNumber(ui, "500");
    const PdfPrint invoice(ui);
    runs.click("CmdPrint");
    EXPECT_THAT(balances(), ElementsAre("1300|56.31", "1800|-2.21", "1810|-3.6", "8000|-10.5", "8200|-40"));
    runs.close();

    db.execute("UPDATE Tbl_BTW SET Percentage = 25 WHERE Soort = 'hoog'");
    linkPayer();
    context.gdatClosingDate = Today;
    std::optional<PdfPrint> note;
    credit([&](Window card) {
        EXPECT_EQ(card.text("TxtFields_15"), "-56,31");
        EXPECT_FALSE(card.isVisible("cmdNext") || card.isEnabled("MSHFlexGrid1") || card.isEnabled("CmdBalie"));
        card.snapshot("card-credit");
        ui.expectMessage("Deze datum ligt in de afgesloten periode");
        ui.expectMessage("definitieve creditnota", Answer::Yes);
        note.emplace(ui);
        ui.expectMessage("De creditering is gebeurd");
        card.click("cmdUpdate");
    });
    EXPECT_TRUE(holds(note->text(), {"Zorgfonds", "nummer 500", "56,31"}));
    EXPECT_FALSE(note->text().contains("in rekening"));
    EXPECT_THAT(headers("FactuurnummerGen, Statusnr, Datum"), ElementsAre("500|99|2025-03-10", "501|99|2025-03-11"));
    EXPECT_THAT(balances(), ElementsAre("1300|0", "1800|0", "1810|0", "8000|0", "8200|0"));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Creditnota 501 "));
}

TEST_F(InvoiceCard, ACreditNotePreviewIsInFrontWithTheKeyboardOnceTheMessageAfterItIsAnswered) {
    issued(7);
    credit([&](Window card) {
        ui.expectMessage("definitieve creditnota", Answer::Yes);
        expectPreview(ui);
        ui.expectMessage("De creditering is gebeurd");
        card.click("cmdUpdate");
    });
    settle();
    const Window preview = ui.window("FrmPreview");
    EXPECT_EQ(QApplication::activeWindow(), preview.widget());
    // Which reads on, rather than take the address card to the next card.
    holdKey(Qt::Key_PageDown, {}, 0);
    EXPECT_EQ(context.gintAdresnummer, client);
    EXPECT_EQ(preview.focused(), "ScrPage");
    EXPECT_TRUE(holds(takePreviewText(ui), {"factuur met nummer 7", "-121,00"}));
}

TEST_F(InvoiceCard, ACreditNoteThatIsNotBookedLeavesNothingBehind) {
    issued(7);
    const auto confirmThen = [&](const QString& message, const Window& card) {
        ui.expectMessage("definitieve creditnota", Answer::Yes);
        ui.expectMessage(message);
        card.click("cmdUpdate");
    };
    const std::vector<Work> waysOut{
        [](Window card) { card.click("cmdCancel"); },
        [&](Window card) {
            ui.expectMessage("wijzigingen opslaan", Answer::No);
            card.close();
        },
        [&](Window card) {
            ui.expectMessage("wijzigingen opslaan", Answer::Yes);
            ui.expectMessage("definitieve creditnota", Answer::No);
            card.close();
        },
        [&](Window card) {
            failOn("INSERT ON Tbl_FinGrootboek");
            confirmThen("", card);
        },
        [&](Window card) {
            db.execute("UPDATE Tbl_FinDagboek SET Courant = 0");
            confirmThen("geen (courant) dagboek voor verkopen", card);
        },
    };
    for (const Work& wayOut : waysOut) {
        credit(wayOut);
        EXPECT_THAT(headers("FactuurnummerGen, Statusnr"), ElementsAre("7|11"));
        EXPECT_EQ(count("Tbl_FactuurDetail"), 1);
        EXPECT_EQ(count("Tbl_FactuurGenKop") + count("Tbl_FinDagBoeking"), 0);
    }
}

TEST_F(InvoiceCard, ACreditNoteWhosePdfFileIsNotChosenSaysItIsBookedAndIsPrintedFromTheHistory) {
    issued(7);
    credit([&](Window card) {
        ui.expectMessage("definitieve creditnota", Answer::Yes);
        expectPdfCancelled(ui);
        ui.expectPlainMessage("De creditnota is genummerd en ingeboekt, maar niet afgedrukt.\n\nU kunt de creditnota "
                              "alsnog afdrukken op het tabblad 'Afdrukken reeds gegenereerde facturen of aanmaningen' "
                              "van het scherm 'Genereren en afdrukken' (F4).");
        ui.expectMessage("De creditering is gebeurd");
        card.click("cmdUpdate");
    });
    EXPECT_THAT(headers("FactuurnummerGen, Statusnr"), ElementsAre("7|99", "8|99"));
    EXPECT_EQ(count("Tbl_FinDagBoeking"), 1);

    main.press(Qt::Key_F4);
    const Window runs = ui.window("FrmGenereren");
    runs.find<QTabWidget>("SSTab1")->setCurrentIndex(1);
    EXPECT_THAT(runs.rows("ListView2"), ElementsAre("10-03-2025|Factuur|Factuur|1"));
    const PdfPrint pdf(ui);
    runs.click("CmdPrintRun");
    EXPECT_TRUE(holds(pdf.text(), {"Jansen", "factuur met nummer 7", "-121,00"}));
}

TEST_F(InvoiceCard, ACounterInvoiceCarriesPendingEditsAndEndsPaid) {
    onInvoice(proposal(), [&](Window card) {
        card.type("TxtFields_7", "Contant voldaan");
        startLine(ui, card, "BOEK");
        startLine(ui, card, "CURSUS");  // never stored
        ui.expectDialog("FrmGenererenBalie", [&](Window counter) {
            expectFirstNumber(ui, "500");
            const PdfPrint pdf(ui);
            counter.click("OKButton");
            EXPECT_TRUE(holds(pdf.text(), {"Contant voldaan", "142,80"}));
            counter.click("OKButton");
        });
        card.click("CmdBalie");
    });
    EXPECT_THAT(headers("FactuurnummerGen, Statusnr, facBetaaldBedrag"), ElementsAre("500|99|142.8"));
}

TEST_F(InvoiceCard, EveryWayOutOfAnOpenEditorBringsTheTotalUpToDate) {
    const std::vector<Work> waysOut{
        [](Window card) { card.click("cmdUpdate"); },
        [](Window card) { card.click("cmdCancel"); },
        [&](Window card) {
            ui.expectMessage("wijzigingen opslaan", Answer::Cancel);
            card.close();
            EXPECT_TRUE(card.isVisible("picDetailregel"));
            ui.expectMessage("wijzigingen opslaan", Answer::No);
            card.close();
        },
        [](Window card) {
            card.click("cmdFirst");
            EXPECT_EQ(card.text("lblStatus"), "Factuur: 1 van totaal 4");
            card.click("cmdCancel");
        },
        [](Window card) {
            card.press(Qt::Key_Escape);
            EXPECT_TRUE(card.isOpen());
            card.press(Qt::Key_Escape);
        },
    };
    for (const Work& wayOut : waysOut) {
        onInvoice(proposal(), [&](Window card) {
            startLine(ui, card, "BOEK");
            card.clickRow("MSHFlexGrid1", 0);
            wayOut(card);
        });
    }
    EXPECT_THAT(totals(), testing::Each("142.8|hoog|21|laag|1.8"));
}

TEST_F(InvoiceCard, LinesKeepTheirExactValuesWhenEditedMovedAndDeleted) {
    InvoiceLine eighth = invoiceLine("CURSUS", 0.125_dec, 80, "geen");
    eighth.costPrice = 3;
    db.execute("UPDATE Tbl_FinProducten SET Courant = 0 WHERE Productcode = 'CURSUS'");
    onInvoice(
        addProposal(context, client, {invoiceLine("CONSULT", 1, 100), eighth, invoiceLine("BOEK", 1, 20, "laag")}),
        [&](Window card) {
            card.clickRow("MSHFlexGrid1", 1);
            card.type("txtDetFields_0", "Kwartiertje");
            card.click("CmdMoveProduct_0");
            card.click("CmdMoveProduct_0");
            card.clickRow("MSHFlexGrid1", 1);
            ui.expectMessage("CONSULT verwijderen?", Answer::Yes);
            card.click("CmdDeleteDetail");
            startLine(ui, card, "BEH");
            card.click("CmdOKdet");
            card.click("cmdCancel");
        });
    EXPECT_THAT(lines("DetailID, Consultant, Aantal, KostprijsFac"),
                ElementsAre("1|Kwartiertje|0.125|3", "3|boek|1|0", "4|Behandeling (vrijgesteld)|1|0"));
    EXPECT_THAT(totals(), ElementsAre("106.8|laag|1.8||0"));
}

TEST_F(InvoiceCard, ATypedVatCodeOrPercentageIsThatOfACurrentCodeAndBringsTheOther) {
    db.execute("INSERT INTO Tbl_BTW (Soort, Percentage, Courant) VALUES ('oud', 19, 0)");
    onInvoice(addProposal(context, client, {invoiceLine("CONSULT", 1, 100)}), [&](Window card) {
        card.clickRow("MSHFlexGrid1", 0);
        // Neither a code that is not current nor one that does not exist: the text stays to be put right.
        for (const QString typed : {"oud", "xyz", ""}) {
            SCOPED_TRACE(typed.toStdString());
            card.type("txtDetFields_9", typed);
            ui.expectMessage("U heeft een niet bestaande of niet courante BTW code gebruikt");
            card.press(Qt::Key_Tab);
            EXPECT_EQ(card.focused(), "txtDetFields_9");
            EXPECT_EQ(card.text("txtDetFields_9"), typed);
            EXPECT_EQ(card.text("txtDetFields_4"), "21");
        }
        card.type("txtDetFields_9", "LAAG");
        card.press(Qt::Key_Tab);
        EXPECT_EQ(card.text("txtDetFields_9"), "laag");
        EXPECT_EQ(card.text("txtDetFields_4"), "9");

        // A typed percentage brings the current code that has it; one that only an old code has stays to be put right.
        card.type("txtDetFields_4", "21,00");
        card.press(Qt::Key_Tab);
        EXPECT_EQ(card.text("txtDetFields_9"), "hoog");
        EXPECT_EQ(card.text("txtDetFields_4"), "21");
        card.type("txtDetFields_4", "19");
        ui.expectMessage("U heeft een niet bestaande of niet courante BTW code gebruikt");
        card.press(Qt::Key_Tab);
        EXPECT_EQ(card.focused(), "txtDetFields_4");
        EXPECT_EQ(card.text("txtDetFields_9"), "hoog");
        card.type("txtDetFields_4", "9");
        card.press(Qt::Key_Tab);
        EXPECT_EQ(card.text("txtDetFields_9"), "laag");
        // So does one typed in the chooser beside another code.
        for (const QString typed : {"6.5", "0"}) {
            ui.expectDialog("dFrmBTW", [&](const Window& chooser) {
                chooser.find<QComboBox>("DataCombo3")->hidePopup();
                chooser.type("TxtBTW", typed + '\n');
            });
            if (typed == "6.5") ui.expectMessage("niet bestaande of niet courante BTW code");
            card.click("CmdBTW");
        }
        EXPECT_EQ(card.text("txtDetFields_9"), "geen");
        EXPECT_EQ(card.text("txtDetFields_4"), "0");

        card.type("txtDetFields_9", "nee");
        ui.expectMessage("niet bestaande of niet courante BTW code");
        card.clickWithMouse("CmdOKdet");
        EXPECT_TRUE(card.isVisible("picDetailregel"));
        card.type("txtDetFields_9", "geen");
        card.click("CmdOKdet");
        card.click("cmdCancel");
    });
    EXPECT_THAT(lines("BTW, fadBTWcode"), ElementsAre("0|geen"));
    EXPECT_THAT(totals(), ElementsAre("100||0||0"));
}

TEST_F(InvoiceCard, AClickBelowTheLinesOpensTheSelectedOne) {
    onInvoice(addProposal(context, client, {invoiceLine("CONSULT", 1, 100), invoiceLine("BOEK", 1, 20, "laag")}),
              [&](Window card) {
                  card.clickRow("MSHFlexGrid1", 1);
                  card.click("CmdOKdet");
                  QWidget* viewport = card.find<Grid>("MSHFlexGrid1")->viewport();
                  QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, viewport->height() - 5));
                  settle();
                  EXPECT_TRUE(card.isVisible("picDetailregel"));
                  EXPECT_EQ(card.text("TxtProductcode"), "BOEK");
                  card.click("cmdCancel");
              });
}

TEST_F(InvoiceCard, LookingAtTheProductListLeavesTheLineAsItIs) {
    onInvoice(proposal(), [&](Window card) {
        card.clickRow("MSHFlexGrid1", 0);
        ui.expectDialog("ListView1", [](Window list) { list.press(Qt::Key_Escape); });
        card.click("CmdShowListview");
        card.click("CmdOKdet");
        card.click("cmdUpdate");
    });
    EXPECT_THAT(lines("Consultant, Tarief"), ElementsAre("consult|100"));
}

TEST_F(InvoiceCard, ACopyReadsAsTheDocumentThatItIsAndAddsUp) {
    const auto copyIn = [&](int status, int lines = 1) {
        InvoiceDraft invoice(
            db, addProposal(context, client,
                            std::vector<InvoiceLine>(lines, invoiceLine("BEH", 0.5_dec, 10.25_dec, "geen"))));
        invoice.set("Statusnr", status);
        invoice.saveWithTotals();
        QString text;
        onInvoice(invoice.number(), [&](Window card) {
            ui.expectDialog("dFrmFactStatus", [](Window chooser) { chooser.click("OKButton"); });
            const PdfPrint copy(ui);
            card.click("CmdPrintKopie");
            text = copy.text();
            card.click("cmdCancel");
        });
        return text;
    };
    const QString closed = copyIn(99);
    // Without a date it was never issued, and the page says so above the request to pay.
    const QString proposal = "Kopie Factuur: DIT IS GEEN GEGENEREERDE FACTUUR!!!";
    EXPECT_TRUE(holds(closed, {"Kopie Factuur: DIT IS GEEN", "in rekening", "5,13", proposal, "overmaken"}));
    EXPECT_FALSE(closed.contains("5,12"));  // 5.125 goes up, on the line as in the total
    const QString quote = copyIn(81);
    EXPECT_TRUE(holds(quote, {"Offerte", "aanbod", proposal}));
    EXPECT_FALSE(quote.contains("overmaken"));
    const QStringList pages = copyIn(11, 80).split(u'\f', Qt::SkipEmptyParts);
    EXPECT_GE(pages.size(), 2);
    for (const QString& page : pages) EXPECT_TRUE(holds(page, {"Kopie Factuur:", "beh"}));
}

TEST_F(InvoiceCard, AnIncompleteLineOrAThirdVatCodeStaysInTheEditor) {
    db.execute("INSERT INTO Tbl_BTW (Soort, Percentage, Courant) VALUES ('midden', 12, 1)");
    const InvoiceNr invoice =
        addProposal(context, client, {invoiceLine("CONSULT", 1, 100), invoiceLine("BOEK", 1, 20, "laag")});
    onInvoice(invoice, [&](Window card) {
        const auto refused = [&](const QString& message, const QString& focus, Answer answer = Answer::Ok) {
            ui.expectMessage(message, answer);
            card.click("CmdOKdet");
            EXPECT_EQ(card.focused(), focus);
            EXPECT_EQ(count("Tbl_FactuurDetail"), 2);
        };
        startLine(ui, card, "BEH");
        card.type("TxtProductcode", "ONZIN");
        ui.expectMessage("geen bestaande productcode");
        ui.expectDialog("ListView1", [](Window list) { list.press(Qt::Key_Escape); });
        card.press(Qt::Key_Tab);
        refused("geen bestaande productcode", "TxtProductcode");
        card.type("TxtProductcode", "cursus");
        card.press(Qt::Key_Tab);
        // A description that shows nothing is none; keys do not type a zero-width space, but it is pasted.
        card.type("txtDetFields_0", "");
        QGuiApplication::clipboard()->setText("\u200B\u00A0");
        card.press(Qt::Key_V, Qt::ControlModifier);
        refused("De omschrijving moet ingevuld zijn", "txtDetFields_0");
        card.type("txtDetFields_0", "Cursus");
        card.type("txtDetFields_1", "0,00");
        refused("Aantal mag niet 0 zijn", "txtDetFields_1");
        card.type("txtDetFields_1", "1");
        card.type("txtDetFields_2", "0");
        refused("Het bedrag is 0", "txtDetFields_2", Answer::No);
        card.type("txtDetFields_2", "50");
        ui.expectDialog("dFrmBTW", [](Window vat) {
            vat.find<PickList>("DataCombo3")->hidePopup();
            vat.pick("DataCombo3", "midden");
            if (vat.isOpen()) vat.click("OKButton");
        });
        card.click("CmdBTW");
        refused("meer dan 2 btw codes", "CmdOKdet");

        startLine(ui, card, "BEH");  // this way a line is not tested until the editor closes
        ui.expectMessage("De BTW codes: hoog, laag zijn verwerkt");
        card.click("CmdCancelRow");
        card.click("cmdCancel");
    });
    EXPECT_THAT(totals(), ElementsAre("198.8|hoog|21|laag|1.8"));
    EXPECT_EQ(lines("Productcode, BTW, fadBTWcode").last(), "CURSUS|12|midden");
}

TEST_F(InvoiceCard, TypingInALineFieldReplacesItsTextAfterAClickAndAfterAMessage) {
    onInvoice(proposal(), [&](Window card) {
        startLine(ui, card, "CONSULT");
        card.clickInto("txtDetFields_1");
        card.type("0");
        // As the button's shortcut does, with the focus still in the box, to which it comes back from the message.
        ui.expectMessage("Aantal mag niet 0 zijn");
        card.find<QPushButton>("CmdOKdet")->click();
        card.type("4");
        EXPECT_EQ(card.text("txtDetFields_1"), "4");
        EXPECT_EQ(card.text("txtDetFields_5"), "320,00");
        card.clickInto("txtDetFields_0");
        card.type("Intake");
        card.click("CmdOKdet");
        card.click("cmdUpdate");
    });
    EXPECT_THAT(lines("Consultant, Aantal, Tarief"), ElementsAre("consult|1|100", "Intake|4|80"));
}

TEST_F(InvoiceCard, TheDescriptionThatAProductFillsIsTypedOver) {
    const auto openFirst = [](Window card, const QString& code) {
        card.clickRow("MSHFlexGrid1", 0);
        card.type("TxtProductcode", code);
    };
    const std::vector<Work> takes{
        [&](Window card) { startLine(ui, card, "BOEK"); },
        [&](Window card) {
            openFirst(card, "BOEK");
            card.press(Qt::Key_Tab);
        },
        [&](Window card) {
            openFirst(card, "BOEK");
            card.clickInto("txtDetFields_0", 0.1);
        },
        [&](Window card) {
            openFirst(card, "CONSULT");
            card.type("txtDetFields_0", "Eerst dit");
            ui.expectPick("ListView1", "BOEK");
            card.clickWithMouse("CmdShowListview");
        },
    };
    for (const Work& take : takes) {
        onInvoice(proposal(), [&](Window card) {
            take(card);
            EXPECT_EQ(card.focused(), "txtDetFields_0");
            card.type("Leesboek");
            card.click("CmdOKdet");
            card.click("cmdUpdate");
        });
    }
    EXPECT_THAT(lines("Productcode, Consultant"),
                ElementsAre("CONSULT|consult", "BOEK|Leesboek", "BOEK|Leesboek", "BOEK|Leesboek", "BOEK|Leesboek"));
}

TEST_F(InvoiceCard, TheListButtonLeavesACodeThatIsNoProductAsTabDoes) {
    onInvoice(proposal(), [&](Window card) {
        card.clickRow("MSHFlexGrid1", 0);
        card.type("TxtProductcode", "ONZIN");
        ui.expectMessage("Dit is geen bestaande productcode");
        ui.expectDialog("ListView1", [](Window list) { list.press(Qt::Key_Escape); });
        card.clickWithMouse("CmdShowListview");
        EXPECT_EQ(card.focused(), "TxtProductcode");
        // From another box the button only offers the list.
        ui.expectMessage("Dit is geen bestaande productcode");
        ui.expectDialog("ListView1", [](Window list) { list.press(Qt::Key_Escape); });
        card.clickInto("txtDetFields_0");
        ui.expectPick("ListView1", "BOEK");
        card.clickWithMouse("CmdShowListview");
        EXPECT_EQ(card.text("txtDetFields_0"), "Boek");
        card.click("CmdOKdet");
        card.click("cmdUpdate");
    });
    EXPECT_THAT(lines("Productcode, Consultant"), ElementsAre("BOEK|Boek"));
}

TEST_F(InvoiceCard, TheProductListOpensAboveTheCodeBox) {
    onInvoice(proposal(), [&](Window card) {
        ui.expectDialog("ListView1", [&](Window list) {
            const auto* code = card.find<QLineEdit>("TxtProductcode");
            EXPECT_LT(list.widget()->window()->geometry().bottom(), code->mapToGlobal(QPoint()).y());
            list.press(Qt::Key_Escape);
        });
        card.click("CmdAddDetail_0");
        card.click("cmdCancel");
    });
}

TEST_F(InvoiceCard, ALineTakesItsDateAsTypedAndRefusesOneThatIsNone) {
    onInvoice(proposal(), [&](Window card) {
        startLine(ui, card, "CONSULT");
        card.clickInto("DTPicker1");
        card.type("14-2-2025\n");
        EXPECT_EQ(card.focused(), "txtDetFields_1");
        card.clickInto("DTPicker1");
        card.type("30-2-2025");
        ui.expectMessage("'30-2-2025' is geen geldige datum");
        card.find<QPushButton>("CmdOKdet")->click();
        EXPECT_EQ(card.focused(), "DTPicker1");
        EXPECT_EQ(card.text("DTPicker1"), "14-02-2025");
        card.click("CmdOKdet");
        card.click("cmdUpdate");
    });
    EXPECT_EQ(lines("Consultant, DatumConsult").last(), "Consult|2025-02-14");
}

TEST_F(InvoiceCard, AnnulerenAndEscapeDropALineWhoseDateIsNoneAtOnce) {
    const std::vector<Work> opens{[](Window card) { card.clickRow("MSHFlexGrid1", 0); },
                                  [&](Window card) { startLine(ui, card, "BOEK"); }};
    const std::vector<Work> cancels{[](Window card) { card.click("CmdCancelRow"); },
                                    [](Window card) { card.press(Qt::Key_Escape); }};
    for (const Work& open : opens) {
        for (const Work& cancel : cancels) {
            onInvoice(proposal(), [&](Window card) {
                open(card);
                card.clickInto("DTPicker1");
                card.type("99-99-9999");
                cancel(card);
                EXPECT_FALSE(card.isVisible("picDetailregel"));
                // The card's own Annuleren, with the editor open and its date half typed.
                open(card);
                card.clickInto("DTPicker1");
                card.type("20-11-");
                card.click("cmdCancel");
                EXPECT_FALSE(card.isOpen());
            });
        }
    }
    EXPECT_THAT(lines("Productcode, DatumConsult"), testing::Each("CONSULT|2025-03-10"));
}

TEST_F(InvoiceCard, TheBillingListsNameTheCardsAsFirstNameAndInfix) {
    const QString own = QString::number(client), other = QString::number(payer);
    const std::vector<std::pair<QString, QStringList>> lists{
        // The relation itself, from the card, with a comma; and every card, the blank of a missing part kept.
        {"CmdShowListFactAdres_0", {"Jansen|Piet, |Dorpsstraat 1|1234 AB|Zeist|" + own}},
        {"CmdShowListFactAdres_1",
         {"Jansen|Piet |Dorpsstraat 1|1234 AB|Zeist|" + own, "Zorgfonds| |Dorpsstraat 1|1234 AB|Zeist|" + other}},
    };
    onInvoice(proposal(), [&](Window card) {
        for (const auto& [button, expected] : lists) {
            ui.expectDialog("ListView2", [&](const Window& list) {
                EXPECT_THAT(list.rows("ListView2"), testing::ElementsAreArray(expected)) << button.toStdString();
                list.close();
            });
            card.click(button);
        }
        card.click("cmdCancel");
    });
}

TEST_F(InvoiceCard, HeaderChangesWaitForOkOrAMoveAndOnlyTouchTheirOwnColumns) {
    ASSERT_TRUE(addLink(db, {payer, client, linkKinds(db).first()}));
    const InvoiceNr invoice = proposal();
    const auto change = [&](const Window& card) {
        card.click("CmdAdjustCyclus");
        card.snapshot("card-cycle");
        card.click("OptFactsrt_1");
        EXPECT_EQ(card.text("lblLabels_3"), "Datum Declaratievoorstel");
        ui.expectDate({2025, 4, 3});
        card.click("CmdGetDate");
        ui.expectPick("ListView2", "Zorgfonds");
        card.click("CmdShowListFactAdres_0");
    };
    const QString columns = "Statusnr, DatumAanmaning, Periode, Relatie <> RelatieLev, PC_Woonplaats, facKosten";
    onInvoice(invoice, [&](Window card) {
        change(card);
        card.click("cmdCancel");
    });
    EXPECT_THAT(headers(columns), ElementsAre("10|2025-03-10||0|1234 AB  Zeist|0"));
    onInvoice(invoice, [&](Window card) {
        change(card);
        db.execute("UPDATE Tbl_FactuurKop SET facKosten = 5");
        card.click("cmdNext");
        card.click("cmdCancel");
    });
    EXPECT_THAT(headers(columns), ElementsAre("30|2025-04-03|april|1|1234 AB Zeist|5"));
    EXPECT_EQ(context.gdatInvoiceDate, QDate(2025, 4, 3));
}

TEST_F(InvoiceCard, AnIssuedInvoiceIsFoundLockedCopiedAndSetBack) {
    issued(7, 14);
    db.execute("UPDATE Tbl_FactuurKop SET facKosten = 40");
    desktop().showRelation(payer);
    ui.expectDialog("dFrmListing", [](Window list) { list.doubleClickRow("DataList1", 0); });
    expectCard([&](Window card) {
        card.clickRow("MSHFlexGrid1", 0);
        EXPECT_FALSE(card.isVisible("picDetailregel") || card.isEnabled("CmdAddDetail_0"));
        card.snapshot("card-issued");
        ui.expectMessage("Factuur is al verstuurd");
        card.click("CmdBalie");
        for (const bool withCosts : {true, false}) {
            ui.expectDialog("dFrmFactStatus", [=](Window chooser) {
                chooser.setChecked("ChkCost", withCosts);
                chooser.click("OKButton");
            });
            const PdfPrint copy(ui);
            card.click("CmdPrintKopie");
            EXPECT_TRUE(holds(copy.text(), {"KOPIE FACTUUR", "Laatste aanmaning", "121,00", "KOPIE FACTUUR"}));
            EXPECT_EQ(copy.text().contains("40,00"), withCosts);
        }
        ui.expectDialog("dFrmFactStatus", [](Window chooser) { chooser.doubleClickRow("List1", 0); });
        card.click("CmdAdjustStatus");
        card.click("CmdDeleteCost");
        card.click("cmdUpdate");
    });
    main.trigger("moZoekInvoice");
    EXPECT_EQ(context.gintAdresnummer, client);
    EXPECT_THAT(headers("Statusnr, facKosten, Datum"), ElementsAre("11|0|2025-02-03"));
}

TEST_F(InvoiceCard, FindingAnInvoiceByNumberGoesDownTheListFromItsFirstRow) {
    issued(7);
    issued(8);
    ui.expectDialog("dFrmListing", [](Window list) {
        // No row has the focus frame, since none is chosen yet.
        EXPECT_FALSE(list.find<Grid>("DataList1")->currentIndex().isValid());
        list.press(Qt::Key_Down);
        list.press(Qt::Key_Down);
        list.press(Qt::Key_Return);
    });
    expectCard([](Window card) {
        EXPECT_EQ(card.text("TxtFields_12"), "8");
        card.click("cmdUpdate");
    });
    main.trigger("moZoekInvoice");
}

TEST_F(InvoiceCard, ANewInvoiceGoesToTheBillingCardAndFollowsTheTemplate) {
    linkPayer();
    db.execute("UPDATE Tbl_ADRES SET POSTCODE = '' WHERE adresnummer = ?", payer);
    db.execute("UPDATE Tbl_ADRES SET GebJr = 1970 WHERE adresnummer = ?", client);
    for (const auto& [key, text] :
         {std::pair{"omschrijving1", "Voor {1}"}, {"omschrijving2", "Polis {3}"}, {"omschrijving3", "Geboren {2}"}}) {
        context.WriteIni("Factuur", key, text, AppFile::Factuur);
    }
    const InvoiceDraft invoice = newProposal(context, client);
    EXPECT_EQ(invoice["Relatie"], payer);
    EXPECT_EQ(invoice["PC_Woonplaats"], "  Zeist");
    EXPECT_EQ(invoice["Omschrijving"], "Voor Dhr. Piet Jansen\r\nGeboren --1970");

    ui.expectMessage("factuuradres is onvolledig");
    onNewInvoice([](Window card) { card.click("cmdCancel"); });
    EXPECT_EQ(count("Tbl_FactuurKop"), 0);
}

TEST_F(InvoiceCard, AnAppointmentBecomesALineOrTheUserIsAskedForOne) {
    const auto invoice = [&](const QString& product) {
        return openAppointmentInvoice(
            desktop(),
            {.ConsultID = 9, .date = {2025, 2, 14}, .product = product, .unit = "sessie", .quantity = 1.5_dec});
    };
    const Work cancel = [](Window card) { card.click("cmdCancel"); };
    expectCard(cancel);
    EXPECT_EQ(invoice("CONSULT"), 1);
    EXPECT_THAT(headers("AfspraakNr, DatumAanmaning, Periode, TotaalBedrag"),
                ElementsAre("9|2025-02-14|februari|145.2"));
    EXPECT_THAT(lines("Consultant, DatumConsult, per, Tarief"), ElementsAre("Consult|2025-02-14|sessie|80"));

    for (const auto& [product, message] : {std::pair{"0", "bij de afspraak, u moet"}, {"WEG", "niet (meer) bestaat"}}) {
        ui.expectMessage(message);
        ui.expectPick("ListView1", "BOEK");
        expectCard(cancel);
        EXPECT_TRUE(invoice(product));
    }
    failOn("INSERT ON Tbl_FactuurDetail");
    ui.expectMessage("");
    EXPECT_FALSE(invoice("CONSULT"));
    EXPECT_EQ(count("Tbl_FactuurKop"), 3);
    EXPECT_EQ(count("Tbl_FactuurDetail"), 1);
}

TEST_F(InvoiceCard, ThePanelListsOpenOrAllInvoicesAndDeletesOnlyProposals) {
    panel().click("CmdSelect");
    EXPECT_TRUE(main.text("LblMessage").contains("Er zijn geen facturen om te openen"));
    issued(7, 99);
    linkPayer();
    db.execute("UPDATE Tbl_FactuurKop SET facKosten = 7.5 WHERE Factuurnummer = ?", issued(8, 12));
    proposal();
    panel().click("Option2_1");
    EXPECT_EQ(panel().rows("MSHFlexGrid1").size(), 3);
    EXPECT_EQ(context.ReadIni("Defaults", "OverzichtFactuurToonAlles", ""), "True");
    panel().click("Option2_0");

    ui.expectMessage("U kunt Herinnering met volgnummer 2 niet verwijderen");
    panel().clickRow("MSHFlexGrid1", 0);
    panel().click("CmdDelete");
    panel().clickRow("MSHFlexGrid1", 1);
    ui.expectMessage("Wilt u Factuurvoorstel a raison van 121,00 definitief verwijderen?", Answer::Yes);
    panel().press(Qt::Key_Backspace);
    EXPECT_EQ(count("Tbl_FactuurDetail"), 2);

    desktop().showRelation(payer);
    settle();
    EXPECT_THAT(panel().rows("MSHFlexGrid1"), ElementsAre("8|03-02-2025|||Herinnering|128,50| * "));
}

}  // namespace
}  // namespace bx::test
