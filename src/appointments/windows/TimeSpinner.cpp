#include "appointments/windows/TimeSpinner.h"

#include "platform/widgets/Kit.h"

#include <QRegularExpression>

namespace bx {

TimeSpinner::TimeSpinner(Part part) : part_(part) {
    static constexpr std::array ToolTips{"Pas de uren aan", "Pas de minuten aan (stappen van 15 min.)",
                                         "Pas de duur aan (stappen van 15 min.)"};
    setObjectName(element("TxtStarttijd", static_cast<int>(part)));
    setToolTip(ToolTips.at(static_cast<int>(part)));
    setAlignment(Qt::AlignRight);
    narrow(this, part == Part::Duration ? 7 : 5);
    selectOnClick(this);
    if (part != Part::Duration) onLeave(this, [this] { setValue(value()); });
    on(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
        if (typed.isEmpty() || overflows(value())) {
            lineEdit()->setText(typed.isEmpty() ? "0" : "00");
            selectAll();
        }
        emit edited();
    });
}

int TimeSpinner::limit() const {
    return part_ == Part::Hours ? 24 : part_ == Part::Minutes ? 60 : 24 * 60;
}

void TimeSpinner::setValue(int value) {
    lineEdit()->setText(QString::asprintf("%02d", overflows(value) ? 0 : std::clamp(value, 0, limit())));
}

void TimeSpinner::stepBy(int steps) {
    setValue(value() + steps * (part_ == Part::Hours ? 1 : 15));
    selectAll();
    emit edited();
}

QValidator::State TimeSpinner::validate(QString& input, int&) const {
    static const QRegularExpression number("^-?[0-9]{0,6}$");
    const bool allowed = number.match(input).hasMatch() && (part_ == Part::Duration || !input.startsWith(u'-'));
    return allowed ? QValidator::Acceptable : QValidator::Invalid;
}

}  // namespace bx
