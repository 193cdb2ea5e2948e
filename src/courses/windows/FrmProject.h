#pragma once

#include "core/Desktop.h"
#include "courses/rules/Projects.h"
#include "platform/widgets/Kit.h"

namespace bx {

class ProjectFields;

/// The project cards of the current relation, one at a time. Modal: exec() it. It refreshes the panels when it closes.
class FrmProject : public Form {
public:
    /// Shows that project; without one it offers to make a new card.
    FrmProject(Desktop& desktop, std::optional<ProjectNr> project);

protected:
    void Form_Activate() override;
    bool Form_QueryUnload(CloseReason reason) override;
    void Form_Unload() override { desktop_.refreshPanels(); }

private:
    QLayout* appointmentsLayout();
    QLayout* buttonsLayout();
    void showCard(int position);
    void listAppointments();
    /// False when it is refused, and the card stays as the user left it.
    bool save();
    bool saveIfWanted();
    bool mayLeaveCard();
    void move(Move move);
    void CmdAdd_Click();
    RelationNr proposeDoctor();
    void openAppointment();
    void addAppointment();
    void copyLetter();

    Desktop& desktop_;
    Context& context_;
    const ProjectWords words_;
    const bool startsNew_;
    QList<ProjectNr> cards_;
    int position_ = -1;
    Project shown_;  ///< the card before the user's edits

    ProjectFields* fields_;
    Grid* MSHFlexGrid1 = new Grid("MSHFlexGrid1");
    QPushButton* CmdAddAfspraak = button("CmdAddAfspraak", "Nieuwe Afspraak");
    NavigationBar* navigation_ = new NavigationBar({"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast"},
                                                   {"Eerste", "Vorige", "Volgende", "Laatste"});
};

}  // namespace bx
