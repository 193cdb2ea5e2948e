#include "appointments/windows/frmAfspraak.h"

#include "appointments/windows/AppointmentBilling.h"
#include "appointments/windows/AppointmentProject.h"
#include "appointments/windows/AppointmentTimes.h"
#include "appointments/windows/FrmAgenda.h"
#include "core/rules/MasterTables.h"

#include <QApplication>

namespace bx {
namespace {

constexpr quint32 LightYellow = 0xC0FFFF;

/// The captions of a panel's own form take the same width as those of the form around it.
void alignCaptions(QWidget* container) {
    QList<QWidget*> captions;
    int width = 0;
    for (const QFormLayout* fields : container->findChildren<QFormLayout*>()) {
        for (int line = 0; line < fields->rowCount(); ++line) {
            captions << fields->itemAt(line, QFormLayout::LabelRole)->widget();
            width = std::max(width, captions.last()->sizeHint().width());
        }
    }
    for (QWidget* caption : std::as_const(captions)) caption->setMinimumWidth(width);
}

}  // namespace

frmAfspraak::frmAfspraak(Desktop& desktop, QWidget* parent, std::optional<AppointmentNr> appointment, ProjectNr project)
    : Form("frmAfspraak", "Afspraak", parent),
      desktop_(desktop),
      context_(desktop.context()),
      project_(project),
      appointments_(appointmentsOf(context_.gcnMain, context_.gintAdresnummer, project)),
      times_(new AppointmentTimes(CmdPlanner)),
      billing_(new AppointmentBilling(context_.gcnMain, times_)),
      link_(new AppointmentProject(context_.projectNoun(),
                                   projectChoices(context_.gcnMain, context_.gintAdresnummer,
                                                  project != 0 ? ProjectChoice::All : ProjectChoice::Running))) {
    setLayout(column({grow(row({grow(basicsPanel()), grow(column({billing_, grow(link_)}))})), buttonsLayout()}));
    setPreferredSize(960, 500);
    if (appointment) {
        showStored(*appointment);
    } else {
        sAddNew();
    }
    times_->setFocus();
}

QWidget* frmAfspraak::basicsPanel() {
    QPushButton* CmdWisselNaam =
        button("CmdWisselNaam", "Wissel Naam", "Wissel tussen de cliënt, de cliënt en de partner of alleen de partner");
    QToolButton* CmdShowPraktijk = iconButton("CmdShowPraktijk", "down", "Kies een praktijk");
    onClick(CmdWisselNaam, this, &frmAfspraak::cycleName);
    onClick(CmdShowPraktijk, this, &frmAfspraak::pickBranch);
    onClick(CmdPlanner, this, &frmAfspraak::CmdPlanner_Click);
    for (MemoBox* box : {client_, location_}) box->setFixedHeight(box->sizeHint().height());
    enterLeadsTo(relation_, client_);
    enterLeadsTo(client_, times_);
    enterLeadsTo(branch_, location_);
    enterLeadsTo(location_, subject_);
    setLocked(branch_, true);
    relation_->setReadOnly(true);
    setBackColor(relation_, bgr(LightYellow));
    subject_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    QWidget* basics = group("PicBasisgegevens", {},
                            column({
                                form({{"Clientnr:", row({relation_, stretch(), CmdWisselNaam})}, {"Naam:", client_}}),
                                times_,
                                grow(form({{"Praktijk:", row({grow(branch_), CmdShowPraktijk})},
                                           {"Lokatie:", location_},
                                           {"Onderwerp:", subject_}})),
                            }));
    alignCaptions(basics);
    return basics;
}

QLayout* frmAfspraak::buttonsLayout() {
    QPushButton* cmdAdd = button("cmdAdd", "&Nieuwe Afspraak");
    QPushButton* CmdCopy = button("CmdCopy", "Kopieer afspraak");
    QPushButton* cmdCancel = button("cmdCancel", "&Annuleren");
    onClick(cmdAdd, this, &frmAfspraak::CmdAdd_Click);
    onClick(CmdCopy, this, &frmAfspraak::CmdCopy_Click);
    onClick(cmdClose, this, [this] {
        if (sSaveAfspraak()) accept();
    });
    onClick(cmdCancel, this, [this] { reject(); });
    on(navigation_, &NavigationBar::moved, this, &frmAfspraak::move);
    setCancelButton(cmdCancel);
    return row({navigation_, cmdAdd, CmdCopy, stretch(), cmdClose, cmdCancel});
}

void frmAfspraak::Form_Activate() {
    if (shown_.number == 0) offerPlanner();
}

bool frmAfspraak::Form_QueryUnload(CloseReason reason) {
    if (reason == CloseReason::Program) return true;
    const Answer answer = askToSaveBeforeClosing(this);
    if (answer != Answer::Yes) return answer == Answer::No;
    leaveBoxFor(cmdClose);
    return sSaveAfspraak();
}

void frmAfspraak::fill(const Appointment& appointment) {
    shown_ = appointment;
    relation_->setText(QString::number(appointment.relation));
    client_->setText(appointment.client);
    branch_->setText(appointment.branch);
    location_->setText(appointment.location);
    subject_->setText(appointment.subject);
    times_->fill(appointment);
    billing_->fill(appointment);
    link_->fill(appointment);
}

Appointment frmAfspraak::edited() const {
    Appointment appointment = shown_;
    appointment.client = client_->text();
    appointment.branch = branch_->text();
    appointment.location = location_->text();
    appointment.subject = subject_->text();
    times_->readInto(appointment);
    billing_->readInto(appointment);
    link_->readInto(appointment);
    return appointment;
}

void frmAfspraak::showStored(AppointmentNr number) {
    fill(readAppointment(context_.gcnMain, number));
    if (!appointments_.contains(number)) appointments_ << number;
    navigation_->setStatus(
        QString("Afspraak: %1 van %2").arg(appointments_.indexOf(number) + 1).arg(appointments_.size()));
}

void frmAfspraak::sAddNew() {
    Appointment appointment = newAppointment(context_, context_.gintAdresnummer);
    const bool linked = project_ != 0 || context_.ReadIniFlag("Defaults", "AfspraakProject", "True");
    if (linked) appointment.project = project_ != 0 ? project_ : link_->latest();
    fill(appointment);
    link_->sShowProject(linked);
    navigation_->setStatus("Afspraak toevoegen");
}

void frmAfspraak::offerPlanner() {
    if (context_.ReadIniNumber("Defaults", "OpenSchedule", "1") == 1) CmdPlanner_Click();
}

bool frmAfspraak::sSaveAfspraak(Overlaps overlaps) {
    if (!times_->check()) return false;
    const Appointment appointment = edited();
    if (overlaps == Overlaps::Ask && !acceptsOverlaps(appointment)) return false;
    if (appointment.number == 0 || appointment != shown_) showStored(saveAppointment(context_.gcnMain, appointment));
    return true;
}

bool frmAfspraak::acceptsOverlaps(const Appointment& appointment) {
    const QStringList overlaps = overlapsOf(context_.gcnMain, appointment);
    if (overlaps.isEmpty()) return true;
    const QString opening = overlaps.size() == 1 ? "De afspraak valt samen met een andere afpsraak:"
                                                 : "De afspraak valt samen met andere afspraken:";
    return !confirm(this, opening + "\n\n" + overlaps.join(u'\n') + "\n\nWilt u het tijdstip aanpassen?",
                    windowTitle());
}

void frmAfspraak::move(Move move) {
    if (!sSaveAfspraak(Overlaps::Ignore)) return;
    const int position = static_cast<int>(appointments_.indexOf(shown_.number));
    const int target = positionAfter(move, position, static_cast<int>(appointments_.size()));
    if (target == position && (move == Move::Previous || move == Move::Next)) QApplication::beep();
    showStored(appointments_.at(target));
}

void frmAfspraak::CmdAdd_Click() {
    if (!sSaveAfspraak()) return;
    if (guarded(this, [this] { sAddNew(); }, {{}, "\nModule AddNew\nStep: 0"})) offerPlanner();
}

void frmAfspraak::CmdCopy_Click() {
    if (!sSaveAfspraak()) return;
    fill(nextAppointment(context_, shown_));
    navigation_->setStatus("Kopie toevoegen");
    tell(this, "Alle gegevens zijn gekopieerd. Pas nu de datum aan en eventueel andere gegevens", "Kopiëren Afspraak",
         Icon::Information);
    times_->setFocus();
}

void frmAfspraak::CmdPlanner_Click() {
    if (!times_->check()) return;
    Appointment when;
    times_->readInto(when);
    const int minutes = static_cast<int>(std::clamp<qint64>(when.minutes.toLong(), 0, 24LL * 60));
    const auto plan = FrmAgenda(this, context_.gcnMain, FrmAgenda::Mode::Appointment,
                                {.date = when.date, .start = when.start, .minutes = minutes, .branch = branch_->text()})
                          .ask();
    if (!plan) return;
    times_->fill({.date = plan->date, .start = plan->start, .end = plan->end(), .minutes = plan->minutes});
    if (!plan->branch) {
        warn(this, "U heeft 'alle praktijken' geselecteerd, indien de afspraak in een andere praktijk plaats vindt dan "
                   "de standaard, moet u dit nog aanpassen in het afsrpaakscherm");
    } else if (!sameText(*plan->branch, branch_->text())) {
        branch_->setText(*plan->branch);
        if (confirm(this, "U heeft de praktijk veranderd, wilt u de lokatie ook veranderen in de praktijklokatie?",
                    "Lokatie aanpassen")) {
            location_->setText(*plan->branch);
        }
    }
}

void frmAfspraak::pickBranch() {
    const RowSet branches = currentBranches(context_.gcnMain);
    if (branches.isEmpty()) {
        return warn(this,
                    "U heeft nog geen filiaal ingevoerd of er is een actueel filiaal meer\n\n"
                    "Ga naar onderhoud om de filialen aan te passen",
                    "Selectie filiaal");
    }
    const auto branch =
        pickRow(branch_, "ListView3", {{"AgendacodePt", "Praktijk", 120}, {"Praktijkadres", "Praktijkadres", 200}},
                branches, branch_->text());
    if (!branch) return;
    branch_->setText((*branch)["AgendacodePt"].toString());
    location_->setText(branch_->text());
    location_->setFocus();
}

void frmAfspraak::cycleName() {
    const QStringList names = clientNames(context_.gcnMain, context_.gintAdresnummer);
    if (!names.isEmpty()) client_->setText(names.at(nameCycle_++ % names.size()));
}

}  // namespace bx
