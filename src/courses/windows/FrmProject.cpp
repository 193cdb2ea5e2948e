#include "courses/windows/FrmProject.h"

#include "appointments/windows/AppointmentColumns.h"
#include "appointments/windows/frmAfspraak.h"
#include "courses/windows/ProjectFields.h"

#include <QApplication>
#include <QClipboard>

namespace bx {

FrmProject::FrmProject(Desktop& desktop, std::optional<ProjectNr> project)
    : Form("FrmProject", {}, desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()),
      words_(ProjectWords::read(context_)),
      startsNew_(!project),
      cards_(projectNumbers(context_.gcnMain, context_.gintAdresnummer)),
      fields_(new ProjectFields(context_, words_)) {
    setWindowTitle(words_.card());
    setLayout(column({grow(fields_, 3), grow(appointmentsLayout()), buttonsLayout()}));
    setPreferredSize(1200, 690);
    on(fields_, &ProjectFields::statusShown, CmdAddAfspraak, &QWidget::setEnabled);
    showCard(cards_.isEmpty() ? -1 : std::max(static_cast<int>(cards_.indexOf(project.value_or(0))), 0));
    fields_->setFocus();
}

QLayout* FrmProject::appointmentsLayout() {
    MSHFlexGrid1->setColumns({appointmentDayColumn(),
                              {.field = "Doelstelling", .caption = "Doelstelling", .width = 233, .stretch = true},
                              {.field = "Resultaat", .caption = "Resultaat", .width = 233, .stretch = true},
                              {"ConsultCode", "Product", 58},
                              {"OmschrijvingCode", "Omschrijving", 167}});
    QPushButton* CmdSelect = button("CmdSelect", "Ga naar Afspraak");
    onClick(CmdSelect, this, &FrmProject::openAppointment);
    onClick(CmdAddAfspraak, this, &FrmProject::addAppointment);
    on(MSHFlexGrid1, &Grid::rowActivated, this, &FrmProject::openAppointment);
    return captioned("Afspraken:", row({grow(MSHFlexGrid1), column({CmdSelect, CmdAddAfspraak, stretch()})}));
}

QLayout* FrmProject::buttonsLayout() {
    QPushButton* CmdAdd = button("CmdAdd", "&Nieuw");
    QPushButton* cmdUpdate = button("cmdUpdate", "Opslaan", "Tussentijds bewaren");
    QPushButton* CmdCopy = button("CmdCopy", "Kopie Klembord", "Kopieer de informatie naar het klembord");
    QPushButton* CmdOk = button("CmdOk", "&OK");
    QPushButton* cmdCancel = button("cmdCancel", "&Annuleren");
    onClick(CmdAdd, this, &FrmProject::CmdAdd_Click);
    onClick(cmdUpdate, this, [this] { save(); });
    onClick(CmdCopy, this, &FrmProject::copyLetter);
    onClick(CmdOk, this, [this] {
        if (save()) accept();
    });
    cancels(cmdCancel);
    onClick(cmdCancel, this, [this] { showCard(position_); });
    on(navigation_, &NavigationBar::moved, this, &FrmProject::move);
    return row({navigation_, CmdAdd, cmdUpdate, CmdCopy, stretch(), CmdOk, cmdCancel});
}

void FrmProject::Form_Activate() {
    if (startsNew_) CmdAdd_Click();
}

bool FrmProject::Form_QueryUnload(CloseReason reason) {
    return reason == CloseReason::Program || saveIfWanted();
}

void FrmProject::showCard(int position) {
    fields_->fill(position < 0 ? Project() : readProject(context_.gcnMain, cards_.at(position)));
    position_ = position;
    shown_ = fields_->edited();
    navigation_->setStatus(QString("Kaart: %1 van totaal %2").arg(position + 1).arg(cards_.size()));
    listAppointments();
}

void FrmProject::listAppointments() {
    MSHFlexGrid1->setRows(shown_.number == 0 ? RowSet() : projectAppointments(context_.gcnMain, shown_.number));
    MSHFlexGrid1->setCurrentRow(0);
}

bool FrmProject::save() {
    if (shown_.number == 0) return true;
    if (!fields_->hasStatus()) return false;
    saveProject(context_.gcnMain, fields_->edited());
    showCard(position_);
    return true;
}

/// False when the user wants to stay on the card.
bool FrmProject::saveIfWanted() {
    const Answer answer = askToSaveBeforeClosing(this);
    if (answer == Answer::Yes) return save();
    return answer != Answer::Cancel;
}

bool FrmProject::mayLeaveCard() {
    return fields_->edited() == shown_ || saveIfWanted();
}

void FrmProject::move(Move move) {
    const int target = positionAfter(move, position_, static_cast<int>(cards_.size()));
    if (target != position_) {
        if (mayLeaveCard()) showCard(target);
    } else if (move == Move::Previous || move == Move::Next) {
        QApplication::beep();
    }
}

void FrmProject::CmdAdd_Click() {
    if (!mayLeaveCard()) return;
    if (!confirm(this, "Wilt u een nieuwe " + words_.card() + " aanmaken?")) return reject();
    Project project = newProject(context_, context_.gintAdresnummer);
    project.doctor = proposeDoctor();
    cards_ << saveProject(context_.gcnMain, project);
    showCard(static_cast<int>(cards_.size()) - 1);
    fields_->setFocus();
}

RelationNr FrmProject::proposeDoctor() {
    const RowSet& doctors = fields_->doctors();
    if (doctors.isEmpty()) {
        tell(this, QString("U heeft geen %1 toegevoegd aan deze relatie, voeg deze toe als gekoppeld adres, ga weer "
                           "terug naar de %2 en selecteer de %1 in het betreffende veld")
                       .arg(words_.contact, words_.card()));
        return 0;
    }
    if (doctors.size() > 1) {
        tell(this, QString("Er is meer dan één %1 gekoppeld, de eerste uit de lijst wordt geselecteerd, u kunt in het "
                           "betreffende veld een andere %1 kiezen")
                       .arg(words_.contact));
    }
    return doctors[0]["adresnummer"].toInt();
}

void FrmProject::openAppointment() {
    const Row* appointment = MSHFlexGrid1->current();
    if (!appointment) return tellToChoose(this, MSHFlexGrid1, "Er zijn geen afspraken om te openen");
    const AppointmentNr number = (*appointment)["ConsultID"].toInt();
    frmAfspraak(desktop_, this, number, shown_.number).exec();
    listAppointments();
    MSHFlexGrid1->selectKey("ConsultID", number);
}

void FrmProject::addAppointment() {
    frmAfspraak(desktop_, this, std::nullopt, shown_.number).exec();
    listAppointments();
}

void FrmProject::copyLetter() {
    QGuiApplication::clipboard()->setText(statusLetter(context_, fields_->edited(), fields_->linkedDoctor()));
    tell(this,
         "De informatie van de " + words_.card() +
             " is gekopieerd naar het klembord. U kunt met de optie 'plakken/paste' (CTRL-V) deze informatie in elke "
             "andere Windows applicatie plaatsen en aanpassen",
         "Kopiëren", Icon::Information);
}

}  // namespace bx
