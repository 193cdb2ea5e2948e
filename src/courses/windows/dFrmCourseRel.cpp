#include "courses/windows/dFrmCourseRel.h"

namespace bx {

dFrmCourseRel::dFrmCourseRel(QWidget* parent, const QString& caption, const EnrolmentTerms& terms, InvoiceMethod method,
                             const QString& remark, QDate today)
    : Form("dFrmCourseRel", caption, parent) {
    QPushButton* OKButton = button("OKButton", "OK");
    QPushButton* CancelButton = button("CancelButton", "Annuleren");
    dates_ = form({{label("Lbl_0", "Begin datum"), start_},
                   {label("Lbl_3", "Actief"), Check1},
                   {label("Lbl_1", "Eind datum"), end_},
                   {label("Lbl_2", "Datum volgende factuur"), nextInvoice_}});
    setLayout(column({grow(row({grow(column({address_, numbers_})), column({dates_, stretch()})})),
                      paragraph("LblRemark", remark), row({stretch(), OKButton, CancelButton})}));
    layout()->setSpacing(12);
    setDefaultButton(OKButton);
    setCancelButton(CancelButton);
    setPreferredSize(620, 300);

    for (MemoBox* block : {address_, numbers_}) setLocked(block, true);
    end_->allowEmpty(today);
    if (!terms.nextInvoice.isValid()) nextInvoice_->allowEmpty(today);
    start_->setValue(terms.start);
    end_->setValue(terms.end);
    nextInvoice_->setValue(terms.nextInvoice);
    nextInvoice_->setEnabled(method != InvoiceMethod::FixedDate);
    Check1->setChecked(terms.active);
    dates_->setRowVisible(end_, !terms.active);
    dates_->setRowVisible(nextInvoice_, terms.nextInvoice.isValid());
    start_->setFocus();

    on(Check1, &QCheckBox::clicked, this, [this, today](bool active) {
        dates_->setRowVisible(end_, !active);
        end_->setValue(today);
    });
    onClick(OKButton, this, &Form::accept);
    onClick(CancelButton, this, &Form::reject);
}

void dFrmCourseRel::showRelation(Database& db, RelationNr relation) {
    const auto [address, numbers] = contactDetails(db, relation);
    address_->setText(address);
    numbers_->setText(numbers);
}

void dFrmCourseRel::showListing(const QString& relations) {
    address_->setText(relations);
    numbers_->hide();
}

std::optional<EnrolmentTerms> dFrmCourseRel::ask() {
    if (exec() != Accepted) return std::nullopt;
    return EnrolmentTerms{start_->value(), end_->value(), nextInvoice_->value(), Check1->isChecked()};
}

}  // namespace bx
