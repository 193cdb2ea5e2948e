#include "bookkeeping/windows/YearClosingJob.h"

#include "bookkeeping/rules/Closings.h"
#include "bookkeeping/rules/Ledger.h"
#include "core/rules/BackupSettings.h"

namespace bx {
namespace {

constexpr char Section[] = "Afsluiting";
constexpr char EquitySetting[] = "EVrekening";
constexpr char JournalSetting[] = "AfsluitDagboek";
constexpr int SmallAttention = 14;

}  // namespace

PeriodJob::Outcome YearClosingJob::runStep(int step) {
    switch (step) {
        case 1: advise(); break;
        case 2: showFigures(); break;
        case 3:
            // Typed text that is no entry leaves a list without one.
            if (page_.equity->key().isNull() || page_.journal->key().isNull()) {
                warn(&page_, "Kies de rekening voor het eigen vermogen en het memoriaal dagboek uit de lijst");
                return Outcome::PreviousStep;
            }
            showOpeningBalance();
            break;
        case 4: return closeYear();
        default: return Outcome::Finished;
    }
    return Outcome::Shown;
}

void YearClosingJob::advise() {
    const QDate never(2000, 1, 1);
    year_ = oldestLedgerYear(context_.gcnMain);
    page_.say("Afsluiten van het jaar: " + yearText() + "\nEinddatum: " + formatDate(year_.end()) +
              "\nBegindatum nieuwe periode: " + formatDate(year_.nextStart()));
    page_.sayMore(
        "Zorg er voor dat uw balansrekeningen zijn bijgewerkt (zoals b.v. het overboeken van het Saldo Prive naar het "
        "Eigen Vermogen). Winst of verlies wordt straks automatisch doorgeboekt naar u eigen vermogen via een "
        "memoriaalboeking. Het is aan te raden een apart dagboek te hebben voor de jaarafsluiting\nWij raden aan het "
        "rapport 'kolommenbalans' af te drukken. Indien u dit nog niet gedaan heeft, dient u deze afsluiting te "
        "stoppen en naar het rapport menu te gaan.\n\nWij raden u ten strengste aan om een backup te maken voordat u "
        "de jaarafsluiting draait. Bewaar deze backup goed (bijvoorbeeld op een CD). \nU heeft voor het laatst een "
        "backup gemaakt op: " +
        formatDate(lastBackup(context_, never).value_or(never), "dd MMMM yyyy") +
        "\n\nDruk op 'Volgende' om verder te gaan met dit jaar af te sluiten");
    page_.drawAttention("Lees Goed!");
    if (hasOpenInvoices(context_.gcnMain, year_)) {
        tell(&page_, "Er staan nog facturen open die niet betaald zijn, deze worden niet gearchiveerd en kunnen nog "
                     "gewoon betaald worden. Het kan echter zijn dat u deze wilt afboeken ten laste van het boekjaar " +
                         yearText() +
                         ". In dat geval dient u de jaarafsluiting af te breken en de facturen af te boeken");
    }
}

void YearClosingJob::showFigures() {
    const YearFigures figures = yearFigures(context_.gcnMain, year_);
    profit_ = figures.profit;
    showAccounts(figures.accounts);
    describeResult();
    offerChoices();
    refuseFaults(figures);
}

void YearClosingJob::describeResult() {
    const QString amount = formatNumber(profit_.abs(), NumberFormat::Currency);
    const auto describe = [&](const QString& result, const QString& choice) {
        page_.say("Hieronder ziet u de resultatenrekening en balans voor het boekjaar " + yearText() + "\n" + result +
                  amount +
                  "\nDe resultaatrekeningen worden bij afsluiten van het jaar via rekening 9999 naar het Eigen "
                  "vermogen geboekt");
        page_.equityCaption->setText(choice);
    };
    if (profit_ > 0) {
        describe("U heeft winst gemaakt: ",
                 "De winst van " + amount + " wordt bij uw eigen vermogen geboekt. Kies de juiste grootboekrekening:");
    } else if (profit_ < 0) {
        describe(
            "U heeft verlies geleden: ",
            "Het verlies van " + amount + " wordt afgeboekt van uw eigen vermogen. Kies de juiste grootboekrekening:");
    } else {
        describe(
            "U heeft geen winst of verlies gemaakt, het resultaat is: ",
            "Ondanks het feit dat er winst noch verlies is gemaakt dient toch de juiste rekening gekozen te worden "
            "voor het doorboeken van het resultaat:");
    }
}

void YearClosingJob::offerChoices() {
    page_.choices->show();
    if (!offer(page_.equity, equityAccounts(context_.gcnMain), EquitySetting)) {
        page_.equity->setPlaceholderText("Geen rekening bekend");
        warn(&page_, "U heeft geen rekening voor het eigen vermogen. Deze rekening dient in de '0' reeks te zitten, "
                     "bijvoorbeeld 0400. Maak deze rekening eerst aan in de stamgegevens");
    }
    if (!offer(page_.journal, currentJournals(context_.gcnMain, {DagboekType::Memorial}), JournalSetting)) {
        page_.journal->setPlaceholderText("Geen memoriaal dagboek bekend");
        warn(&page_, "U heeft geen memoriaal. Dit soort dagboek dient eerst aan te maken in de stamgegevens");
    }
}

// Starts on the choice of last time, or else on the first entry. Without any, the closing cannot go on.
bool YearClosingJob::offer(PickList* list, RowSet rows, const QString& setting) {
    if (rows.isEmpty()) {
        page_.next->setEnabled(false);
        return false;
    }
    const QStringList columns = rows.columns();
    const Value first = rows[0][0];
    const Value stored = context_.ReadIniNumber(Section, setting, first.toString());
    list->setRows(std::move(rows), columns[0], columns[1]);
    list->setKey(list->rows().find(columns[0], stored) ? stored : first);
    return true;
}

void YearClosingJob::refuseFaults(const YearFigures& figures) {
    const bool balanced = figures.imbalance.isZero();
    if (balanced && !figures.unknownAccounts) return;

    QString attention = balanced ? "Onbekende rekeningen!" : "Grootboek niet in balans!";
    QString text = balanced ? "Er zijn onbekende grootboekrekeningen geconstateerd"
                            : "Het grootboek is uit balans, er is een verschil geconstateerd van " +
                                  formatNumber(figures.imbalance);
    text += ". U kunt dit jaar niet afsluiten alvorens dit probleem is opgelost!";
    if (figures.unknownAccounts) {
        if (!balanced) {
            attention += " en er zijn onbekende grootboekrekeningen";
            text += " Er zijn tevens onbekende rekeningnummers aangetroffen";
        }
        text += "\nGEBRUIK DE KNOP [CHECK BALANCE] OM DE FOUT TE ANALYSEREN EN OP TE LOSSEN";
        page_.CmdCheckBalance->show();
    }
    page_.choices->hide();
    page_.drawAttention(attention);
    page_.refuse(text);
}

void YearClosingJob::showOpeningBalance() {
    context_.WriteIni(Section, EquitySetting, page_.equity->key().toString());
    context_.WriteIni(Section, JournalSetting, page_.journal->key().toString());
    showAccounts(openingBalances(context_.gcnMain, chosen()));
    page_.say("Beginbalans per " + formatDate(year_.nextStart()) + ". Het resultaat van " + formatNumber(profit_) +
              " is overgeboekt via rekening 9999 naar het eigen vermogen: " + page_.equity->currentText());
    page_.drawAttention("In de volgende stap wordt het jaar definitief afgesloten", SmallAttention);
}

PeriodJob::Outcome YearClosingJob::closeYear() {
    page_.showList();
    if (!confirm(&page_, "Definitief afsluiten van het jaar " + yearText() + "?")) return Outcome::PreviousStep;
    if (const ArchiveClash clash = archiveClash(); clash != ArchiveClash::None) {
        page_.refuse(QString("Er zijn dubbele waarden geconstateerd tussen de historische gegevens en de actuele "
                             "gegevens %1. Dit duidt op een fout. Neemt u svp contact op met de leverancier, u kunt "
                             "gewoon blijven werken maar de periode wordt niet afgesloten\n")
                         .arg(clash == ArchiveClash::Entries ? "in de dagboeken" : "bij de facturen"));
        return Outcome::Shown;
    }
    const BusyCursor busy;
    CloseYear(context_, chosen());
    page_.back->setEnabled(false);
    page_.reportArchived("Jaar is afgesloten",
                         "Het boekjaar " + yearText() +
                             " is succesvol afgesloten, de afgesloten facturen en boekingen zijn gearchiveerd. ");
    return Outcome::Shown;
}

// The check changes nothing, so neither does its failure.
ArchiveClash YearClosingJob::archiveClash() {
    try {
        return findArchiveClash(context_.gcnMain);
    } catch (const Error& error) {
        throw StepError({}, error, StepError::Books::AsTheyWere);
    }
}

void YearClosingJob::showAccounts(const AccountSaldi& accounts) {
    const QStringList captions{"Rekening",         "Omschrijving", "Soort",        "Resultaat Debet",
                               "Resultaat Credit", "Balans Debet", "Balans Credit"};
    RowSet rows(captions);
    for (const AccountSaldo& account : accounts) {
        const QString number = QString::number(account.account);
        rows.append({number.size() == 3 ? "0" + number : number, account.name, account.kindCode, {}, {}, {}, {}});
        if (!account.saldo || account.kind() == RekeningSoort::Other) continue;
        const QString sheet = account.kind() == RekeningSoort::Result ? "Resultaat" : "Balans";
        rows[rows.size() - 1].set(sheet + (*account.saldo < 0 ? " Credit" : " Debet"), account.saldo->abs());
    }
    Columns columns{{captions[0], captions[0], 87},
                    {.field = captions[1], .caption = captions[1], .width = 233, .stretch = true},
                    {captions[2], captions[2], 67}};
    for (const QString& amount : captions.mid(3)) columns.push_back({amount, amount, 125, NumberFormat::Standard});
    page_.showList(std::move(columns), std::move(rows));
}

}  // namespace bx
