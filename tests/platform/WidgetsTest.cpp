#include "platform/Launch.h"
#include "support/Practice.h"

#include <QClipboard>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace bx::test {

class Widgets : public testing::Test {
protected:
    Widgets() {
        dialog.setLayout(column({amount, note, kind, ok, cancel}));
        dialog.setDefaultButton(ok);
        dialog.setCancelButton(cancel);
        onLeave(amount, [this] { events << "left"; });
        onClick(
            ok, &dialog, [this] { events << "ok " + amount->value().toString(); }, "CmdOk");
        onClick(cancel, &dialog, [this] { events << "cancel"; });
        dialog.show();
    }

    Driver ui;
    Form dialog{"frmTest", "Test", nullptr};
    Window window{&dialog};
    NumberBox* amount = new NumberBox("amount", NumberFormat::Fixed);
    QLineEdit* note = textBox("note");
    PickList* kind = new PickList("kind");
    QPushButton* ok = button("ok", "OK");
    QPushButton* cancel = button("cancel", "Annuleren");
    QStringList events;
};

TEST_F(Widgets, ABoxIsLeftForAnotherControlOrAButtonButNotForADialogOrCancel) {
    window.type("amount", "1a.5");
    ui.expectMessage("tussendoor");
    tell(&dialog, "tussendoor");
    window.press(Qt::Key_Escape);
    EXPECT_THAT(events, ElementsAre("cancel"));

    window.press(Qt::Key_Return);
    window.focus("amount");
    window.press(Qt::Key_Tab);
    EXPECT_THAT(events, ElementsAre("cancel", "left", "ok 1.5", "left"));
}

TEST_F(Widgets, TheEnterThatClosesAListDoesNotPressOk) {
    kind->setTexts({"een", "twee"});
    window.focus("kind");
    kind->showPopup();
    kind->hidePopup();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(kind, &enter);
    EXPECT_THAT(events, testing::Not(testing::Contains("ok 0")));

    window.press(Qt::Key_Return);
    EXPECT_THAT(events, testing::Contains("ok 0"));
}

TEST_F(Widgets, AFailingHandlerIsReportedOnceAndTheInputStays) {
    window.type("amount", "1-2");
    ui.expectPlainMessage("'1-2' is geen geldig getal");
    window.click("ok");
    EXPECT_EQ(window.text("amount"), "1-2");
    EXPECT_EQ(window.focused(), "amount");
}

