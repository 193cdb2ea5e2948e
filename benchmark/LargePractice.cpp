#include "LargePractice.h"

#include "bookkeeping/rules/Ledger.h"
#include "invoicing/rules/Invoices.h"

namespace bx::bench {
namespace {

const QStringList FirstNames{"Anna", "Bram", "Carla", "Daan", "Els", "Femke", "Gijs", "Hanna", "Iris", "Joost", "Kees"};
const QStringList Stems{"Aal",  "Berg",  "Dijk", "Groen", "Haver", "Kamp", "Lind",
                        "Mole", "Noord", "Oost", "Riet",  "Veld",  "Zand"};
const QStringList Endings{"ers",  "huis", "man",  "sma",  "stra", "inga", "horst", "hof", "broek",
                          "donk", "veen", "wijk", "laar", "kamp", "dam",  "ink",   "sen"};
const QStringList Streets{"Dorpsstraat", "Kerkweg",   "Molenlaan", "Stationsplein",
                          "Lindenhof",   "Schoolpad", "Havenkade"};
const QStringList Towns{"Zeist", "Utrecht", "Bunnik", "De Bilt", "Driebergen"};

const QString& pick(const QStringList& texts, int number) {
    return texts[number % texts.size()];
}

class Filler {
public:
    Filler(Context& context, int divisor)
        : context_(context),
          cards_(20'000 / divisor),
          appointments_(200'000 / divisor),
          invoices_(100'000 / divisor),
          unpaid_(invoices_ / 50) {}

    void fill() {
        db_.execute("UPDATE ScrGeneral SET DateClosure = ?", firstDay_.addDays(-1));
        for (int number = 0; number < cards_; ++number) addCard(number);
        for (int number = 0; number < appointments_; ++number) addAppointment(number);
        for (int number = 0; number < invoices_; ++number) issueInvoice(number);
        for (int number = 0; number < unpaid_; ++number)
            book(Bank, dayOf(number, unpaid_), 0, {{1100, 450, DCteken::Credit}, {4100, 450, DCteken::Debit}});
        for (int number = 0; number < Proposals; ++number) addProposal(number, context_.today());
        transaction_.commit();
    }

private:
    static constexpr JournalNr Bank = 2;
    static constexpr JournalNr Sales = 10;

    /// Spreads `count` things evenly over the years.
    QDate dayOf(int number, int count) const {
        return firstDay_.addDays(firstDay_.daysTo(context_.today()) * number / count);
    }
    /// Steps through all cards in an order that has nothing to do with their names or places in the file.
    RelationNr cardOf(int number) const { return 1 + static_cast<int>(number * 7919LL % cards_); }

    void addCard(int number) {
        const QString& firstName = pick(FirstNames, number);
        const RelationNr card =
            db_.insert("Tbl_ADRES", {{"VOORNAAM", firstName},
                                     {"initiaal", QString(firstName.left(1) + ".")},
                                     {"ACHTERNAAM", QString(pick(Stems, number) + pick(Endings, number))},
                                     {"ADRES", QString("%1 %2").arg(pick(Streets, number)).arg(1 + number % 199)},
                                     {"POSTCODE", QString("%1 AB").arg(3500 + number % 500)},
                                     {"PLAATS", pick(Towns, number)},
                                     {"Filiaal", context_.gstrDefaultPraktijk},
                                     {"Formeel", true},
                                     {"Geachte", true},
                                     {"opnemen", true}});
        db_.insert("Tbl_AdressenTel", {{"Adresnummer", card},
                                       {"communicatienummer", QString("030-%1").arg(2'000'000 + number)},
                                       {"omschrijving", "Telefoon"}});
    }

    void addAppointment(int number) {
        const QTime start = QTime(8, 0).addSecs(number % 55 * 600);
        db_.insert("Tbl_ConsultDetail", {{"RelatieNrC", cardOf(number)},
                                         {"DatumConsult", dayOf(number, appointments_)},
                                         {"TijdConsult", start},
                                         {"Eindtijd", start.addSecs(3600)},
                                         {"AantalEenh", 60},
                                         {"Client", QString(pick(FirstNames, number) + " " + pick(Stems, number))},
                                         {"Doelstelling", "Vervolggesprek"},
                                         {"Praktijk", context_.gstrDefaultPraktijk},
                                         {"ConsultCode", "CONSULT"},
                                         {"OmschrijvingCode", "Consult"},
                                         {"AantalPer", 1},
                                         {"per", "uur"},
                                         {"Factureren", true},
                                         {"Gefactureerd", true}});
    }

    InvoiceNr addProposal(int number, QDate day) {
        const InvoiceNr invoice = SubAddInvoice(context_, {.relation = cardOf(number),
                                                           .description = "Rekening voor uw consult",
                                                           .date = day,
                                                           .branch = context_.gstrDefaultPraktijk,
                                                           .period = day.toString("MM-yyyy")});
        addInvoiceLine(db_, invoice,
                       {.DetailID = 1,
                        .product = "CONSULT",
                        .description = "Consult",
                        .date = day,
                        .quantity = 1,
                        .price = 80,
                        .unit = "uur",
                        .vatPercentage = 21,
                        .vatCode = "hoog"});
        SubInvoiceTotals(db_, invoice);
        return invoice;
    }

    void issueInvoice(int number) {
        const QDate day = dayOf(number, invoices_);
        const PrintedNr printed = number + 1;
        const Decimal total = 96.80_dec;
        const bool paid = number < invoices_ - unpaid_;
        db_.update("Tbl_FactuurKop",
                   {{"FactuurnummerGen", printed},
                    {"Datum", day},
                    {"Statusnr", paid ? InvoiceStatus::Closed : InvoiceStatus::Invoiced},
                    {"facBetaaldBedrag", paid ? total : 0}},
                   {{"Factuurnummer", addProposal(number, day)}});
        book(Sales, day, printed,
             {{1300, total, DCteken::Debit}, {8000, 80, DCteken::Credit}, {1800, 16.80_dec, DCteken::Credit}});
        if (paid) book(Bank, day.addDays(14), printed, {{1100, total, DCteken::Debit}, {1300, total, DCteken::Credit}});
    }

    void book(JournalNr journal, QDate day, PrintedNr invoice, const std::vector<LedgerLine>& lines) {
        PostEntry(db_, transaction_,
                  {.journal = journal,
                   .postedOn = day,
                   .bookedOn = day,
                   .period = day.month(),
                   .remark = invoice ? "Factuur" : "Huur",
                   .branch = context_.gstrDefaultPraktijk,
                   .invoice = invoice,
                   .amount = lines.front().amount,
                   .sign = lines.front().sign,
                   .lines = lines});
    }

    Context& context_;
    Database& db_ = context_.gcnMain;
    Transaction transaction_{db_};
    const QDate firstDay_{context_.today().year() - 9, 1, 1};
    const int cards_;
    const int appointments_;
    const int invoices_;
    const int unpaid_;  ///< as many costs are booked, which makes up for their missing payments in the ledger
};

}  // namespace

void fillPractice(Context& context, int divisor) {
    // Filling is not what is measured.
    context.gcnMain.executeScript("PRAGMA cache_size = -500000");
    Filler(context, divisor).fill();
}

}  // namespace bx::bench
