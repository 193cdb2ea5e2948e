#include "support/Practice.h"

namespace bx::test {
namespace {

/// How the focus comes to a box before the user types.
enum class Entry { Tab, Click, ClickAtStart, ClickAtEnd, CtrlA };

QString describe(Entry entry) {
    switch (entry) {
        case Entry::Tab: return "Tab";
        case Entry::Click: return "click";
        case Entry::ClickAtStart: return "click at the start";
        case Entry::ClickAtEnd: return "click at the end";
        case Entry::CtrlA: return "Ctrl+A";
    }
    return {};
}

constexpr std::array Entries{Entry::Tab, Entry::Click, Entry::ClickAtEnd, Entry::CtrlA};

}  // namespace

class Typing : public testing::Test {
protected:
    Typing() {
        dialog.setLayout(column({first, date, time, name, memo, restMemo, rest, ok}));
        dialog.setDefaultButton(ok);
        selectOnFocus(name);
        selectOnFocus(memo);
        selectOnFocus(restMemo, FocusSelection::RestOfLine);
        selectOnFocus(rest, FocusSelection::RestOfLine);
        on(date, &DateBox::edited, &dialog, [this](QDate day) { events << "date " + day.toString(Qt::ISODate); });
        on(time, &TimeBox::edited, &dialog, [this](QTime at) { events << "time " + at.toString("HH:mm"); });
        onClick(ok, &dialog, [this] { events << "ok " + date->value().toString(Qt::ISODate); });
        date->setValue({2025, 3, 10});
        time->setValue({14, 30});
        name->setText("Bob");
        dialog.show();
    }

    /// Brings the focus into the box as the user does, and types the keys.
    void enter(const QString& box, Entry entry, const QString& keys) {
        if (entry == Entry::Tab) {
            window.focus("first");
            window.press(Qt::Key_Tab);
            while (window.focused() != box) window.press(Qt::Key_Tab);
        } else {
            const double across = entry == Entry::ClickAtEnd ? 0.95 : entry == Entry::ClickAtStart ? 0.01 : 0.5;
            window.clickInto(box, across);
            if (entry == Entry::CtrlA) window.press(Qt::Key_A, Qt::ControlModifier);
        }
        window.type(keys);
    }