TEST_F(Widgets, ARefusalIsToldPlainlyAndOnlyAFailureInTheWordsOfTheTrap) {
    const Trap trap("Er is een fout opgetreden.\nBeschrijving: ", "\nModule: CmdOk", "Fout");
    ui.expectPlainMessage("Kies eerst een dagboek");
    EXPECT_FALSE(guarded(
        &dialog, [] { throw InputError("Kies eerst een dagboek"); }, trap));
    ui.expectMessage("schijf", [](QMessageBox& box) {
        EXPECT_EQ(box.text(), "Er is een fout opgetreden.\nBeschrijving: De schijf is vol\nModule: CmdOk");
        EXPECT_EQ(box.windowTitle(), "Fout");
        box.button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(guarded(
        &dialog, [] { throw Error("De schijf is vol"); }, trap));
}

TEST_F(Widgets, StoredValuesSurviveBeingShown) {
    amount->setValue(0.125_dec);
    EXPECT_EQ(window.text("amount"), "0,13");
    EXPECT_EQ(amount->value(), 0.125_dec);

    kind->setTexts({"hoog", "laag"});
    kind->setKey("vervallen");
    EXPECT_EQ(kind->key(), "vervallen");
    kind->setKey("LAAG");
    setLocked(kind, true);
    window.focus("kind");
    window.press(Qt::Key_Up);
    EXPECT_EQ(kind->key(), "laag");
}

TEST_F(Widgets, TypedTextStaysAsTypedWhereverTheKeysComeFromAndAFilledInNameShowsItsStart) {
    Form other("frmOther", "Ander", nullptr);
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_FALSE(note->hasFocus());
    QTest::keyClicks(note, "038-998 Blok 2");
    EXPECT_EQ(note->text(), "038-998 Blok 2");
    EXPECT_EQ(note->cursorPosition(), 14);

    note->setText("Burgemeester van Roijensingel 1234, appartement 56, achterom");
    EXPECT_EQ(note->cursorPosition(), 0);
    QApplication::setActiveWindow(&dialog);
    window.focus("note");
    note->setText("Blok 3");
    QTest::keyClicks(note, "a");
    EXPECT_EQ(note->text(), "Blok 3a");
}

TEST_F(Widgets, ABoxAtItsLengthLimitTakesNoHalfCharacter) {
    QLineEdit* initials = textBox("TxtInitiaal", 4);
    dialog.layout()->addWidget(initials);
    window.type("TxtInitiaal", "P.😀");
    EXPECT_EQ(initials->text(), "P.😀");
    window.type("TxtInitiaal", "PQ.😀");
    EXPECT_EQ(initials->text(), "PQ.") << "the character does not fit whole";
    QApplication::clipboard()->setText("😀");
    window.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(initials->text(), "PQ.");
    window.press(Qt::Key_Backspace);
    window.press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(initials->text(), "PQ😀");
}

TEST_F(Widgets, ABoxAtItsLengthLimitTakesOnlyWholeCharactersAsTheReaderSeesThem) {
    const QString accented = "e\u0301";
    const QString family = "👨\u200D👩\u200D👧";  // eight QChars
    const struct {
        QString former;
        bool atStart;
        QString pasted;
        QString result;
    } cases[] = {
        {"abcdefgh", false, accented, "abcdefgh"},
        {"abcdefg", false, accented, "abcdefg" + accented},
        {"abc", false, family, "abc"},
        {"", false, "xy" + family, "xy"},
        {"", false, family + "😀", family},
        {"ab", true, "😀😀😀😀", "😀😀😀ab"},
        {"ab", true, accented.repeated(4), accented.repeated(3) + "ab"},
    };
    QLineEdit* box = textBox("TxtNaam", 9);
    dialog.layout()->addWidget(box);
    for (const auto& [former, atStart, pasted, result] : cases) {
        window.type("TxtNaam", former);
        if (atStart) window.press(Qt::Key_Home);
        QApplication::clipboard()->setText(pasted);
        window.press(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->text(), result) << former.toStdString() << " + " << pasted.toStdString();
    }
    box->setText("abcdefgh" + accented);
    EXPECT_EQ(box->text(), "abcdefgh") << "a text from code is cut in the same way";
    window.type("TxtNaam", "abcdefg😀");
    EXPECT_EQ(box->text(), "abcdefg😀");

    int edits = 0;
    QObject::connect(box, &QLineEdit::textEdited, [&] { ++edits; });
    window.type("j");
    EXPECT_EQ(box->text(), "abcdefg😀");
    EXPECT_EQ(edits, 0) << "a key that does not fit changes nothing, as in a full box";
}

TEST_F(Widgets, PopUpsGiveWhatWasPickedOrNothing) {
    RowSet branches({"code"});
    branches.append({"Noord"});
    branches.append({"Zuid"});
    ui.expectPick("ListView1", "Zuid");
    EXPECT_EQ(pickRow(note, "ListView1", {{"code", "Code"}}, branches).value()["code"], "Zuid");
    ui.expectDialog("ListView1", [](const Window& popup) { popup.press(Qt::Key_Escape); });
    EXPECT_FALSE(pickRow(note, "ListView1", {{"code", "Code"}}, branches));
    // The close box of a window, this one's or another's, waits while a list is open, as under a modal dialog: the
    // list would otherwise stay without its window, whose handler goes on after it.
    Form other("frmOther", "Ander", nullptr);
    other.show();
    ui.expectDialog("ListView1", [&](const Window& popup) {
        for (QWidget* window : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(&other)}) {
            window->windowHandle()->close();
            EXPECT_TRUE(window->isVisible()) << window->objectName().toStdString();
        }
        ASSERT_TRUE(popup.isOpen());
        popup.press(Qt::Key_Escape);
    });
    EXPECT_FALSE(pickRow(note, "ListView1", {{"code", "Code"}}, branches));
    other.windowHandle()->close();
    EXPECT_FALSE(other.isVisible()) << "once the list is closed";
    ui.expectDate({2025, 5, 1});
    EXPECT_EQ(pickDate(note, {2025, 3, 10}), QDate(2025, 5, 1));
    // The calendar goes no further than a typed date may.
    ui.expectDate({2150, 1, 1});
    EXPECT_EQ(pickDate(note, {2025, 3, 10}), QDate(2099, 12, 31));
}

TEST_F(Widgets, AWindowToGoWhileItsOwnMessageIsOpenGoesAfterTheMessage) {
    // The program unloads the window under its message; its dialog, or the message of one, is on the stack.
    for (const bool byItsDialog : {false, true}) {
        QPointer<Form> window = new Form("frmGoing", "Weg", nullptr);
        QObject::connect(window, &Form::unloaded, window, &QObject::deleteLater);
        window->show();
        ui.expectMessage("Nog even", [&](QMessageBox& box) {
            window->unload();
            // As the message's own loop does on its next turn.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(window);
            box.button(QMessageBox::Ok)->click();
        });
        if (byItsDialog) {
            Form own("frmOwn", "Eigen", window);
            ui.expectDialog("frmOwn", [](const Window& dialog) {
                tell(dialog.widget(), "Nog even");
                qobject_cast<Form*>(dialog.widget())->reject();
            });
            own.exec();
        } else {
            tell(window, "Nog even");
        }
        EXPECT_TRUE(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window) << "by its dialog: " << byItsDialog;
    }
}

TEST_F(Widgets, AWindowThatGoesGivesTheKeyboardBackToTheWindowBeneath) {
    window.focus("note");
    typeOnKeyboard("a");
    // Also a window of its own, that opened from this one.
    for (QWidget* parent : {static_cast<QWidget*>(&dialog), static_cast<QWidget*>(nullptr)}) {
        Form other("frmOther", "Anders", parent);
        other.show();
        typeOnKeyboard("b");
        other.unload();
        typeOnKeyboard("c");
    }
    EXPECT_EQ(note->text(), "acc");
}

TEST_F(Widgets, AnEnterHeldDownDoesNotAnswerTheQuestionThatItBrought) {
    std::optional<bool> sure;
    onClick(ok, &dialog, [&] { sure = confirm(&dialog, "Zeker?"); });
    ui.expectMessage("Zeker?", [](QMessageBox& box) {
        QTest::simulateEvent(box.windowHandle(), true, Qt::Key_Return, {}, "\r", true);
        ASSERT_TRUE(box.isVisible());
        box.button(QMessageBox::No)->click();
    });
    window.focus("note");
    holdKey(Qt::Key_Return, "\r", 0);
    EXPECT_EQ(sure, false);
}

TEST_F(Widgets, AWindowThatAsksAsItOpensKeepsTheKeyboardOnceAnswered) {
    window.focus("note");
    auto* other = new Form("frmOther", "Anders", &dialog);
    QLineEdit* elsewhere = textBox("TxtOther");
    other->setLayout(column({elsewhere}));
    other->show();
    ui.expectMessage("Zeker?", Answer::Yes);
    confirm(other, "Zeker?");
    typeOnKeyboard("b");
    EXPECT_EQ(elsewhere->text(), "b");
    EXPECT_EQ(note->text(), "");
}

TEST_F(Widgets, AWindowKeptInFrontHasTheKeyboardAfterEachWindowThatClosesUntilTheUserGoesElsewhere) {
    Form reader("frmReader", "Lezen", nullptr);
    QLineEdit* page = textBox("TxtPage");
    reader.setLayout(column({page}));
    reader.show();
    keepInFront(&reader);
    ui.expectMessage("Klaar");
    tell(&dialog, "Klaar");
    typeOnKeyboard("a");

    // A window that the program opens over it, with a message of its own that leaves it the keyboard.
    Form question("frmQuestion", "Vraag", &dialog);
    QLineEdit* answer = textBox("TxtAnswer");
    question.setLayout(column({answer}));
    ui.expectDialog("frmQuestion", [&](const Window& asked) {
        ui.expectMessage("Zeker?", Answer::Yes);
        confirm(&question, "Zeker?");
        typeOnKeyboard("x");
        asked.close();
    });
    question.exec();
    typeOnKeyboard("b");
    EXPECT_EQ(page->text(), "ab");
    EXPECT_EQ(answer->text(), "x");

    // The user goes back to the window beneath it, where the keyboard then stays.
    window.clickInto("note");
    ui.expectMessage("Nog iets");
    tell(&dialog, "Nog iets");
    typeOnKeyboard("c");
    EXPECT_EQ(note->text(), "c");
    EXPECT_EQ(page->text(), "ab");
}

TEST_F(Widgets, MailLinksAreEncoded) {
    SendMail("MAILTO:a@b.example;c@d.example?bcc=x", "R&D", "één\r\ntwee");
    SendMail("a@b.example", "", "tekst");
    ASSERT_EQ(ui.openedLinks().size(), 2);
    EXPECT_EQ(ui.openedLinks()[0].toEncoded(),
              "mailto:a@b.example;c@d.example%3Fbcc%3Dx?subject=R%26D&body=%C3%A9%C3%A9n%0D%0Atwee");
    EXPECT_EQ(ui.openedLinks()[1].toEncoded(), "mailto:a@b.example?body=tekst");
}

/// A list of three names in which no row is chosen, with a box before it when `boxFirst`, and the signals it gives.
struct NameList {
    explicit NameList(bool boxFirst, const QString& name = "ListView1")
        : grid(new Grid(name, {{"naam", "Naam", 100}})) {
        RowSet rows({"naam"});
        for (const char* name : {"Anna", "Bram", "Carla"}) rows.append({QString(name)});
        grid->setRows(rows);
        dialog.setLayout(boxFirst ? column({textBox("first"), grid, ok}) : column({grid, textBox("first"), ok}));
        dialog.setDefaultButton(ok);
        QObject::connect(grid, &Grid::currentRowChanged, [this](int row) { events << QString("row %1").arg(row); });
        QObject::connect(grid, &Grid::rowActivated, [this](int row) { events << QString("activated %1").arg(row); });
        QObject::connect(grid, &Grid::blankClicked, [this] { events << "blank"; });
        QObject::connect(ok, &QPushButton::clicked, [this] { events << "ok"; });
        dialog.show();
        settle();
    }

    /// The row that the view's cursor, and so the focus frame, stands on; -1 for none.
    int framed() const { return grid->currentIndex().isValid() ? grid->currentIndex().row() : -1; }
    void click(int position, Qt::KeyboardModifiers modifiers = {}) const {
        const QRect cell = grid->visualRect(grid->model()->index(position, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
        settle();
    }

    Form dialog{"frmNames", "Namen", nullptr};
    Grid* grid;
    QPushButton* ok = button("ok", "OK");
    Window window{&dialog};
    QStringList events;
};

TEST_F(Widgets, AListWithNoRowChosenFramesNoneAndItsFirstKeyChoosesFromTheTop) {
    struct Case {
        std::vector<Qt::Key> keys;
        int chosen;
    };
    const std::vector<Case> cases{{{}, -1},
                                  {{Qt::Key_Down}, 0},
                                  {{Qt::Key_Down, Qt::Key_Down}, 1},
                                  {{Qt::Key_Up}, 0},
                                  {{Qt::Key_PageDown}, 0},
                                  {{Qt::Key_Space}, 0},
                                  {{Qt::Key_Home, Qt::Key_Down}, 1},
                                  {{Qt::Key_End}, 2},
                                  {{Qt::Key_End, Qt::Key_Up}, 1}};
    for (const bool byTab : {true, false}) {
        for (const auto& [keys, chosen] : cases) {
            SCOPED_TRACE(QString("%1 keys, %2").arg(keys.size()).arg(byTab ? "by Tab" : "as it opens").toStdString());
            NameList list(byTab);
            if (byTab) {
                list.window.focus("first");
                list.window.press(Qt::Key_Tab);
            }
            ASSERT_EQ(list.window.focused(), "ListView1");
            EXPECT_EQ(list.framed(), -1);
            for (const Qt::Key key : keys) list.window.press(key);
            EXPECT_EQ(list.grid->currentRow(), chosen);
            EXPECT_EQ(list.framed(), chosen);
            list.events.clear();
            list.window.press(Qt::Key_Return);
            // Without a chosen row Enter is the window's.
            EXPECT_THAT(list.events, ElementsAre(chosen < 0 ? QString("ok") : QString("activated %1").arg(chosen)));
        }
    }
}

TEST_F(Widgets, TypingInAListChoosesByWholeCharactersOutsideTheBasicPlaneToo) {
    NameList list(false);
    RowSet rows({"naam"});
    for (const QString name : {"Anna", "😀 Blij", "😀😀"}) rows.append({name});
    list.grid->setRows(rows);
    list.window.type("😀😀");
    EXPECT_EQ(list.grid->currentRow(), 2);
}

/// A list, a drop-down list to type into and one to drop down, each over the same entries and yet untyped in.
struct TypedLists {
    explicit TypedLists(const QStringList& entries) {
        RowSet rows({"naam"});
        for (const QString& entry : entries) rows.append({entry});
        grid->setRows(rows);
        for (PickList* list : {closed, dropped}) {
            list->setTexts(entries);
            list->setKey(entries[2]);
            QObject::connect(list, &PickList::picked, [this, list] { events << list->objectName(); });
        }
        grid->setCurrentRow(2);
        QObject::connect(grid, &Grid::rowActivated, [this](int row) { events << QString("activated %1").arg(row); });
        QObject::connect(ok, &QPushButton::clicked, [this] { events << "ok"; });
        dialog.setLayout(column({grid, closed, dropped, ok}));
        dialog.setDefaultButton(ok);
        dialog.show();
        settle();
    }

    Form dialog{"frmLists", "Lijsten", nullptr};
    Grid* grid = new Grid("ListView1", {{"naam", "Naam", 100}});
    PickList* closed = new PickList("closed");
    PickList* dropped = new PickList("dropped");
    QPushButton* ok = button("ok", "OK");
    Window window{&dialog};
    QStringList events;
};

TEST_F(Widgets, TypingChoosesTheFirstEntryThatBeginsSoOrNoneAndEnterThenTakesNothing) {
    const QStringList entries{"0420 - Privé", "4200 - Kantoor", "Inkoop ontvangen", "Inkoop goedgekeurd", "Édith"};
    struct Case {
        QString typed;
        int chosen;  ///< -1 for none
    };
    // A number is matched as the user reads it, whatever zeros the list shows before it.
    const std::vector<Case> cases{
        {"420", 0},      {"0420", 0}, {"0", 0},           {"4200", 1}, {"4250", -1},
        {"inkoop g", 3}, {"x", -1},   {"Inkoop xyz", -1}, {"edi", 4},  {"Inkoop ontvangen ", -1}};
    for (const auto& [typed, chosen] : cases) {
        SCOPED_TRACE(typed.toStdString());
        const QString entry = chosen < 0 ? QString() : entries[chosen];
        TypedLists lists(entries);

        lists.window.focus("ListView1");
        lists.window.type(typed + '\n');
        EXPECT_EQ(lists.grid->currentRow(), chosen);
        // Without a chosen row Enter is the window's, whose OK then finds none.
        EXPECT_THAT(lists.events, ElementsAre(chosen < 0 ? QString("ok") : QString("activated %1").arg(chosen)));

        lists.events.clear();
        lists.window.focus("closed");
        lists.window.type(typed);
        EXPECT_EQ(lists.closed->currentText(), entry);
        EXPECT_EQ(lists.closed->key(), chosen < 0 ? Value() : Value(entry));
        EXPECT_EQ(lists.events.value(0), "closed");

        // In the dropped list Enter takes the entry that the typed text found, and none takes nothing.
        lists.events.clear();
        lists.dropped->showPopup();
        QTest::keyClicks(lists.dropped->view(), typed);
        QTest::keyClick(lists.dropped->view(), Qt::Key_Return);
        settle();
        EXPECT_EQ(lists.dropped->view()->isVisible(), chosen < 0);
        EXPECT_EQ(lists.dropped->currentText(), chosen < 0 ? entries[2] : entry);
        EXPECT_EQ(lists.events.size(), chosen < 0 ? 0 : 1);
        if (chosen < 0) QTest::keyClick(lists.dropped->view(), Qt::Key_Escape);
    }
}

TEST_F(Widgets, TheTypeAheadStartsAfreshAfterThePauseOfTheDesktopsLists) {
    NameList list(false);
    list.window.type("Br");
    EXPECT_EQ(list.grid->currentRow(), 1);
    QTest::qWait(QApplication::keyboardInputInterval() / 2);
    list.window.type("x");
    EXPECT_EQ(list.grid->currentRow(), -1);
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    list.window.type("c");
    EXPECT_EQ(list.grid->currentRow(), 2);

    kind->setTexts({"Anna", "Bram", "Carla"});
    window.focus("kind");
    window.type("b");
    QTest::qWait(QApplication::keyboardInputInterval() + 100);
    window.type("c");
    EXPECT_EQ(kind->currentText(), "Carla");
}

TEST_F(Widgets, AClickChoosesTheRowWithTheFocusFrameAndTakingItAwayTakesTheFrameToo) {
    NameList list(true);
    list.window.focus("first");
    const auto expectChosen = [&](int position) {
        EXPECT_EQ(list.grid->currentRow(), position);
        EXPECT_EQ(list.framed(), position);
    };
    list.click(1);
    EXPECT_EQ(list.window.focused(), "ListView1");
    expectChosen(1);
    // Beside the rows, which chooses none.
    QTest::mouseClick(list.grid->viewport(), Qt::LeftButton, {}, {5, list.grid->viewport()->height() - 3});
    settle();
    expectChosen(-1);
    list.window.press(Qt::Key_Down);
    expectChosen(0);
    list.click(1);
    list.click(1, Qt::ControlModifier);
    expectChosen(-1);
    list.window.press(Qt::Key_Down);
    expectChosen(0);
    // A chosen row keeps its frame when the keyboard comes back.
    list.window.press(Qt::Key_Tab, Qt::ShiftModifier);
    list.window.press(Qt::Key_Tab);
    expectChosen(0);
    list.window.press(Qt::Key_Down);
    expectChosen(1);
    EXPECT_THAT(list.events, ElementsAre("row 1", "row -1", "blank", "row 0", "row 1", "row -1", "row 0", "row 1"));
}

TEST_F(Widgets, AGridOfCellsKeepsItsChosenRowWhateverTheUserClicksBesideOrWithCtrl) {
    NameList list(true, "MSHFlexGrid1");
    list.window.focus("first");
    QWidget* viewport = list.grid->viewport();
    const QPoint below(5, viewport->height() - 3);
    const QPoint onRow = list.grid->visualRect(list.grid->model()->index(1, 0)).center();
    list.click(1);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, below);
    list.click(1, Qt::ControlModifier);
    list.window.press(Qt::Key_Space, Qt::ControlModifier);
    // Pressed on the row and let go beside the rows.
    QTest::mousePress(viewport, Qt::LeftButton, {}, onRow);
    QTest::mouseMove(viewport, below);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    settle();
    EXPECT_EQ(list.grid->currentRow(), 1);
    EXPECT_EQ(list.framed(), 1);
    EXPECT_THAT(list.events, ElementsAre("row 1", "blank", "blank"));
    list.window.press(Qt::Key_Down);
    EXPECT_EQ(list.grid->currentRow(), 2);
}

TEST_F(Widgets, TheSpaceBarTicksTheFirstRowOfAListWithNoneChosenAndTheArrowsGoOnFromIt) {
    Form dialog("frmTicks", "Vinkjes", nullptr);
    auto* grid = new Grid("ListView1", {{"naam", "Naam", 100}});
    RowSet rows({"naam"});
    for (const char* name : {"Anna", "Bram", "Carla"}) rows.append({QString(name)});
    grid->setRows(rows);
    grid->setCheckBoxes(true);
    dialog.setLayout(column({textBox("first"), grid}));
    dialog.show();
    const Window window(&dialog);
    window.focus("first");
    window.press(Qt::Key_Tab);
    ASSERT_EQ(window.focused(), "ListView1");
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Space, Qt::Key_Down}) window.press(key);
    EXPECT_TRUE(grid->isTicked(0));
    EXPECT_TRUE(grid->isTicked(1));
    EXPECT_FALSE(grid->isTicked(2));
    EXPECT_EQ(grid->currentRow(), 2);
}

