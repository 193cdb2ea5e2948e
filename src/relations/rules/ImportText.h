#pragma once

#include "core/Context.h"

#include <array>
#include <limits>

// A text that describes one person or firm, as lines of a label, a delimiter and a value. The position of a line, not
// its label, decides which field it fills.
namespace bx {

enum class ImportField {
    Firm,
    FirstName,
    Infix,
    Surname,
    Salutation,
    Initials,
    Street,
    Postcode,
    Town,
    Country,
    Email,
    Phone,
    Mobile,
    Information,
    BirthDay,
    BirthMonth,
    BirthYear,
};
inline constexpr int ImportFieldCount = static_cast<int>(ImportField::BirthYear) + 1;

/// The values that are on their way to a card.
struct ImportedCard {
    std::array<QString, ImportFieldCount> texts;
    std::optional<int> salutationCode;

    QString& operator[](ImportField field) { return texts.at(static_cast<size_t>(field)); }
    const QString& operator[](ImportField field) const { return texts.at(static_cast<size_t>(field)); }
    /// A firm takes the card's surname, and its contact becomes the card's related person. A firm name that shows
    /// nothing is none.
    bool isFirm() const;
    /// The column of Tbl_ADRES that the field goes to; empty when it has none.
    QString columnOf(ImportField field) const;
};

/// The names of what a line can go to, by target number: nothing, each ImportField, and a whole date of birth.
QStringList importTargetNames();

struct ImportDefinition {
    QStringList targets;  ///< a target number for each line; empty while the definition has not been set
    QString valueDelimiter;
    QString dateDelimiter;
    std::array<QString, 3> numberKinds;  ///< for the e-mail address, the phone number and the mobile number
    bool includeLabels = false;          ///< in the extra information
    bool stayInEditMode = true;
    bool moveFile = true;

    /// Nothing for a field that is no number.
    std::optional<QString> numberKindOf(ImportField field) const;
};

ImportDefinition readImportDefinition(const Context& context);
void writeImportDefinition(const Context& context, const ImportDefinition& definition);
/// A delimiter between ">" and "<", which keep its blanks visible and in the settings file.
QString markedDelimiter(const QString& delimiter);
/// The markers are optional.
QString unmarkedDelimiter(QString marked);

struct ImportLine {
    QString label;
    std::optional<QString> value;  ///< up to a second delimiter; nothing when the line has none at all
};
/// The lines that are not empty, up to `limit` of them; the rest of the text is not looked at.
std::vector<ImportLine> importLines(QStringView text, const QString& delimiter,
                                    qsizetype limit = std::numeric_limits<qsizetype>::max());

struct ParsedImport {
    ImportedCard card;
    bool salutationUnknown = false;
    QString problem;  ///< why the text was not read to its end
};
ParsedImport parseImport(Database& db, const QString& text, const ImportDefinition& definition);

/// The data of one person or firm fill a few lines; a file this large is something else.
inline constexpr qint64 MaxImportFileSize = 1 << 20;
/// The text of a file to import. Refuses one that is too large before it is read, and one that holds no text.
QString readImportFile(const QString& path);

/// Keeps the text in Inlees.txt, in the data directory.
void writeImportWorkFile(const Context& context, const QString& text);
/// Moves the file, if it is still there, to the folder "Verwerkt" beside it. Throws rather than overwrite one.
void moveToProcessed(const QString& file);

}  // namespace bx