    Driver ui;
    Form dialog{"frmTest", "Test", nullptr};
    Window window{&dialog};
    QLineEdit* first = textBox("first");
    DateBox* date = new DateBox("date");
    TimeBox* time = new TimeBox("time");
    QLineEdit* name = textBox("name");
    MemoBox* memo = new MemoBox("memo", 3);
    MemoBox* restMemo = new MemoBox("restMemo", 3);
    QLineEdit* rest = textBox("rest");
    QPushButton* ok = button("ok", "OK");
    QStringList events;
};

TEST_F(Typing, ADateIsTakenAsADutchUserTypesIt) {
    const std::vector<std::pair<QString, QDate>> typed{
        {"20-11-2026", {2026, 11, 20}}, {"20/11/2026", {2026, 11, 20}}, {"5-3-2027", {2027, 3, 5}},
        {"20112026", {2026, 11, 20}},   {"16-02-2027", {2027, 2, 16}},  {"1.2.1999", {1999, 2, 1}},
        {"201126", {2026, 11, 20}},
    };
    for (const Entry entry : Entries) {
        for (const auto& [keys, expected] : typed) {
            SCOPED_TRACE((describe(entry) + ", " + keys).toStdString());
            date->setValue({2025, 3, 10});
            enter("date", entry, keys);
            window.press(Qt::Key_Tab);
            EXPECT_EQ(date->value(), expected);
            EXPECT_EQ(window.text("date"), expected.toString("dd-MM-yyyy"));
            EXPECT_EQ(window.focused(), "time");
        }
    }
    EXPECT_EQ(events.count("date 2026-11-20"), 4 * 4);
}

TEST_F(Typing, TextThatIsNoDateGetsAMessageAndTheFormerDateComesBackWhole) {
    const std::vector<std::pair<QString, QString>> typed{
        {"20-11", "'20-11' is geen geldige datum"},
        {"31-04-2026", "'31-04-2026' is geen geldige datum"},
        {"20-11-1825", "Geef een datum in de jaren 1900 tot en met 2099"},
        {"1-1-2100", "Geef een datum in de jaren 1900 tot en met 2099"},
        {"2011202", "'2011202' is geen geldige datum"},
    };
    for (const Entry entry : Entries) {
        for (const auto& [keys, message] : typed) {
            SCOPED_TRACE((describe(entry) + ", " + keys).toStdString());
            ui.expectMessage(message);
            enter("date", entry, keys);
            window.press(Qt::Key_Tab);
            EXPECT_EQ(window.text("date"), "10-03-2025");
            EXPECT_EQ(date->value(), QDate(2025, 3, 10));
            // The focus stays, with the date selected, so that typing on puts it right.
            EXPECT_EQ(window.focused(), "date");
            window.type("11-03-2025");
            window.press(Qt::Key_Tab);
            EXPECT_EQ(date->value(), QDate(2025, 3, 11));
            date->setValue({2025, 3, 10});
        }
    }
    EXPECT_THAT(events, testing::Each(testing::Eq("date 2025-03-11")));
}

TEST_F(Typing, AClickIntoADateThatHasTheFocusAlreadyIsForTypingOverItAndOneIntoTypedTextForMendingIt) {
    window.clickInto("date");
    window.type("20-11-2026");
    window.press(Qt::Key_Tab);
    window.press(Qt::Key_Tab, Qt::ShiftModifier);
    window.clickInto("date", 0.9);
    window.type("21-11-2026");
    window.clickInto("date", 0.05);
    window.press(Qt::Key_Delete);
    window.type("1");
    window.press(Qt::Key_Return);
    EXPECT_EQ(window.text("date"), "11-11-2026");
}

TEST_F(Typing, AButtonDoesNotActOnARefusedDateAndEnterActsOnATypedOne) {
    ui.expectMessage("geen geldige datum");
    enter("date", Entry::Click, "32-01-2026");
    QTest::mouseClick(ok, Qt::LeftButton);
    settle();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(window.focused(), "date");

    window.type("01-02-2026\n");
    EXPECT_THAT(events, ElementsAre("date 2026-02-01", "ok 2026-02-01"));
}

TEST_F(Typing, ADateThatTheWindowAnswersWithAnotherIsRefusedAndNoButtonActsOnIt) {
    // As a window does with a day in a closed period.
    on(date, &DateBox::edited, &dialog, [this](QDate day) {
        if (day.year() < 2025) date->setValue({2025, 1, 1});
    });
    const std::vector<std::pair<std::string, std::function<void()>>> leaving{
        {"a click on OK",
         [this] {
             QTest::mouseClick(ok, Qt::LeftButton);
             settle();
         }},
        {"Enter", [this] { window.press(Qt::Key_Return); }},
        {"Tab", [this] { window.press(Qt::Key_Tab); }},
    };
    for (const auto& [way, leave] : leaving) {
        SCOPED_TRACE(way);
        date->setValue({2025, 3, 10});
        events.clear();
        enter("date", Entry::Click, "31-12-2024");
        leave();
        EXPECT_THAT(events, ElementsAre("date 2024-12-31"));
        EXPECT_EQ(window.text("date"), "01-01-2025");
        EXPECT_EQ(window.focused(), "date");
    }
    // The date that the window gave is taken as it stands.
    window.press(Qt::Key_Return);
    EXPECT_THAT(events, ElementsAre("date 2024-12-31", "ok 2025-01-01"));
}

TEST_F(Typing, CancellingDropsTextThatIsNoValueWithoutAWordWhileOkStillRefusesIt) {
    auto* amount = new NumberBox("amount");
    QPushButton* cancel = button("cancel", "Annuleren");
    QPushButton* cancelLine = button("cancelLine", "Annuleren");  // a second one, as a line editor has
    for (QWidget* control : QWidgetList{amount, cancel, cancelLine}) dialog.layout()->addWidget(control);
    dialog.setCancelButton(cancel);
    cancels(cancelLine);
    amount->setValue(5);
    // Each way out reads the boxes, as a window may do when it closes.
    const auto read = [this, amount](const QString& way) {
        events << way + " " + date->value().toString(Qt::ISODate) + " " + time->value().toString("HH:mm") + " " +
                      amount->value().toString();
    };
    onClick(cancel, &dialog, [=] { read("Escape"); });
    onClick(cancelLine, &dialog, [=] { read("cancelLine"); });
    on(&dialog, &Form::unloaded, &dialog, [=] { read("close box"); });

    const std::vector<std::pair<QString, QString>> typed{{"date", "20-11-"}, {"time", "25:99"}, {"amount", "-"}};
    const std::vector<std::function<void()>> ways{
        [this] { window.click("cancelLine"); },
        [this] { window.press(Qt::Key_Escape); },
        [this] {
            window.close();
            dialog.show();
        },
    };
    for (const auto& cancelling : ways) {
        for (const auto& [box, keys] : typed) {
            window.type(box, keys);
            const QString held = box == "date" ? "10-03-2025" : box == "time" ? "14:30" : "5";
            cancelling();
            EXPECT_EQ(window.text(box), held);
        }
    }
    EXPECT_EQ(events.size(), 9);
    for (const QString& event : std::as_const(events)) EXPECT_TRUE(event.endsWith(" 2025-03-10 14:30 5")) << event;

    events.clear();
    for (const auto& [box, keys] : {typed[0], typed[1]}) {
        ui.expectMessage("'" + keys + "' is geen geldige");
        window.clickInto(box);
        window.type(keys);
        QTest::mouseClick(ok, Qt::LeftButton);
        settle();
    }
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Typing, TheArrowsStepThePartOfTheDateOrTimeThatTheCursorStandsIn) {
    window.clickInto("date", 0.05);
    window.press(Qt::Key_Up);
    EXPECT_EQ(window.text("date"), "11-03-2025");
    window.press(Qt::Key_Right);
    window.press(Qt::Key_Right);
    window.press(Qt::Key_Down);
    EXPECT_EQ(window.text("date"), "11-02-2025");
    window.press(Qt::Key_End);
    window.press(Qt::Key_Up);
    EXPECT_EQ(window.text("date"), "11-02-2026");

    window.clickInto("time", 0.05);
    window.press(Qt::Key_Down);
    window.press(Qt::Key_End);
    window.press(Qt::Key_Up);
    EXPECT_EQ(window.text("time"), "13:31");
    EXPECT_THAT(events,
                ElementsAre("date 2025-03-11", "date 2025-02-11", "date 2026-02-11", "time 13:30", "time 13:31"));
}

TEST_F(Typing, ATimeIsTakenAsTypedOrRefusedWhole) {
    const std::vector<std::pair<QString, QString>> typed{
        {"9:05", "09:05"}, {"09:05", "09:05"}, {"0905", "09:05"}, {"905", "09:05"},
        {"9.05", "09:05"}, {"10", "10:00"},    {"24:00", ""},     {"9:60", ""},
    };
    for (const Entry entry : Entries) {
        for (const auto& [keys, expected] : typed) {
            SCOPED_TRACE((describe(entry) + ", " + keys).toStdString());
            time->setValue({14, 30});
            if (expected.isEmpty()) ui.expectMessage("'" + keys + "' is geen geldige tijd");
            enter("time", entry, keys);
            window.press(Qt::Key_Tab);
            EXPECT_EQ(window.text("time"), expected.isEmpty() ? "14:30" : expected);
            window.focus("first");
        }
    }
}

TEST_F(Typing, ABoxThatSelectsOnFocusIsTypedOverHoweverTheFocusComes) {
    for (const Entry entry : {Entry::Tab, Entry::Click, Entry::ClickAtEnd}) {
        SCOPED_TRACE(describe(entry).toStdString());
        name->setText("Bob");
        enter("name", entry, "Karel");
        EXPECT_EQ(name->text(), "Karel");
        window.press(Qt::Key_Tab);
    }
    // Back from a message box, and with the window.
    window.clickInto("name");
    ui.expectMessage("tussendoor");
    tell(&dialog, "tussendoor");
    window.type("Anna");
    EXPECT_EQ(name->text(), "Anna");
    Form other("frmOther", "Ander", nullptr);
    other.setLayout(column({textBox("TxtOther")}));
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::setActiveWindow(&dialog);
    window.type("Piet");
    EXPECT_EQ(name->text(), "Piet");

    // A second click puts the cursor where it lands.
    window.clickInto("name", 0.01);
    window.press(Qt::Key_Home);
    window.type("Jan");
    EXPECT_EQ(name->text(), "JanPiet");
    setLocked(name, true);
    window.press(Qt::Key_Tab);
    window.clickInto("name");
    EXPECT_FALSE(name->hasSelectedText());
}

TEST_F(Typing, AMemoSelectsTheLineOfTheCursorAndABoxCanSelectFromTheCursorToTheEndOfTheLine) {
    struct Case {
        QString box;
        Entry entry;
        QString keys;
        QString expected;
    };
    // A click lands halfway down a memo, on its second line; Tab finds the cursor at the start.
    const std::vector<Case> cases{
        {"memo", Entry::Tab, "EEN", "EEN\ntwee\ndrie"},
        {"memo", Entry::Click, "2", "een\n2\ndrie"},
        {"memo", Entry::ClickAtEnd, "2", "een\n2\ndrie"},
        {"restMemo", Entry::Tab, "EEN", "EEN\ntwee\ndrie"},
        {"restMemo", Entry::ClickAtStart, "2", "een\n2\ndrie"},
        {"restMemo", Entry::ClickAtEnd, "2", "een\ntwee2\ndrie"},
        {"rest", Entry::Tab, "Karel", "Karel"},
        {"rest", Entry::ClickAtStart, "Karel", "Karel"},
        {"rest", Entry::ClickAtEnd, "Karel", "BobbieKarel"},
    };
    for (const auto& [box, entry, keys, expected] : cases) {
        SCOPED_TRACE((box + ", " + describe(entry)).toStdString());
        memo->setText("een\ntwee\ndrie");
        restMemo->setText("een\ntwee\ndrie");
        rest->setText("Bobbie");
        window.focus("first");
        enter(box, entry, keys);
        EXPECT_EQ(window.text(box), expected);
    }

    // Back from a message box the memo selects the line that its cursor stands in.
    memo->setText("een\ntwee\ndrie");
    window.focus("first");
    window.clickInto("memo");
    ui.expectMessage("tussendoor");
    tell(&dialog, "tussendoor");
    window.type("x");
    EXPECT_EQ(memo->text(), "een\r\nx\r\ndrie");
}

TEST_F(Typing, ABoxThatSelectsOnClickIsTypedOverAfterEveryClickIntoIt) {
    QLineEdit* again = textBox("again");
    dialog.layout()->addWidget(again);
    selectOnClick(again);
    again->setText("Bob");
    for (const double across : {0.5, 0.01, 0.95}) {
        SCOPED_TRACE(across);
        window.clickInto("again", across);
        window.type("Karel");
        EXPECT_EQ(again->text(), "Karel");
    }
}

TEST_F(Typing, ABoxThatSelectsOnFocusIsAsTheUserLeftItBackFromItsMenuOrAnotherProgram) {
    name->setText("Karel de Grote");
    window.clickInto("name");
    window.press(Qt::Key_Home);
    for (int step = 0; step < 6; ++step) window.press(Qt::Key_Right);
    for (int step = 0; step < 2; ++step) window.press(Qt::Key_Right, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    // The menu of the box, and its Copy.
    const QPoint onSelection =
        name->mapTo(&dialog, QPoint(name->fontMetrics().horizontalAdvance("Karel d") + 4, name->height() / 2));
    QTest::mouseClick(dialog.windowHandle(), Qt::RightButton, {}, onSelection);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    for (int step = 0; step < 9 && !(menu->activeAction() && menu->activeAction()->text().startsWith("&Kopi")); ++step)
        QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    settle();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "de");

    // To another program and back.
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(&dialog);
    window.type("het");
    EXPECT_EQ(name->text(), "Karel het Grote");

    // To the menu bar and back.
    auto* bar = new QMenuBar;
    bar->addMenu("&Bestand");
    dialog.layout()->setMenuBar(bar);
    for (int step = 0; step < 3; ++step) window.press(Qt::Key_Left, Qt::ShiftModifier);
    holdKey(Qt::Key_Alt, "", 0);
    EXPECT_TRUE(bar->hasFocus());
    holdKey(Qt::Key_Escape, "", 0);
    window.type("de");
    EXPECT_EQ(name->text(), "Karel de Grote");
}

}  // namespace bx::test
