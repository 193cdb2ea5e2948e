#include "bookkeeping/windows/CheckLedgerBalance.h"

#include "bookkeeping/rules/BalanceCheck.h"
#include "platform/Files.h"
#include "platform/widgets/Kit.h"

#include <QFile>

namespace bx {
namespace {

const QString Title = "Fout in balans grootboek";
const QString WillRepair =
    "\n\nBrelafonix gaat dit probleem nu proberen op te lossen, de resultaten worden weergegeven ";
const QString InNewLog = "in een logfile. De plaats en naam van dit logfile wordt u in de volgende stap gevraagd.";
const QString InSameLog = "in de logfile. ";

/// One run of the four checks.
class LedgerCheck {
public:
    LedgerCheck(Context& context, QWidget* parent) : context_(context), parent_(parent) {}

    void run() {
        checkEntries();
        checkMemorials();
        checkYears();
        const bool foundImbalance = hasLog();
        checkAccounts();
        if (foundImbalance) return summarize();
        if (!unknownAccounts_) return tell(parent_, "Er zijn geen fouten geconstateerd in het grootboek");
        tell(parent_,
             "Er staan nog één of meer onbekende rekeningen in het grootboek, dit kunt u oplossen met de functie "
             "Financieel/Aanpassen boekingen (Shift F5). U vindt de details in de logfile: \n\n" +
                 logFile_,
             {}, Icon::Critical);
    }

private:
    template <typename Search>
    auto find(Search search) {
        const BusyCursor busy;
        return search(context_.gcnMain);
    }

    bool hasLog() const { return !logFile_.isEmpty(); }

    /// "Let op: er zijn ook 3 boekings regel(s) "
    QString faultyLines(qsizetype count) const {
        return QString("Let op: er zijn %1%2 boekings regel(s) ").arg(hasLog() ? "ook " : "").arg(count);
    }

    void checkEntries() { entriesFailed_ = !repair(find(unbalancedEntries), "dagboeken"); }
    void checkMemorials() { memorialsFailed_ = !repair(find(unbalancedMemorials), "memoriaalboeken"); }

    bool repair(const std::vector<UnbalancedBooking>& bookings, const QString& books) {
        if (bookings.empty()) return true;
        announce(faultyLines(std::ssize(bookings)) + "uit balans in een van de " + books + ". " +
                 (hasLog() ? WillRepair + InSameLog : "Dit kan gebeuren bij afrondingen. " + WillRepair + InNewLog));
        bool repaired = true;
        for (const UnbalancedBooking& booking : bookings) {
            QStringList texts;
            repaired &= RepairEntryBalance(context_.gcnMain, booking, texts);
            log(texts);
        }
        return repaired;
    }

    void checkYears() {
        const QStringList years = find(unbalancedYears);
        yearsUnbalanced_ = !years.isEmpty();
        if (!yearsUnbalanced_) return;
        if (hasLog()) {
            announce("Let op: na de updates is het grootboek nog steeds uit balans over de jaren heen. In het logfile "
                     "wordt dit weergegeven");
        } else {
            announce(
                QString("Let op: er zijn verschillen in %1 boekings jaren gevonden. Dit kan gebeuren bij "
                        "afrondingen of bij memoriaalboekingen over de jaren heen. \n\nBrelafonix kan dit probleem "
                        "niet automatisch oplossen, u wordt hierna gevraagd om een zogenaamd logfile te bewaren, "
                        "deze dient u op te sturen naar uw leverancier.")
                    .arg(years.size()));
        }
        log(QStringList("\nEr zijn fouten gevonden in het totaal van de balans, deze ligt hoogstwaarschijnlijk aan het "
                        "memoriaalboek\n") +
            years);
    }

    void checkAccounts() {
        const QStringList lines = find(linesOnUnknownAccounts);
        unknownAccounts_ = !lines.isEmpty();
        if (!unknownAccounts_) return;
        announce(faultyLines(lines.size()) +
                     "met een onbekend rekeningnummer \n\nU dient dit zelf op te lossen mbv de functie "
                     "'Financieel/Boeking aanpassen' (Shift F5). De betreffende boekingen met dagboek en "
                     "referentienummers worden weergegeven " +
                     (hasLog() ? InSameLog : InNewLog),
                 hasLog() ? "Fout in rekeningnummers grootboek" : Title);
        log(QStringList{LogRule,
                        "\nU dient de volgende boekingen aan te passen via het menu 'Financieel/aanpassen boekingen'. "
                        "U dient dit per dagboek te doen. U kunt eenvoudig het referentienummer opzoeken, op de regel "
                        "klikken en dan de onbekende rekening vervangen door een bekende"} +
            lines);
    }

