#include "relations/windows/PersonPanel.h"

#include "relations/rules/Cards.h"

namespace bx {
namespace {

QString columnOf(Person person, const QString& column) {
    return person == Person::Main ? column : column + "rel";
}

/// The controls of the related person follow the main person's three in their arrays.
QString elementOf(Person person, const QString& array, int index) {
    return element(array, person == Person::Main ? index : index + 3);
}

bool txtDateField_KeyPress(QLineEdit* box, const QKeyEvent& key) {
    if (typedCharacter(key).isNull()) return false;
    const QChar typed = DateKeyFilter(key.text().front());
    if (typed == u'\r') moveOn(box);
    return !typed.isDigit();
}

}  // namespace

PersonPanel::PersonPanel(Context& context, CardFields& fields, Person person) : fields_(fields) {
    const bool isMain = person == Person::Main;
    const int index = static_cast<int>(person);
    setObjectName(isMain ? "FraNaam" : "FraNaamRel");

    firstName_ = fields.searchable(elementOf(person, "VsblFields", 0), columnOf(person, "VOORNAAM"));
    QLineEdit* infix = fields.searchable(elementOf(person, "VsblFields", 1), columnOf(person, "VOEG"));
    QLineEdit* surname = fields.searchable(elementOf(person, "VsblFields", 2), columnOf(person, "ACHTERNAAM"));
    initials_ = fields.editOnly(fields.text(element("HideFields", index), columnOf(person, "initiaal")));
    if (const int limit = context.gcnMain.maxLength("Tbl_ADRES", columnOf(person, "initiaal")); limit > 0) {
        initialsLength_ = limit;
    }
    PickList* title =
        fields.list(element("DataCombo1", index), columnOf(person, "Aanspreekcode"), salutationCodes(context.gcnMain));
    QLayout* born = birthDate(person);
    onLeave(firstName_, [this] { emit firstNameLeft(); });

    if (isMain) {
        for (QLineEdit* box : {firstName_, infix, surname}) fields.keepWhite(bold(box));
    }
    // Only the main person's line has captions. They take no width, so the two lines stay aligned.
    const auto cell = [&](const QString& name, const QString& caption, Item box) -> Item {
        if (!isMain) return box;
        QLabel* above = label(name, caption);
        above->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        if (name == "HidelBL_0") fields.editOnly(above);
        return captioned(above, box);
    };
    const auto screenText = [&](const char* key, const char* fallback) {
        return context.ReadIni("ClientKaart", key, fallback, AppFile::Screens);
    };
    const int digit = fontMetrics().horizontalAdvance(u'0');
    for (QWidget* box : std::initializer_list<QWidget*>{infix, initials_, title}) box->setFixedWidth(10 * digit);
    title->setFixedHeight(infix->sizeHint().height());
    setLayout(
        row({grow(cell("LblVoornaam", "Voornaam", firstName_), 2), cell("LblVoeg", "Voegsel", infix),
             grow(cell("lblLabels_31", screenText("Achternaam", "Achternaam of Firmanaam"), surname), 3),
             cell("HidelBL_0", "Initiaal", initials_), cell("lblLabels_2", screenText("Aanspreek", "Aanhef"), title),
             cell("LblGeboortedatum", "Geboortedatum", born)}));
    layout()->setContentsMargins({});
}

QLayout* PersonPanel::birthDate(Person person) {
    const auto part = [&](int index, const char* column, const QString& name, int digits) {
        QLineEdit* box =
            narrow(fields_.text(elementOf(person, "txtDateField", index), columnOf(person, column)), digits);
        box->setAlignment(Qt::AlignCenter);
        box->setAccessibleName(name);
        onKey(box, std::bind_front(txtDateField_KeyPress, box));
        return box;
    };
    day_ = part(0, "GebDag", "Geboortedag", 2);
    month_ = part(1, "GebMnd", "Geboortemaand", 2);
    year_ = part(2, "GebJr", "Geboortejaar", 4);
    onLeave(day_, [this] { checkDatePart(day_, 31, "Dag kan niet groter zijn dan 31"); });
    onLeave(month_, [this] { checkDatePart(month_, 12, "Maand kan niet groter zijn dan 12"); });
    onLeave(year_, [this] { checkDate(); });

    QLayout* parts = row({day_, month_, year_});
    parts->setSpacing(2);
    return parts;
}

void PersonPanel::fillInitials() {
    // Cut by whole initials: a cut by the box could end in a blank or between an initial and its full stop.
    if (initials_->text().isEmpty()) initials_->setText(initialsOf(firstName_->text().trimmed(), initialsLength_));
}

void PersonPanel::checkDatePart(QLineEdit* box, int maximum, const QString& complaint) {
    if (!fields_.isEditing() || box->text().toInt() <= maximum) return;
    tell(this, complaint);
    Form::of(box)->returnTo(box);
}

void PersonPanel::checkDate() {
    if (!fields_.isEditing() || year_->text().isEmpty()) return;
    if (isExistingDate(day_->text(), month_->text(), year_->text())) return;
    emit impossibleDate(
        QString("%1 / %2 / %3 is geen geldige datum!").arg(day_->text(), month_->text(), year_->text()));
}

}  // namespace bx
