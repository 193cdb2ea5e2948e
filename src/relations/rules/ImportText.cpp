#include "relations/rules/ImportText.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "relations/rules/Cards.h"

#include <QDir>
#include <QLocale>

namespace bx {
namespace {

constexpr char Section[] = "Import";
constexpr char NoTargets[] = "0;0";
constexpr int SkipTarget = 0;
constexpr int BirthDateTarget = ImportFieldCount + 1;

QString readDelimiter(const Context& context, const QString& key, const QString& fallback) {
    const QString delimiter = unmarkedDelimiter(context.ReadIni(Section, key, markedDelimiter(fallback)));
    return delimiter.isEmpty() ? fallback : delimiter;
}

QString numberKindKey(size_t index) {
    return QString("Communication%1").arg(index);
}

std::optional<int> salutationCodeOf(Database& db, const QString& salutation) {
    const Value code =
        db.scalar("SELECT Aanspreekcode FROM lkp_Aanspreek WHERE Aanspreek = ? COLLATE NAMES ORDER BY Aanspreekcode",
                  salutation.trimmed());
    return code.isNull() ? std::nullopt : std::optional(code.toInt());
}

/// False when the date has more parts than a day, a month and a year.
bool takeBirthDate(ImportedCard& card, QStringList parts) {
    for (const ImportField field : {ImportField::BirthDay, ImportField::BirthMonth, ImportField::BirthYear}) {
        if (!parts.isEmpty()) card[field] = parts.takeFirst();
    }
    return parts.isEmpty();
}

QString birthDateProblem(const ImportedCard& card) {
    const QString& day = card[ImportField::BirthDay];
    const QString& month = card[ImportField::BirthMonth];
    const QString& year = card[ImportField::BirthYear];
    if (day.isEmpty() || month.isEmpty() || year.isEmpty() || isExistingDate(day, month, year)) return {};
    return QString("De geboortedatum %1 / %2 / %3 is geen geldige datum").arg(day, month, year);
}

void takeField(Database& db, ParsedImport& parsed, ImportField field, const ImportLine& line, bool includeLabel) {
    QString& text = parsed.card[field];
    if (field == ImportField::Information) {
        text += (includeLabel ? line.label + ": " : QString()) + *line.value + CrLf;
        return;
    }
    text = *line.value;
    if (field == ImportField::Salutation) {
        parsed.card.salutationCode = salutationCodeOf(db, text);
        parsed.salutationUnknown = !parsed.card.salutationCode;
    }
}

}  // namespace

bool ImportedCard::isFirm() const {
    return !isBlank((*this)[ImportField::Firm]);
}

QString ImportedCard::columnOf(ImportField field) const {
    const auto personal = [this](const QString& column) { return isFirm() ? column + "rel" : column; };
    switch (field) {
        using enum ImportField;
        case Firm: return isFirm() ? "ACHTERNAAM" : "";
        case FirstName: return personal("VOORNAAM");
        case Infix: return personal("VOEG");
        case Surname: return personal("ACHTERNAAM");
        case Salutation: return personal("Aanspreekcode");
        case Initials: return personal("initiaal");
        case Street: return "ADRES";
        case Postcode: return "POSTCODE";
        case Town: return "PLAATS";
        case Country: return "LAND";
        case Information: return "Informatie";
        case BirthDay: return personal("GebDag");
        case BirthMonth: return personal("GebMnd");
        case BirthYear: return personal("GebJr");
        default: return {};
    }
}

QStringList importTargetNames() {
    return QString("<niet kopiëren>;Firma;Voornaam;Tussenvoegsel;Achternaam;Aanhef;Initialen;Straat + nr;Postcode;"
                   "Plaats;Land;e-mail;Telefoon;GSM;Overige Informatie;Geboortedag;Geboortemaand;Geboortejaar;"
                   "Geboortedatum DD/MM/JJJJ")
        .split(u';');
}

std::optional<QString> ImportDefinition::numberKindOf(ImportField field) const {
    if (field < ImportField::Email || field > ImportField::Mobile) return std::nullopt;
    return numberKinds.at(static_cast<size_t>(field) - static_cast<size_t>(ImportField::Email));
}

ImportDefinition readImportDefinition(const Context& context) {
    const QString targets = context.ReadIni(Section, "Importstring", NoTargets);
    ImportDefinition definition{
        .targets = targets == NoTargets || targets.isEmpty() ? QStringList() : targets.split(u';'),
        .valueDelimiter = readDelimiter(context, "Delimiter0", ": "),
        .dateDelimiter = readDelimiter(context, "Delimiter1", "/"),
        .includeLabels = context.ReadIniFlag(Section, "IncludeField", "0"),
        .stayInEditMode = context.ReadIniFlag(Section, "ProgControl0", "1"),
        .moveFile = context.ReadIniFlag(Section, "ProgControl1", "1")};
    for (size_t index = 0; index < definition.numberKinds.size(); ++index) {
        definition.numberKinds[index] = context.ReadIni(Section, numberKindKey(index), "");
    }
    return definition;
}

void writeImportDefinition(const Context& context, const ImportDefinition& definition) {
    context.WriteIni(Section, "Importstring", definition.targets.isEmpty() ? NoTargets : definition.targets.join(u';'));
    context.WriteIni(Section, "IncludeField", QString::number(definition.includeLabels));
    context.WriteIni(Section, "Delimiter0", markedDelimiter(definition.valueDelimiter));
    context.WriteIni(Section, "Delimiter1", markedDelimiter(definition.dateDelimiter));
    for (size_t index = 0; index < definition.numberKinds.size(); ++index) {
        context.WriteIni(Section, numberKindKey(index), definition.numberKinds[index]);
    }
    context.WriteIni(Section, "ProgControl0", QString::number(definition.stayInEditMode));
    context.WriteIni(Section, "ProgControl1", QString::number(definition.moveFile));
}

QString markedDelimiter(const QString& delimiter) {
    return ">" + delimiter + "<";
}

QString unmarkedDelimiter(QString marked) {
    if (marked.endsWith(u'<')) marked.chop(1);
    return marked.startsWith(u'>') ? marked.sliced(1) : marked;
}

std::vector<ImportLine> importLines(QStringView text, const QString& delimiter, qsizetype limit) {
    std::vector<ImportLine> lines;
    // A line ends at a carriage return, a line feed or both.
    for (qsizetype start = 0, end = 0; start < text.size() && std::ssize(lines) < limit; start = end + 1) {
        end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r') ++end;
        if (end == start) continue;
        const QStringList pieces = text.sliced(start, end - start).toString().split(delimiter);
        lines.push_back({pieces[0], pieces.size() > 1 ? std::optional(pieces[1]) : std::nullopt});
    }
    return lines;
}

ParsedImport parseImport(Database& db, const QString& text, const ImportDefinition& definition) {
    ParsedImport parsed;
    QStringList targets = definition.targets;
    for (const ImportLine& line : importLines(text, definition.valueDelimiter, targets.size())) {
        if (targets.isEmpty() || !parsed.problem.isEmpty()) break;
        bool isNumber = false;
        const int target = targets.takeFirst().toInt(&isNumber);
        if (!isNumber || target < SkipTarget || target > BirthDateTarget) {
            parsed.problem = "De bestandsdefinitie noemt geen geldig doelveld voor de regel '" + line.label + "'";
        } else if (target == SkipTarget || !line.value) {
            continue;
        } else if (target != BirthDateTarget) {
            takeField(db, parsed, static_cast<ImportField>(target - 1), line, definition.includeLabels);
        } else if (!takeBirthDate(parsed.card, line.value->split(definition.dateDelimiter))) {
            parsed.problem = "De geboortedatum '" + *line.value + "' heeft meer dan drie delen";
        }
    }
    for (QString& value : parsed.card.texts) {
        if (isBlank(value)) value.clear();
    }
    if (parsed.problem.isEmpty()) parsed.problem = birthDateProblem(parsed.card);
    return parsed;
}

QString readImportFile(const QString& path) {
    if (const qint64 size = QFileInfo(path).size(); size > MaxImportFileSize) {
        throw InputError(QString("Het bestand %1 is met %2 te groot om in te lezen. De gegevens van één persoon of "
                                 "firma beslaan maar enkele regels: kies het tekstbestand met die gegevens")
                             .arg(QDir::toNativeSeparators(path),
                                  QLocale().formattedDataSize(size, 1, QLocale::DataSizeTraditionalFormat)));
    }
    QString text = decodeText(readFile(path));
    // No text holds a null character; UTF-16 without its byte-order mark holds one in every other place.
    if (text.contains(QChar(u'\0'))) {
        throw InputError("Het bestand " + QDir::toNativeSeparators(path) +
                         " kan niet worden gelezen: het bevat geen tekst, of tekst in een onbekende codering");
    }
    return text;
}

void writeImportWorkFile(const Context& context, const QString& text) {
    writeFile(pathIn(context.gstrDataDir, "Inlees.txt"), (withCrLf(text) + CrLf).toUtf8());
}

void moveToProcessed(const QString& file) {
    if (!QFile::exists(file)) return;
    const QString folder = pathIn(FolderOf(file), "Verwerkt");
    MakePath(folder);
    const QString target = pathIn(folder, LastComponent(file));
    const QString failure = "Het bestand " + QDir::toNativeSeparators(file) + " is niet verplaatst";
    if (QFile::exists(target)) throw Error(failure + ": de map Verwerkt bevat al een bestand met deze naam");
    if (QFile source(file); !source.rename(target)) throw Error(failure + ": " + source.errorString());
}

}  // namespace bx
