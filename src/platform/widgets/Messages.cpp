#include "platform/widgets/Messages.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/widgets/Boxes.h"
#include "platform/widgets/Form.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>

#include <map>

namespace bx {
namespace {

/// A dialog waits for the user, so it shows the arrow even in the middle of long work.
int execWithArrow(QDialog& dialog) {
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = execDialog(dialog);
    if (busy) QApplication::restoreOverrideCursor();
    return result;
}

/// Escape and the close box give the last of the answers.
Answer showBox(QWidget* parent, const QString& text, const QString& title, Icon icon,
               std::initializer_list<Answer> answers, Answer preset) {
    static const std::map<Answer, std::pair<QMessageBox::StandardButton, QString>> buttons{
        {Answer::Ok, {QMessageBox::Ok, "OK"}},
        {Answer::Yes, {QMessageBox::Yes, "&Ja"}},
        {Answer::No, {QMessageBox::No, "&Nee"}},
        {Answer::Cancel, {QMessageBox::Cancel, "Annuleren"}},
    };
    QMessageBox box(static_cast<QMessageBox::Icon>(icon), title.isEmpty() ? QApplication::applicationName() : title,
                    withLf(text), QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    for (const Answer answer : answers) {
        const auto& [role, caption] = buttons.at(answer);
        QPushButton* button = box.addButton(role);
        button->setText(caption);
        box.setEscapeButton(button);
        if (answer == preset) box.setDefaultButton(button);
    }
    const int pressed = execWithArrow(box);
    for (const Answer answer : answers) {
        if (buttons.at(answer).first == pressed) return answer;
    }
    return *std::rbegin(answers);
}

QString chosenFile(QFileDialog& dialog, const QString& fileName) {
    if (!fileName.isEmpty()) dialog.selectFile(fileName);
    return execWithArrow(dialog) == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

}  // namespace

void tell(QWidget* parent, const QString& text, const QString& title, Icon icon) {
    showBox(parent, text, title, icon, {Answer::Ok}, Answer::Ok);
}

void tellToChoose(QWidget* parent, QWidget* list, const QString& text, const QString& title, Icon icon) {
    tell(parent, text, title, icon);
    // A list box keeps its cursor on a row that is not chosen, from which Down would go on to the next one, and puts
    // it on the first row as the keyboard comes back, unless the cursor was taken away as a user would.
    auto* view = qobject_cast<QAbstractItemView*>(list);
    if (view && view->selectionModel() && !view->selectionModel()->isSelected(view->currentIndex()))
        view->setCurrentIndex({});
    list->setFocus();
}

bool isChosen(QWidget* parent, PickList* list, const QString& missing, const QString& title, Icon icon) {
    if (list->current()) return true;
    tellToChoose(parent, list, missing, title, icon);
    return false;
}

void warn(QWidget* parent, const QString& text, const QString& title) {
    tell(parent, text, title, Icon::Exclamation);
}

bool confirm(QWidget* parent, const QString& text, const QString& title, Icon icon, Answer preset) {
    return showBox(parent, text, title, icon, {Answer::Yes, Answer::No}, preset) == Answer::Yes;
}

bool confirmOk(QWidget* parent, const QString& text, const QString& title, Icon icon, Answer preset) {
    return showBox(parent, text, title, icon, {Answer::Ok, Answer::Cancel}, preset) == Answer::Ok;
}

Answer ask(QWidget* parent, const QString& text, const QString& title, Icon icon, Answer preset) {
    return showBox(parent, text, title, icon, {Answer::Yes, Answer::No, Answer::Cancel}, preset);
}

Answer askToSaveBeforeClosing(QWidget* window) {
    return ask(
        window,
        "Wilt u eventuele wijzigingen opslaan alvorens af te sluiten?\n\nDruk op Annuleren om niet af te sluiten",
        window->windowTitle());
}

std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title, const QString& proposal) {
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(withLf(prompt));
    dialog.setTextValue(proposal);
    dialog.setCancelButtonText("Annuleren");
    if (auto* label = dialog.findChild<QLabel*>()) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setMinimumWidth(380);
    }
    if (execWithArrow(dialog) != QDialog::Accepted) return std::nullopt;
    return dialog.textValue();
}

QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter, QString& folder,
                       const QString& fileName) {
    QFileDialog dialog(parent, title, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    QString path = chosenFile(dialog, fileName);
    if (!path.isEmpty()) folder = FolderOf(path);
    return path;
}

QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter, const QString& folder,
                       const QString& fileName, const QString& suffix) {
    QFileDialog dialog(parent, title, folder.isEmpty() ? QDir::homePath() : folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    return chosenFile(dialog, fileName);
}

BusyCursor::BusyCursor() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor() {
    QApplication::restoreOverrideCursor();
}

}  // namespace bx
