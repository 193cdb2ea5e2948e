#pragma once

#include "core/Context.h"
#include "relations/windows/CardFields.h"

#include <limits>

namespace bx {

/// The two people that a card has room for.
enum class Person { Main, Related };

/// One line of the address card: the name, title and date of birth of a person.
class PersonPanel : public QWidget {
    Q_OBJECT

public:
    PersonPanel(Context& context, CardFields& fields, Person person);

    void focusFirstName() { firstName_->setFocus(Qt::TabFocusReason); }
    /// Initials that are there already stay.
    void fillInitials();

signals:
    void firstNameLeft();
    void impossibleDate(const QString& text);

private:
    QLayout* birthDate(Person person);
    void checkDatePart(QLineEdit* box, int maximum, const QString& complaint);
    void checkDate();

    CardFields& fields_;
    QLineEdit* firstName_;
    QLineEdit* initials_;
    qsizetype initialsLength_ = std::numeric_limits<qsizetype>::max();
    QLineEdit* day_;
    QLineEdit* month_;
    QLineEdit* year_;
};

}  // namespace bx
