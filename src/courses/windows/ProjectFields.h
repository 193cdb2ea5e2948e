#pragma once

#include "courses/rules/Projects.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The fields of the project card, with the buttons that help to fill them.
class ProjectFields : public QWidget {
    Q_OBJECT

public:
    ProjectFields(Context& context, ProjectWords words);

    void fill(const Project& project);
    Project edited() const;

    const RowSet& doctors() const { return doctor_->rows(); }
    /// The chosen one of doctors(); null when the card has none. Throws when that card is no longer linked.
    const Row* linkedDoctor() const;
    /// Says so, and hands the status list the keyboard, when no status is chosen, as after typing one that is none.
    bool hasStatus();

signals:
    /// For the status that is shown now, whether the user chose it or it came with the card.
    void statusShown(bool running);

private:
    QLayout* clientLayout();
    QLayout* progressLayout();
    QLayout* contactsLayout();
    QLayout* textLayout(int index, const QString& caption, const QString& windowCaption, MemoBox* box);
    void requireDate(DateBox* box, QDate Project::*stored);
    void applyStatus();
    void warnOfNoDoctor();
    void showDoctorAddress();
    void pickParent();
    void refreshClient();

    Context& context_;
    const ProjectWords words_;
    Project stored_;

    QLineEdit* number_ = narrow(textBox("txtProjectID"), 7);
    QLineEdit* client_ = narrow(textBox("TxtFields_0"), 7);
    QLineEdit* clientName_ = textBox("TxtFields_1");
    QLineEdit* birthDate_ = narrow(textBox("TxtFields_6", 10), 11);
    DateBox* start_ = new DateBox("DTPicker1_0");
    DateBox* referral_ = new DateBox("DTPicker1_1");
    QLabel* endLabel_ = label("LblEinddatum", "Einddatum:");
    DateBox* end_ = new DateBox("DTPicker2");
    PickList* status_ = new PickList("DataCombo1");
    PickList* diagnosis_ = new PickList("DataCombo2");
    PickList* doctor_ = new PickList("DataCombo3");
    QLabel* doctorWarning_ = paragraph("LblMededeling");
    MemoBox* parent_ = new MemoBox("TxtFields_7", 2);
    MemoBox* description_ = new MemoBox("TxtFields_2", 4);
    MemoBox* plan_ = new MemoBox("TxtFields_3", 4);
    MemoBox* result_ = new MemoBox("TxtFields_4", 4);
    MemoBox* statusRemarks_ = new MemoBox("TxtFields_5", 4);
};

}  // namespace bx