    void summarize() {
        const QString accounts = unknownAccounts_
                                     ? "U heeft één of meerdere onbekende rekeningen staan in uw grootboek. Deze dient "
                                       "u op te lossen via menu Financieel/Aanpassen boekingen (Shft F5)\n\n"
                                     : "";
        if (!entriesFailed_ && !memorialsFailed_ && !yearsUnbalanced_) {
            tell(parent_,
                 accounts +
                     "De update van het grotboek is goed verlopen, het grootboek is weer in balans. U vindt de update "
                     "gegevens in het logfile: \n\n" +
                     logFile_ + "\n\nMocht deze check vaak gebeuren, neem dan contact op met de leverancier",
                 "Balans OK", Icon::Information);
            return;
        }
        tell(parent_,
             accounts +
                 "De update is voor één of meer journaalposten niet goed verlopen. Check het logfile en stuur deze op "
                 "naar uw leverancier: \n\n" +
                 logFile_ +
                 "\n\nU kunt wel blijven werken met Brelafonix maar zult deze mededeling krijgen bij het uitvoeren van "
                 "deze functie. Het jaar afsluiten kunt u niet doen totdat dit verholpen is",
             "Fout bij balans", Icon::Critical);
        if (!memorialsFailed_ || yearsUnbalanced_) return;
        tell(parent_,
             "De fout die in het memoriaalboek is gevonden bestaat er uit dat er over verschillende boekingsdatums is "
             "geboekt. Het grootboek is echter in balans, het is derhalve geen blokkerende fout. \n\nU kunt dit zelf "
             "verhelpen door in de functie 'Financieel/Boekingen aanpassen' de betreffende journaalposten te "
             "selecteren en dan één datum te kiezen\nZie ook het logfile",
             {}, Icon::Information);
        log({"Grootboek over de jaren in balans, fout in memoriaal is probleem door meerdere boekingsdatums",
             "U kunt dit eenvoudig zelf verhelpen: Ga naar de functie 'Financieel/Boekingen aanpassen', kies het "
             "memoriaal dagboek waar de fout in zit, selecteer alle boekingen die hierbovenz ijn weergegeven en kies "
             "dan één datum"});
    }

    /// The first finding also asks for the log file.
    void announce(const QString& finding, const QString& title = Title) {
        warn(parent_, finding, title);
        if (hasLog()) return;
        logFile_ = GetBalanceLogFileName();
        if (QFile::exists(logFile_) && !QFile::remove(logFile_)) reportLogInUse();
    }

    QString GetBalanceLogFileName() {
        const QString setFolder = context_.ReadIni("Defaults", "DataDirectory", {});
        while (true) {
            QString chosen = SaveFileDialog(parent_, "Bewaren log file", "Tekst bestanden (*.txt);;Alle bestanden (*)",
                                            setFolder.isEmpty() ? context_.gstrDataDir : setFolder,
                                            "BalansLog_" + context_.today().toString(Qt::ISODate) + ".txt", "txt");
            if (!chosen.isEmpty()) return chosen;
            tell(parent_, "U moet het logfile bewaren! Kies een plaats voor het bestand");
        }
    }

    void log(const QStringList& texts) {
        try {
            context_.WriteLog(withCrLf(texts.join(u'\n')), logFile_);
        } catch (const FileError& error) {
            if (error.cause() != FileError::Cause::NoAccess) throw;
            reportLogInUse();
        }
    }

    void reportLogInUse() {
        tell(parent_, "U heeft het bestand " + logFile_ +
                          " geopend, er kan dan niet naar dit bestand worden geëxporteerd. Sluit het bestand en "
                          "probeer opnieuw");
    }

    Context& context_;
    QWidget* parent_;
    QString logFile_;
    bool entriesFailed_ = false;
    bool memorialsFailed_ = false;
    bool yearsUnbalanced_ = false;
    bool unknownAccounts_ = false;
};

}  // namespace

void CheckLedgerBalance(Context& context, QWidget* parent) {
    LedgerCheck(context, parent).run();
}

}  // namespace bx
