#pragma once

#include "appointments/rules/Appointments.h"
#include "core/Desktop.h"
#include "platform/widgets/Kit.h"

namespace bx {

class AppointmentBilling;
class AppointmentProject;
class AppointmentTimes;

/// The appointment card: pages through the appointments of the current relation or of one of its projects.
/// Modal: exec() it. It refreshes the panels when it closes.
class frmAfspraak : public Form {
public:
    /// Shows that appointment, or starts a new one.
    frmAfspraak(Desktop& desktop, QWidget* parent, std::optional<AppointmentNr> appointment, ProjectNr project = 0);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override { desktop_.refreshPanels(); }

private:
    enum class Overlaps { Ask, Ignore };

    QWidget* basicsPanel();
    QLayout* buttonsLayout();
    void fill(const Appointment& appointment);
    Appointment edited() const;
    void showStored(AppointmentNr number);
    void sAddNew();
    void offerPlanner();
    bool sSaveAfspraak(Overlaps overlaps = Overlaps::Ask);
    bool acceptsOverlaps(const Appointment& appointment);
    void move(Move move);
    void CmdAdd_Click();
    void CmdCopy_Click();
    void CmdPlanner_Click();
    void pickBranch();
    void cycleName();

    Desktop& desktop_;
    Context& context_;
    const ProjectNr project_;
    QList<AppointmentNr> appointments_;  ///< new ones join at the end
    Appointment shown_;                  ///< before the user's edits
    int nameCycle_ = 0;

    QLineEdit* relation_ = selectingOnFocus(narrow(textBox("TxtFields_8"), 7));
    MemoBox* client_ = selectingOnFocus(new MemoBox("TxtFields_4", 2));
    QLineEdit* branch_ = selectingOnFocus(textBox("TxtFields_2"));
    MemoBox* location_ = selectingOnFocus(new MemoBox("TxtFields_6", 2));
    MemoBox* subject_ = selectingOnFocus(new MemoBox("TxtFields_3", 4));
    QPushButton* CmdPlanner = button("CmdPlanner", "Agenda");
    QPushButton* cmdClose = button("cmdClose", "&OK");
    NavigationBar* navigation_ = new NavigationBar("CmdMoveRecord");
    AppointmentTimes* times_;
    AppointmentBilling* billing_;
    AppointmentProject* link_;
};

}  // namespace bx
