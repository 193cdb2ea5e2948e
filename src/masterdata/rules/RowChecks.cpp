#include "masterdata/rules/RowChecks.h"

#include "masterdata/rules/References.h"
#include "platform/Text.h"

namespace bx {
namespace {

using Verdict = std::optional<Refusal>;

constexpr char ChooseAnotherDefault[] = "\n\nGeef eventueel een ander item de standaardwaarde en probeer het nog eens";

void requireValues(const Screen& screen, const Row& row) {
    for (const ScreenField& field : screen.fields) {
        const Value& value = row[field.column];
        const bool isNumber = field.kind == FieldKind::Number;
        if ((isNumber || field.column == screen.keyColumn()) && isBlank(value.toString())) {
            throw InputError(
                "De ingevoerde gegevens kunnen nog niet opgeslagen worden omdat een veld is leeggelaten terwijl "
                "dit wel gevuld moet zijn. het veld in kwestie wordt in onderstaande foutmelding aangegeven: "
                "\n\nHet veld '" +
                field.caption + "' is leeg");
        }
        if (isNumber && field.whole && !value.toDecimal().isWhole()) {
            throw InputError("Vul in het veld '" + field.caption + "' een geheel getal in");
        }
    }
}

bool hasOneUserLeft(Database& db) {
    return db.scalar("SELECT count(*) FROM Lkp_Users WHERE courant").toInt() <= 1;
}

QString buttonCaption(const Screen& screen, const QString& column) {
    return screen.field(column).button.value_or(SelectionButton()).caption;
}

/// The column must name a current account; `purpose` says in the message what it is for.
Verdict checkChosenAccount(Database& db, const Screen& screen, const Row& row, const QString& column,
                           const QString& purpose = {}) {
    if (db.exists("SELECT 1 FROM Tbl_Rekeningschema WHERE RekeningNummer = ? AND Courant AND RekeningNummer > 0",
                  row[column])) {
        return {};
    }
    return Refusal{"U heeft een niet bestaand of niet actueel rekeningnummer gekozen" + purpose + ". Kies de knop " +
                   buttonCaption(screen, column) + " om een rekening te selecteren"};
}

Verdict checkUser(Database& db, const Screen& screen, const Row& user) {
    if (screen.isCurrent(user) || !hasOneUserLeft(db)) return {};
    return Refusal{"U kunt niet alle gebruikers op Niet Courant zetten daar u anders niet meer in kunt loggen!",
                   Refusal::Input::Dropped};
}

Verdict checkProduct(Database& db, const Row& product) {
    if (!db.exists("SELECT 1 FROM Tbl_BTW WHERE Courant AND Soort = ?", product["fpBTWcode"])) {
        return Refusal{
            "U heeft een niet bestaande of niet courante BTW code gebruikt. Kies de knop BTW om de jusite te kiezen"};
    }
    if (!db.exists("SELECT 1 FROM Tbl_FinProductGroep WHERE fpgCourant AND fpgCode = ?", product["fpProductgroep"])) {
        return Refusal{
            "U heeft een niet bestaande of niet courante productgroep gebruikt. Kies de knop PRODUCTGROEP om "
            "de jusite te kiezen"};
    }
    return {};
}

Verdict checkAccount(Database& db, const Screen& screen, const RowChange& change) {
    // 0 stands for "no account" everywhere: renumbering an account 0 would give all those an account.
    if (change.typed[0].toInt() <= 0) return Refusal{"Vul een rekeningnummer boven 0 in"};
    if (screen.isCurrent(change.typed)) return {};

    constexpr std::pair<const char*, const char*> Uses[] = {
        {"de BTW codering", "SELECT 1 FROM Tbl_BTW WHERE Courant AND ? IN (btwGrootboekTeBet, btwGrootboekTeVorderen)"},
        {"een productgroep",
         "SELECT 1 FROM Tbl_FinProductGroep WHERE fpgCourant AND ? IN (fpgOmzetRekening, fpgInkoopRekening)"},
        {"een dagboek", "SELECT 1 FROM Tbl_FinDagboek WHERE Courant AND fdgrootboekrekening = ?"},
    };
    for (const auto& [user, sql] : Uses) {
        if (!db.exists(sql, change.knownKey())) continue;
        return Refusal{QString("U heeft deze rekening nog in gebruik bij %1. U kunt deze rekening derhalve niet op "
                               "'niet courant' zetten")
                           .arg(user),
                       Refusal::Input::CurrentAgain};
    }
    return {};
}

Verdict checkVatCode(Database& db, const Screen& screen, const Row& code) {
    const auto isZero = [&](const char* column) { return code[column].toDecimal().isZero(); };
    if (isZero("Percentage") && isZero("btwGrootboekTeBet") && isZero("btwGrootboekTeVorderen")) return {};
    if (Verdict refusal = checkChosenAccount(db, screen, code, "btwGrootboekTeBet", " voor de 'BTW Te betalen'")) {
        return refusal;
    }
    return checkChosenAccount(db, screen, code, "btwGrootboekTeVorderen", " voor de 'BTW Te vorderen'");
}

Verdict checkJournal(Database& db, const Screen& screen, const RowChange& change, const Notify& warn) {
    const QString type = change.typed["fdType"].toString();
    if (sameText(type, u"M")) {
        if (change.typed["fdgrootboekrekening"].toInt() == 0) return {};
        return Refusal{"Vul bij een memoriaalboek de rekening '0' in (niet zichtbaar onder de knop " +
                       buttonCaption(screen, "fdgrootboekrekening") + ")"};
    }
    if (sameText(type, u"V") || sameText(type, u"I")) {
        const Value first = db.scalar("SELECT min(fdDagboekNr) FROM Tbl_FinDagboek WHERE fdType = ? AND Courant", type);
        if (!first.isNull() && !sameKey(first, change.knownKey())) {
            warn("U heeft een tweede in-of verkoopboek aangemaakt, deze versie van Brelafonix gebruikt er slechts één. "
                 "U kunt er wel één op niet-courant zetten");
        }
    }
    return checkChosenAccount(db, screen, change.typed, "fdgrootboekrekening");
}

Verdict checkProductGroup(Database& db, const Screen& screen, const RowChange& change) {
    const Row& group = change.typed;
    if (Verdict refusal = checkChosenAccount(db, screen, group, "fpgOmzetRekening", " voor de verkoop")) return refusal;
    if (Verdict refusal = checkChosenAccount(db, screen, group, "fpgInkoopRekening", " voor de inkoop")) return refusal;
    if (screen.isCurrent(group) ||
        !db.exists("SELECT 1 FROM Tbl_FinProducten WHERE fpProductgroep = ?", change.knownKey())) {
        return {};
    }
    return Refusal{"U dient deze productgroep courant te houden omdat deze wordt gebruikt in één of meerdere producten",
                   Refusal::Input::CurrentAgain};
}

QString reasonsToKeep(Context& context, const Screen& screen, const Row& row) {
    if (screen.isDefault(row)) return QString("U kunt een standaardwaarde niet verwijderen!") + ChooseAnotherDefault;
    if (screen.item == ScreenItem::Users && hasOneUserLeft(context.gcnMain)) {
        return "U dient minstens één (courante) gebruiker te behouden, deze gebruiker kunt u derhalve niet "
               "verwijderen!";
    }
    const QStringList reasons = References(context, screen.table).refusals(row[0]);
    // Where there can be several reasons they form a list, which an empty line closes.
    using enum ScreenItem;
    const bool listed = !reasons.isEmpty() && QList{Branches, Accounts, VatCodes}.contains(screen.item);
    return reasons.join('\n') + (listed ? "\n" : "");
}

}  // namespace

Verdict checkRow(Database& db, const Screen& screen, const RowChange& change, const Notify& warn) {
    if (screen.isDefault(change.typed) && !screen.isCurrent(change.typed)) {
        return Refusal{QString("U kunt een standaardwaarde niet op niet-courant zetten!") + ChooseAnotherDefault,
                       Refusal::Input::CurrentAgain, "Stamgegevens"};
    }
    requireValues(screen, change.typed);
    switch (screen.item) {
        case ScreenItem::Users: return checkUser(db, screen, change.typed);
        case ScreenItem::Products: return checkProduct(db, change.typed);
        case ScreenItem::Accounts: return checkAccount(db, screen, change);
        case ScreenItem::VatCodes: return checkVatCode(db, screen, change.typed);
        case ScreenItem::Journals: return checkJournal(db, screen, change, warn);
        case ScreenItem::ProductGroups: return checkProductGroup(db, screen, change);
        default: return {};
    }
}

QString deleteRefusal(Context& context, const Screen& screen, const Row& row) {
    const QString reasons = reasonsToKeep(context, screen, row);
    if (reasons.isEmpty()) return {};
    return reasons + "\nOm dit item inactief te maken, zet het vinkje bij 'Courant' uit (kan niet in alle gevallen)";
}

}  // namespace bx