TEST(Fitting, AWindowLargerThanItsScreenScrollsAndKeepsItsButtonsInView) {
    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    for (const int boxes : {4, 60}) {
        SCOPED_TRACE(boxes);
        Form form("frmTall", "Hoog", nullptr);
        QVBoxLayout* fields = column({});
        for (int index = 0; index < boxes; ++index) fields->addWidget(textBox(element("Txt", index)));
        QPushButton* ok = button("ok", "OK");
        form.setLayout(column({grow(new MemoBox("memo")), fields, row({stretch(), ok})}));
        form.show();
        QCoreApplication::processEvents();
        auto* last = form.findChild<QLineEdit*>(element("Txt", boxes - 1));

        const bool tooTall = 60 * last->sizeHint().height() > screen.height();
        ASSERT_TRUE(boxes == 4 || tooTall);
        EXPECT_LE(form.frameGeometry().height(), screen.height());
        EXPECT_TRUE(inView(*ok));
        EXPECT_EQ(inView(*last), boxes == 4);
        last->setFocus();
        QCoreApplication::processEvents();
        EXPECT_TRUE(inView(*last));
    }
}

TEST(Fitting, OnlyAPageThatIsTooTallScrollsAndItsButtonStaysInView) {
    const auto barShown = [](QWidget* page) {
        auto* room = page->findChild<QScrollArea*>("ScrollRoom", Qt::FindDirectChildrenOnly);
        return room && (room->verticalScrollBar()->isVisible() || room->horizontalScrollBar()->isVisible());
    };
    enum class Pages { Tabs, Stack, Layout };
    for (const Pages kind : {Pages::Tabs, Pages::Stack, Pages::Layout}) {
        SCOPED_TRACE(static_cast<int>(kind));
        const bool tabbed = kind == Pages::Tabs;
        Form form("frmPages", "Pagina's", nullptr);
        auto* tall = new QWidget;
        QVBoxLayout* fields = column({});
        for (int index = 0; index < 60; ++index) fields->addWidget(textBox(element("Txt", index)));
        QPushButton* generate = button("CmdGenereer", "Factuur");
        tall->setLayout(column({fields, row({stretch(), generate})}));
        auto* shortPage = new QWidget;
        shortPage->setLayout(column({textBox("TxtKort"), stretch()}));
        QTabWidget* tabs = tabbed ? tabWidget("SSTab1") : nullptr;
        auto* stack = kind == Pages::Stack ? new QStackedWidget : nullptr;
        auto* layout = kind == Pages::Layout ? new QStackedLayout : nullptr;
        for (QWidget* page : {tall, shortPage}) {
            if (tabs) tabs->addTab(page, "Pagina");
            if (stack) stack->addWidget(page);
            if (layout) layout->addWidget(page);
        }
        const Item pages = tabs ? Item(tabs) : stack ? Item(stack) : Item(layout);
        const auto turn = [&] {
            if (tabs) tabs->setCurrentIndex(1);
            if (stack) stack->setCurrentIndex(1);
            if (layout) layout->setCurrentIndex(1);
        };
        QPushButton* ok = button("ok", "OK");
        form.setLayout(column({grow(pages), row({stretch(), ok})}));
        form.show();
        QCoreApplication::processEvents();

        EXPECT_LE(form.frameGeometry().height(), QGuiApplication::primaryScreen()->availableSize().height());
        EXPECT_TRUE(!tabs || inView(*tabs->tabBar()));
        EXPECT_TRUE(inView(*generate));
        EXPECT_TRUE(inView(*ok));
        EXPECT_TRUE(barShown(tall));
        turn();
        QCoreApplication::processEvents();
        EXPECT_FALSE(barShown(shortPage));
        EXPECT_TRUE(inView(*form.findChild<QLineEdit*>("TxtKort")));
        // What holds the pages never scrolls itself.
        for (auto* room : form.findChildren<QScrollArea*>("ScrollRoom")) {
            if (room->isAncestorOf(tall)) {
                EXPECT_FALSE(room->verticalScrollBar()->isVisible());
            }
        }
    }
}

