#include "bookkeeping/rules/BookingSeries.h"

namespace bx {

BookingSeries::BookingSeries(Database& db, BookingChart chart, const BookingLine& first)
    : db_(&db), chart_(std::move(chart)), journal_(ReadJournal(db, first.journal)), line_(first) {
    if (journal_.type == DagboekType::Memorial) {
        line_.kind = SoortBoek::Memorial;
    } else {
        line_.own.account = journal_.account;
    }
    model_ = line_;
    others_.begin = JournalBalance(db, journal_.number);
}

BookingSeries BookingSeries::start(Context& context, const BookingChart& chart, const Journal& journal,
                                   const QString& document, QDate date) {
    BookingLine first{
        .journal = journal.number, .date = date, .document = document, .branch = context.gstrDefaultPraktijk};
    first.own.account = chart.accounts[0]["RekeningNummer"].toInt();
    if (journal.type != DagboekType::Memorial) first.contra.account = chart.debtors;
    first.vat[0].code = chart.defaultVat;
    BookingSeries series(context.gcnMain, chart, first);
    series.startLine();
    return series;
}

BookingSeries BookingSeries::resume(Database& db, const BookingChart& chart, QDate date) {
    const std::vector<BookingLine> staged = StagedLines(db);
    if (staged.empty()) throw Error("Er staan geen boekingen klaar");
    BookingLine first = staged.front();
    first.date = date;
    first.vat[0].code = chart.defaultVat;
    BookingSeries series(db, chart, first);
    series.startLine();
    return series;
}

BookingSeries BookingSeries::adjust(Database& db, const BookingChart& chart, int key) {
    const std::vector<BookingLine> staged = StagedLines(db);
    const auto found = std::ranges::find(staged, key, &BookingLine::key);
    if (found == staged.end()) throw Error("Deze boeking staat niet meer klaar");
    BookingSeries series(db, chart, *found);
    series.adjusting_ = true;
    series.readOthers();
    return series;
}

void BookingSeries::chooseKind(SoortBoek kind) {
    line_.setKind(kind, chart_.defaultContra(kind));
    model_.setKind(kind, line_.contra.account);
}

void BookingSeries::chooseDate(QDate date) {
    line_.setDate(date);
    model_.date = date;
}

void BookingSeries::chooseBranch(const QString& branch) {
    line_.branch = model_.branch = branch;
}

void BookingSeries::store() {
    if (line_.key != 0 || !line_.isBlank()) line_.key = StageBooking(*db_, line_);
}

void BookingSeries::next() {
    store();
    model_ = line_;
    startLine();
}

void BookingSeries::startLine() {
    BookingLine fresh{.journal = journal_.number, .document = model_.document, .branch = model_.branch};
    fresh.setDate(model_.date);
    fresh.own.account = model_.own.account;
    fresh.vat[0].code = line_.vat[0].code;
    fresh.vat[1].code = chart_.zeroVat;
    fresh.setKind(model_.kind, model_.contra.account);
    line_ = fresh;
    adjusting_ = false;
    readOthers();
}

void BookingSeries::readOthers() {
    others_.mutation =
        db_->scalar("SELECT sum(Bedrag0 * tfbDC0) FROM Tmp_FinBoekingen WHERE Volgnummer <> ?", line_.key).toDecimal();
}

}  // namespace bx
