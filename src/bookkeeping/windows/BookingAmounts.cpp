#include "bookkeeping/windows/BookingAmounts.h"

#include <QFontDatabase>

namespace bx {
namespace {

/// The captions are equally wide, so that the boxes line up across the frames.
constexpr int CaptionWidth = 19;

QLabel* caption(const QString& name, const QString& text) {
    return narrow(label(name, text), CaptionWidth);
}

void setChoosable(PickList* list, bool choosable) {
    setLocked(list, !choosable);
    list->setFocusPolicy(choosable ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace

BookingAmounts::BookingAmounts() {
    invoice->setReadOnly(true);
    LblOverboek->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    invoiceRow_ =
        panel("PicFactuur", row({caption("lblLabels_6", "Factuurnummer:"), invoice, CmdShowOpenInvoice, stretch()}));
    auto* input = group("FraInput", "Invoer te boeken bedrag",
                        column({title_, invoiceRow_,
                                row({narrow(amountCaption_, CaptionWidth), TxtBoekBedrag, LblCD[0],
                                     caption({}, "Rekening:"), grow(ownAccount), CmdCopySaldo})}));

    PicRek2 = panel("PicRek2", row({caption({}, "Verschil"), differenceAmount_, LblCD[2],
                                    caption({}, "Tegenrekening 2:"), grow(differenceAccount)}));
    FraTegenboeking = group("FraTegenboeking", "Boeken naar",
                            column({row({caption({}, "Bedrag"), contraAmount_, LblCD[1], caption({}, "Tegenrekening:"),
                                         grow(contraAccount)}),
                                    PicRek2}));
    FraBTW = group(
        "FraBTW", "BTW verwerking",
        column(
            {vatRow(0, "Kies het te boeken BTW tarief. Pas het BTW bedrag aan als er ook '0' tariefposten zijn"),
             vatRow(1, "Gebruik de tweede BTW code alleen als er verschillende BTW tarieven moeten worden geboekt")}));
    FraOverboeken = group("FraOverboeken", {}, column({row({CmdWisselOverboek, stretch()}), LblOverboek}));

    setLayout(column({input, FraTegenboeking, FraBTW, FraOverboeken, stretch()}));
    layout()->setContentsMargins({});
}

QLayout* BookingAmounts::vatRow(int index, const QString& hint) {
    PicBTW.at(index) =
        panel(element("PicBTW", index), row({vatAmount.at(index), LblCD.at(3 + index), LblBTWrekening.at(index)}));
    return column({new QLabel(hint), row({narrow(vatCode.at(index), CaptionWidth), PicBTW.at(index), stretch()})});
}

void BookingAmounts::offer(const BookingChart& chart) {
    for (PickList* list : {ownAccount, contraAccount, differenceAccount}) {
        list->setRows(chart.accounts, "RekeningNummer", "Post");
    }
    for (PickList* list : vatCode) list->setRows(chart.vatCodes, "Soort", "Soort");
}

void BookingAmounts::display(const BookingLine& line, const BookingChart& chart) {
    FormatScreen(line.kind);
    invoice->setText(line.invoice.number == 0 ? QString() : QString::number(line.invoice.number));
    invoice->setFocusPolicy(line.invoice.number == 0 ? Qt::StrongFocus : Qt::ClickFocus);
    showAmount(TxtBoekBedrag, line.own.amount);
    contraAmount_->setValue(line.contra.amount);
    differenceAmount_->setValue(line.difference.amount);
    ownAccount->setKey(line.own.account);
    contraAccount->setKey(line.contra.account);
    differenceAccount->setKey(line.difference.account);
    for (size_t index = 0; const LedgerLine& amount : line.amounts()) LblCD.at(index++)->setText(signText(amount.sign));

    PicRek2->setVisible(line.difference.sign != DCteken::Unused);
    FraBTW->setVisible(line.carriesVat());
    for (size_t index = 0; index < line.vat.size(); ++index) {
        const VatLine& vat = line.vat[index];
        vatCode[index]->setKey(vat.code.name);
        showAmount(vatAmount[index], vat.amount);
        LblBTWrekening[index]->setText(chart.accountText(vat.account));
        PicBTW[index]->setVisible(!vat.code.percentage.isZero() || !vat.amount.isZero());
    }
}

void BookingAmounts::FormatScreen(SoortBoek kind) {
    using enum SoortBoek;
    static constexpr std::array Titles{"Ontvangen", "Betaald incl BTW", "Ontvangen incl BTW", "Over te boeken bedrag",
                                       "Over te boeken bedrag"};
    title_->setText(Titles.at(static_cast<size_t>(kind)));
    amountCaption_->setText(kind == Expense || kind == Receipt ? "Bedrag incl BTW" : "Bedrag");
    invoiceRow_->setVisible(kind == InvoicePayment);
    CmdCopySaldo->setVisible(kind == Memorial);
    setChoosable(ownAccount, kind == Memorial);
    setChoosable(contraAccount, kind != InvoicePayment);
    FraTegenboeking->setVisible(kind != Memorial);
    FraOverboeken->setVisible(kind == Transfer || kind == Memorial);
    FraOverboeken->setTitle(kind == Memorial ? "Wissel het teken van de boeking" : "Wissel boeking om");
}

}  // namespace bx
