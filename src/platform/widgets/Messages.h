#pragma once

#include <QMessageBox>

#include <optional>

namespace bx {

// Message boxes with Dutch buttons and plain text. Without a title they carry the program's.

enum class Answer { Ok, Yes, No, Cancel };

enum class Icon {
    None = QMessageBox::NoIcon,
    Information = QMessageBox::Information,
    Exclamation = QMessageBox::Warning,
    Critical = QMessageBox::Critical,
    Question = QMessageBox::Question,
};

void tell(QWidget* parent, const QString& text, const QString& title = {}, Icon icon = Icon::None);
/// tell() of what the user must choose first, after which the list has the keyboard: Down chooses its first row.
void tellToChoose(QWidget* parent, QWidget* list, const QString& text, const QString& title = {},
                  Icon icon = Icon::None);
class PickList;
/// Whether the list has an entry chosen; else tellToChoose() with `missing`, as after typing one that is none.
bool isChosen(QWidget* parent, PickList* list, const QString& missing, const QString& title = {},
              Icon icon = Icon::None);
/// tell() with the exclamation icon.
void warn(QWidget* parent, const QString& text, const QString& title = {});
/// Ja or Nee.
bool confirm(QWidget* parent, const QString& text, const QString& title = {}, Icon icon = Icon::Question,
             Answer preset = Answer::Yes);
/// OK or Annuleren.
bool confirmOk(QWidget* parent, const QString& text, const QString& title = {}, Icon icon = Icon::Question,
               Answer preset = Answer::Ok);
/// Ja, Nee or Annuleren.
Answer ask(QWidget* parent, const QString& text, const QString& title = {}, Icon icon = Icon::Question,
           Answer preset = Answer::Yes);
/// What a card asks when it is closed with its close box: Ja saves, Nee does not, Annuleren keeps it open.
Answer askToSaveBeforeClosing(QWidget* window);
/// One line of text; nothing when cancelled.
std::optional<QString> askText(QWidget* parent, const QString& prompt, const QString& title,
                               const QString& proposal = {});

/// An existing file; empty when cancelled. `folder` is shown first and becomes the folder of the chosen file.
/// A filter reads "Tekstbestanden (*.txt)".
QString OpenFileDialog(QWidget* parent, const QString& title, const QString& filter, QString& folder,
                       const QString& fileName = {});
/// A file to write, after asking about an existing one; empty when cancelled. A bare name gets the suffix.
QString SaveFileDialog(QWidget* parent, const QString& title, const QString& filter, const QString& folder,
                       const QString& fileName, const QString& suffix);

/// Shows the hourglass during its life.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

}  // namespace bx
