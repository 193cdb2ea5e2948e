#include "invoicing/windows/Prompts.h"

#include "bookkeeping/rules/Staging.h"
#include "invoicing/rules/Runs.h"
#include "platform/Locale.h"
#include "platform/widgets/Messages.h"

namespace bx {

PrintedNr GetNextInvoiceNumber(QWidget* parent, Database& db) {
    if (const auto next = nextInvoiceNumber(db)) return *next;
    for (;;) {
        const auto answer = askText(parent,
                                    "U heeft nu de mogelijkheid om het eerste factuurnummer te kiezen, u kunt hiervoor "
                                    "een willekeurig getal nemen (1 of groter)",
                                    "Eerste Factuurnummer", "1");
        const PrintedNr first = firstInvoiceNumber(answer.value_or(""));
        if (confirm(parent, QString("Wilt u factuurnummer: %1 gebruiken als eerste nummer?").arg(first), "Invoer "))
            return first;
    }
}

std::optional<Journal> salesJournal(QWidget* parent, Database& db) {
    std::optional<Journal> journal = GetJournal(db, DagboekType::Sales);
    if (!journal) {
        warn(parent,
             "Er bestaat geen (courant) dagboek voor verkopen. Maak deze aan in de stamgegevens met type 'V' en de "
             "grootboekrekening Debiteuren",
             "Fout bij verwerken");
    }
    return journal;
}

QDate openInvoiceDate(QWidget* parent, const Context& context, QDate date) {
    const QDate open = context.firstOpenDay(date);
    if (open != date) {
        warn(parent,
             "Deze datum ligt in de afgesloten periode, u kunt geen facturen meer genereren in deze periode\n\n"
             "De eerstmogelijke datum wordt nu gekozen",
             "Genereren en afdrukken");
    }
    return open;
}

void warnOfStagedBookings(QWidget* parent, Database& db, const QString& consequence) {
    if (!HasStagedLines(db)) return;
    warn(parent,
         "Let op: er staan nog boekingen klaar om verwerkt te worden in het scherm 'Inboeken'\n\n" + consequence);
}

void reportUnbalanced(QWidget* parent, const UnbalancedInvoices& unbalanced) {
    for (const auto& [invoice, difference] : unbalanced) {
        tell(parent,
             "Verschil is te groot in de balans: " + formatNumber(difference) + " bij factuurnummer " +
                 QString::number(invoice) +
                 "\nGeef dit door aan uw leverancier\n"
                 "LET OP: ook als het verschil erg klein is, kunt u geen jaar afsluiten! U kunt nu wel gewoon "
                 "doorwerken",
             "Grootboek uit balans", Icon::Critical);
    }
}

}  // namespace bx
