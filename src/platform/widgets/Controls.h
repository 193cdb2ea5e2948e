#pragma once

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

namespace bx {

// Standard controls, made with their name. The layout that takes a control also owns it.

template <typename Control>
Control* named(const QString& name, Control* control) {
    control->setObjectName(name);
    return control;
}

/// The name of an element of a control array: "CmdToolbar_3".
QString element(const QString& array, int index);

/// Text of the user's own as part of a caption, where "&" would mark an access key.
QString literal(QString text);

QPushButton* button(const QString& name, const QString& caption, const QString& toolTip = {});
/// A button that shows only a picture of data/icons.
QToolButton* iconButton(const QString& name, const QString& picture, const QString& toolTip);
QCheckBox* checkBox(const QString& name, const QString& caption = {});
QRadioButton* option(const QString& name, const QString& caption);
/// A `maxLength` of 0 sets no limit. At its limit the box keeps of what is typed, pasted or set from code only the
/// whole characters that fit (see leftWhole()); its own maxLength() is not that limit.
QLineEdit* textBox(const QString& name, int maxLength = 0);
QLineEdit* passwordBox(const QString& name);
/// Ctrl+Tab and Ctrl+Shift+Tab turn its pages, also on the desktop, which otherwise keeps those keys for its windows.
QTabWidget* tabWidget(const QString& name);
/// Hidden until it is needed.
QProgressBar* progressBar(const QString& name);

/// Plain text, whatever it looks like.
QLabel* label(const QString& name, const QString& text = {});
/// A label that wraps.
QLabel* paragraph(const QString& name, const QString& text = {});
/// A large, bold label.
QLabel* heading(const QString& name, const QString& text);
/// A web address that opens when it is clicked.
QLabel* webLink(const QString& name, const QString& url);
/// A label that keeps showing the present moment.
QLabel* clockLabel(const QString& name, QString (*format)(const QDateTime&));
QFrame* horizontalLine(const QString& name);
/// A picture of data/icons.
QLabel* picture(const QString& name, const QString& picture, int size);

/// A picture of data/icons, whose "currentColor" becomes `ink`: by default the colour of text.
QIcon icon(const QString& picture, QColor ink = {});

/// Makes a box just wide enough for that many characters.
template <typename Control>
Control* narrow(Control* box, int characters) {
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(u'0') * characters + 14);
    return box;
}

/// Keeps a box at least wide enough for that many characters, however narrow its window becomes.
template <typename Control>
Control* atLeast(Control* box, int characters) {
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(u'0') * characters + 14);
    return box;
}

template <typename Control>
Control* bold(Control* control, bool enable = true) {
    QFont font = control->font();
    font.setBold(enable);
    control->setFont(font);
    return control;
}

/// A colour that is written blue, green, red, as in the settings files: 0x0000FF is red.
QColor bgr(quint32 blueGreenRed);
quint32 toBgr(QColor color);
/// Black or white, whichever reads better on the colour.
QColor inkOn(QColor background);
/// Colours a box, button or label and keeps its text readable. An invalid colour brings back the theme's.
void setBackColor(QWidget* control, QColor color);
/// The colour is lightened under a dark theme. An invalid colour brings back the theme's.
void setTextColor(QWidget* control, QColor color);
/// Makes a text, number, memo, date or time box or a pick list read-only, and grey to show it.
void setLocked(QWidget* box, bool locked);

/// What a box selects when it gets the focus.
enum class FocusSelection {
    /// The line that the cursor stands in: the whole text of a one-line box.
    Line,
    /// From the cursor to the end of its line. Entering other than by a click, a one-line box counts its cursor as
    /// standing at the start, and selects its whole text.
    RestOfLine,
};

/// Lets a text, number, memo, date or time box select its text whenever the keyboard comes to it from another control,
/// of its own window or of another: by Tab, by a click into it, back from a message box. Typing then replaces what it
/// selected. The click that brings the focus selects when it is released, counting from where it landed; a second
/// click into the box only puts the cursor there. When no other control has had the keyboard since the box left (a
/// click on its window's title bar, a label or an empty spot, its menu, the menu bar, another program), it is as the
/// user left it, and when locked it is left as it is. A value that the window puts into a one-line box that has the
/// focus, while the user has not typed in it since it came, is selected as well.
void selectOnFocus(QWidget* box, FocusSelection selection = FocusSelection::Line);
template <typename Control>
Control* selectingOnFocus(Control* box, FocusSelection selection = FocusSelection::Line) {
    selectOnFocus(box, selection);
    return box;
}

/// As selectOnFocus, and a one-line box selects its whole text again at every click into it, also while it has the
/// focus; a drag still selects what it passes over.
void selectOnClick(QWidget* box);
template <typename Control>
Control* selectingOnClick(Control* box) {
    selectOnClick(box);
    return box;
}

/// A box that is always locked, and that the keyboard passes by.
template <typename Control>
Control* shownOnly(Control* box) {
    setLocked(box, true);
    box->setFocusPolicy(Qt::ClickFocus);
    return box;
}

/// Moves a progress bar in the middle of a handler, and shows with it what else has changed in its window, laid out,
/// such as the caption of a stage. Other events wait, so nothing else starts meanwhile.
void showProgress(QProgressBar* bar, int value, int maximum);
/// Puts the mouse pointer in the middle of a window, where the desktop allows it.
void CenterCursor(const QWidget* window);

}  // namespace bx
