#include "bookkeeping/windows/BookingHeader.h"

namespace bx {

BookingHeader::BookingHeader() {
    setObjectName("PicDagboek");
    setLayout(row({new QLabel("Boekstuknr:"), document, new QLabel("Datum:"), date, CmdGetDate,
                   new QLabel("Filiaal / Praktijk:"), branch, CmdShowPraktijk, stretch(), totals_}));
    layout()->setContentsMargins({});
}

void BookingHeader::display(const BookingLine& line, const JournalTotals& totals) {
    if (document->text() != line.document) document->setText(line.document);
    date->setText(formatDate(line.date, "dd/MM/yyyy"));
    branch->setText(line.branch);
    // A memorial booking has one date for all its lines, and a payment has the branch of its invoice.
    CmdGetDate->setVisible(line.kind != SoortBoek::Memorial);
    CmdShowPraktijk->setEnabled(line.kind != SoortBoek::InvoicePayment);
    totals_->display(totals);
}

}  // namespace bx
