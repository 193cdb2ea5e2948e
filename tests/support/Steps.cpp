#include "support/Steps.h"

#include "platform/Error.h"

#include <QApplication>
#include <QTabWidget>

namespace bx::test {

void expectButton(Driver& ui, const QString& dialog, const QString& button) {
    ui.expectDialog(dialog, [button](const Window& shown) { shown.click(button); });
}

void expectChoice(Driver& ui, const QString& text) {
    ui.expectDialog("dFrmListing", [text](const Window& list) {
        const QStringList lines = list.rows("DataList1");
        const auto found = std::ranges::find_if(lines, [&](const QString& line) { return line.startsWith(text); });
        if (found == lines.end()) throw Error(text + " is not among " + lines.join(", "));
        list.clickRow("DataList1", static_cast<int>(found - lines.begin()));
        list.click("CmdAction_1");
    });
}

void expectFirstNumber(Driver& ui, const QString& number) {
    ui.expectInput("eerste factuurnummer", number);
    ui.expectMessage("Wilt u factuurnummer: " + number + " gebruiken", Answer::Yes);
}

void showTab(const Window& window, int tab) {
    window.find<QTabWidget>("SSTab1")->setCurrentIndex(tab);
}

void startLine(Driver& ui, const Window& card, const QString& product) {
    ui.expectPick("ListView1", product);
    card.click(card.isVisible("picDetailregel") ? "CmdAddDetail_1" : "CmdAddDetail_0");
}

void chooseReport(const Window& screen, const QString& title) {
    for (int category = 0; category < screen.rows("DataList1").size(); ++category) {
        screen.clickRow("DataList1", category);
        const int position = screen.find<Grid>("MSHFlexGrid1")->findPrefix(title);
        if (position >= 0) return screen.clickRow("MSHFlexGrid1", position);
    }
    throw Error("no report " + title);
}

FontSize::FontSize(int points) : normal_(QApplication::font()) {
    QFont font = normal_;
    font.setPointSize(points);
    QApplication::setFont(font);
}

FontSize::~FontSize() {
    QApplication::setFont(normal_);
}

}  // namespace bx::test