TEST(Fitting, AWindowThatFitsNeverScrollsByAPixelOrTwoAndOneThatOnlyShowsNeverScrolls) {
    const auto barShown = [](const Form& form) {
        auto* room = form.findChild<QScrollArea*>("ScrollRoom");
        return room && (room->verticalScrollBar()->isVisible() || room->horizontalScrollBar()->isVisible());
    };
    // Short by what a fractional scale rounds away, and by a real lack of room.
    for (const int shortBy : {0, 1, 2, 40}) {
        SCOPED_TRACE(shortBy);
        Form form("frmAbout", "Over", nullptr);
        form.setLayout(column({paragraph("lblDescription", QString("Een programma om mee te werken. ").repeated(8)),
                               textBox("TxtNaam"), row({stretch(), button("cmdOK", "OK")})}));
        form.show();
        QCoreApplication::processEvents();
        form.setMinimumSize(1, 1);
        form.resize(form.width(), form.height() - shortBy);
        QCoreApplication::processEvents();
        EXPECT_EQ(barShown(form), shortBy > 2);
    }

    Form splash("frmSplash", "Start", nullptr);
    splash.setLayout(row({label("lblProductName", "Brelafonix"), label("lblVersion", "Versie 1")}));
    splash.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(splash.findChild<QScrollArea*>());
}

TEST(Fitting, AWrappedTextThatGrowsAfterTheWindowIsShownGetsItsLines) {
    Form form("frmRuns", "Genereren", nullptr);
    QLabel* explanation = paragraph("Label3_0", "Kies een stap uit de lijst.");
    form.setLayout(
        column({explanation, grow(new Grid("ListView1")), row({stretch(), button("cmdClose", "Afsluiten")})}));
    form.setPreferredSize(800, 400);
    form.show();
    QCoreApplication::processEvents();
    explanation->setText(QString("Er zijn momenteel echter geen facturen of aanmaningen te genereren. ").repeated(4));
    QCoreApplication::processEvents();
    EXPECT_GE(explanation->heightForWidth(explanation->width()), 3 * explanation->fontMetrics().lineSpacing());
    EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
}

TEST(Fitting, APageWhoseTextGrowsAfterItIsShownTakesTheRoomFromItsListAndScrollsOnlyWhereThatIsTooLittle) {
    // Shown at its own height, and shorter than its list can make up for once the text has grown.
    for (const int shortBy : {0, 80}) {
        SCOPED_TRACE(shortBy);
        Form form("frmRuns", "Genereren", nullptr);
        auto* page = new QWidget;
        QLabel* explanation = paragraph("Label3_0", "Kies een stap uit de lijst.");
        auto* list = new Grid("ListView1");
        list->setColumns(
            {{"Status", "Status", 100}, {.field = "OmschrijvingSts", .caption = "Status op de factuur", .width = 133}});
        QPushButton* generate = button("CmdGenereer", "Genereer");
        page->setLayout(
            column({explanation, grow(list), row({label("Label2_0", "Dubbel klik"), stretch(), generate})}));
        QTabWidget* tabs = tabWidget("SSTab1");
        tabs->addTab(page, "Genereren");
        tabs->addTab(new QWidget, "Afdrukken");
        form.setLayout(
            column({grow(tabs), checkBox("ChkSeparate", "Apart"), row({stretch(), button("cmdClose", "OK")})}));
        form.show();
        QCoreApplication::processEvents();
        form.setMinimumSize(1, 1);
        form.resize(form.width(), form.height() - shortBy);
        // As after a run, which shows another list in place of the tabs.
        tabs->hide();
        QCoreApplication::processEvents();
        tabs->show();
        explanation->setText(explanation->text() + "\nIn het volgende scherm\nkunt u nog facturen verwijderen\nEr zijn "
                                                   "momenteel echter geen facturen of aanmaningen te genereren");
        list->setFocus();
        QCoreApplication::processEvents();

        const int grown = 3 * explanation->fontMetrics().lineSpacing();
        const int slack = list->sizeHint().height() - list->minimumSizeHint().height();
        ASSERT_GT(slack, grown);
        if (shortBy > 0) {
            ASSERT_LT(slack, grown + shortBy);
        }
        auto* room = page->findChild<QScrollArea*>("ScrollRoom", Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(room);
        EXPECT_EQ(room->verticalScrollBar()->isVisible(), shortBy > 0);
        EXPECT_GE(explanation->height(), explanation->heightForWidth(explanation->width()));
        EXPECT_TRUE(inView(*generate));
        if (shortBy == 0) {
            EXPECT_TRUE(inView(*explanation));
            EXPECT_LT(list->height(), list->sizeHint().height());
        }
    }
}

TEST(Fitting, ASqueezedRowShowsTheAmountAndEntryOfItsBoxesWhole) {
    QWidget strip;
    auto* amount = new NumberBox("TxtBoekBedrag", NumberFormat::Fixed);
    auto* account = new PickList("cmbRekening");
    strip.setLayout(row({grow(textBox("TxtOpmerking")), amount, account}));
    account->setTexts({"1000 - Kas", "1300 - Debiteuren"});
    account->setKey("1300 - Debiteuren");
    amount->setValue(-123456.78_dec);
    strip.show();
    strip.resize(60, strip.height());
    QCoreApplication::processEvents();

    const QFontMetrics metrics(strip.font());
    EXPECT_LT(strip.width(), 400);
    EXPECT_GT(amount->width(), metrics.horizontalAdvance("-123456,78"));
    EXPECT_GT(account->width(), metrics.horizontalAdvance("1300 - Debiteuren"));
}

TEST(Fitting, AColumnIsNeverNarrowerThanDesignedNorThanItsTextsAndANarrowListScrollsSideways) {
    const QString name = "Vandenbroucke, M.E. van der";
    const QString endless = QString("Vandenbroucke-Wolfsbergen ").repeated(20);
    const QString amount = "123456,78";
    const QString posting = "1000: -1234,56";
    const int screen = QGuiApplication::primaryScreen()->availableSize().width();
    struct Case {
        int width;  ///< 0 for the grid's own size hint
        QString name;
        bool scrolls;
    };
    // As wide as the grid asks; room to spare; too narrow for the designed widths; too narrow for any; a name wider
    // than the screen, which is cut where the screen ends.
    for (const Case& fit : {Case{0, name, false}, Case{1500, name, false}, Case{520, name, true}, Case{150, name, true},
                            Case{0, endless, true}}) {
        SCOPED_TRACE(QString("%1 %2").arg(fit.width).arg(fit.name.size()).toStdString());
        RowSet rows({"naam", "leeg", "wit", "bedrag", "post"});
        rows.append({fit.name, Value(), QString(30, u' '), 123456.78_dec, posting});
        Grid grid("MSHFlexGrid1", {{"naam", "Naam", 60},
                                   {"leeg", "Leeg", 400},
                                   {"wit", "Leeg", 400},
                                   {.field = "bedrag", .caption = "Bedrag", .width = 30, .format = NumberFormat::Fixed},
                                   {"post", "GBrek1", 40}});
        grid.setRows(rows);
        grid.resize(fit.width > 0 ? fit.width : grid.sizeHint().width(), 200);
        grid.show();
        QCoreApplication::processEvents();
        const QFontMetrics metrics(grid.font());
        ASSERT_EQ(grid.textAt(0, 3), amount);

        EXPECT_GT(grid.columnWidth(3), metrics.horizontalAdvance(amount));
        EXPECT_GT(grid.columnWidth(4), metrics.horizontalAdvance(posting));
        EXPECT_EQ(grid.columnWidth(0) > metrics.horizontalAdvance(fit.name), fit.name == name);
        EXPECT_LT(grid.columnWidth(0), screen);
        // Empty, and blanks, which show nothing: as designed.
        EXPECT_EQ(grid.columnWidth(1), 400);
        EXPECT_EQ(grid.columnWidth(2), 400);
        EXPECT_EQ(grid.horizontalScrollBar()->isVisible(), fit.scrolls);
        EXPECT_LE(grid.sizeHint().width(), screen);
    }
}

TEST(Painting, ALockedMemoShowsItsFrameOnAllFourSidesAtAFractionalScale) {
    QWidget window;
    auto* memo = new MemoBox("TxtExtraInfo");
    setLocked(memo, true);
    QVBoxLayout* layout = column({memo});
    window.setLayout(layout);
    window.show();
    const QColor grey = window.palette().color(QPalette::Window);
    // At a scale of 1.5 a box at an even place begins on a whole pixel of the screen, and one at an odd place halfway.
    for (const qreal scale : {1.0, 1.25, 1.5, 1.75}) {
        for (const int place : {10, 11}) {
            SCOPED_TRACE(QString("%1 at %2").arg(scale).arg(place).toStdString());
            layout->setContentsMargins(place, place, 10, 10);
            QCoreApplication::processEvents();
            QImage shot(window.size() * scale, QImage::Format_RGB32);
            shot.setDevicePixelRatio(scale);
            window.render(&shot);
            // The screen's pixels under the box's outermost pixel on that side, along a line through its middle.
            const QRect box = memo->geometry();
            const auto darkest = [&](int from, int to, auto pixel) {
                int least = 255;
                for (int at = int(from * scale); at < int(std::ceil(to * scale)); ++at)
                    least = std::min(least, pixel(at));
                return least;
            };
            const int middleX = int(box.center().x() * scale);
            const int middleY = int(box.center().y() * scale);
            const auto across = [&](int x) { return qGray(shot.pixel(x, middleY)); };
            const auto down = [&](int y) { return qGray(shot.pixel(middleX, y)); };
            const int surround = qGray(grey.rgb());
            EXPECT_LT(darkest(box.left(), box.left() + 1, across), surround - 20) << "left";
            EXPECT_LT(darkest(box.right(), box.right() + 1, across), surround - 20) << "right";
            EXPECT_LT(darkest(box.top(), box.top() + 1, down), surround - 20) << "top";
            EXPECT_LT(darkest(box.bottom(), box.bottom() + 1, down), surround - 20) << "bottom";
            // Inside, the locked box is as grey as the window.
            EXPECT_EQ(qGray(shot.pixel(middleX, middleY)), surround);
        }
    }
}

}  // namespace bx::test
