#include "courses/windows/ProjectFields.h"

#include "core/rules/MasterTables.h"
#include "core/windows/FrmText.h"
#include "courses/rules/Courses.h"
#include "courses/windows/FraAddParent.h"
#include "relations/windows/frmAdreslabel.h"

namespace bx {
namespace {

constexpr int NameLength = 32;

}  // namespace

ProjectFields::ProjectFields(Context& context, ProjectWords words) : context_(context), words_(std::move(words)) {
    Database& db = context.gcnMain;
    status_->setRows(currentTreatmentStatuses(db), "Statusnummer", "StatusBehandeling");
    diagnosis_->setRows(currentDiagnoses(db), "DiagnoseCode", "DiagnoseOmschrijving");
    doctor_->setRows(doctorsOf(db, context.gintAdresnummer), "adresnummer", "Naam");

    QLayout* remarks = captioned("Opmerkingen over de status", statusRemarks_);
    setLayout(column({
        row({grow(group("FraClient", {}, clientLayout()), 4), grow(group("FraStatus", {}, progressLayout()), 3),
             grow(group("FraContacts", {}, contactsLayout()), 5)}),
        grow(row({grow(textLayout(0, words_.description, "Klachtomschrijving", description_)),
                  grow(textLayout(1, words_.plan, "Behandelplan", plan_))})),
        grow(row({grow(textLayout(2, "Resultaat:", "Resultaat", result_)), grow(remarks)})),
    }));
    layout()->setContentsMargins({});
    // This box has no button beside it, but ends where the one above it does.
    remarks->setContentsMargins(0, 0, findChild<QToolButton*>("CmdEditText_1")->sizeHint().width() + 6, 0);
    setFocusProxy(clientName_);
}

QLayout* ProjectFields::clientLayout() {
    // Room for a long name with its initials and infix, before the other frames get theirs.
    clientName_->setMinimumWidth(clientName_->fontMetrics().averageCharWidth() * NameLength);
    setLocked(number_, true);
    setLocked(client_, true);
    QPushButton* CmdUpdateClient = button("CmdUpdateClient", "Ververs");
    onClick(CmdUpdateClient, this, &ProjectFields::refreshClient);
    QFormLayout* fields = form({{label("LblProject", literal(words_.noun)), number_},
                                {"Cliënt nummer:", client_},
                                {"Cliënt:", row({grow(clientName_), CmdUpdateClient})},
                                {"Geboortedatum:", birthDate_}});
    if (!words_.care) fields->setRowVisible(birthDate_, false);
    return fields;
}

QLayout* ProjectFields::progressLayout() {
    requireDate(start_, &Project::start);
    requireDate(referral_, &Project::referral);
    end_->allowEmpty(context_.today());
    on(end_, &DateBox::edited, this, &ProjectFields::applyStatus);
    on(status_, &PickList::picked, this, &ProjectFields::applyStatus);
    return form({{label("LblVerwijzing", words_.referral), referral_},
                 {"Startdatum:", start_},
                 {"Status:", status_},
                 {endLabel_, end_}});
}

QLayout* ProjectFields::contactsLayout() {
    QPushButton* CmdArts = button("CmdArts_0", "Adres");
    QToolButton* CmdAddParent = iconButton(
        "CmdAddParent", "list", "Selecteer een " + words_.parentName + " uit de lijst met gekoppelde cliënten");
    onClick(CmdArts, this, &ProjectFields::showDoctorAddress);
    onClick(CmdAddParent, this, &ProjectFields::pickParent);
    on(doctor_, &PickList::picked, this, &ProjectFields::warnOfNoDoctor);
    setTextColor(doctorWarning_, Qt::red);
    parent_->setFixedHeight(parent_->sizeHint().height());
    doctorWarning_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    QFormLayout* fields =
        form({{label("LblDiagnose", words_.diagnosis), diagnosis_},
              {label("LblVerzorger", literal(words_.parent)), row({grow(parent_), top(CmdAddParent)})},
              {label("LblArts", words_.doctor), row({grow(doctor_), CmdArts})}});
    fields->addRow(doctorWarning_);
    return fields;
}

QLayout* ProjectFields::textLayout(int index, const QString& caption, const QString& windowCaption, MemoBox* box) {
    QToolButton* CmdEditText = iconButton(element("CmdEditText", index), "edit", "Open groot tekstscherm");
    onClick(CmdEditText, this, [this, windowCaption, box] {
        if (const auto text = FrmText(this, windowCaption, box->text()).ask()) box->setText(*text);
        box->setFocus();
    });
    return captioned(label(element("LblText", index), caption), row({grow(box), top(CmdEditText)}));
}

/// The box can show that a stored date is missing, but the user cannot empty it.
void ProjectFields::requireDate(DateBox* box, QDate Project::*stored) {
    box->allowEmpty(context_.today());
    on(box, &DateBox::edited, this, [this, box, stored](QDate date) {
        if (!date.isValid()) box->setValue(stored_.*stored);
    });
}

void ProjectFields::fill(const Project& project) {
    stored_ = project;
    const bool exists = project.number != 0;
    setEnabled(exists);
    number_->setText(exists ? QString::number(project.number) : QString());
    client_->setText(exists ? QString::number(project.client) : QString());
    clientName_->setText(project.clientName);
    birthDate_->setText(project.birthDate);
    start_->setValue(project.start);
    referral_->setValue(project.referral);
    end_->setValue(project.end);
    status_->setKey(project.status);
    statusRemarks_->setText(project.statusRemarks);
    diagnosis_->setKey(project.diagnosis);
    doctor_->setKey(project.doctor);
    parent_->setText(project.parent);
    description_->setText(project.description);
    plan_->setText(project.plan);
    result_->setText(project.result);
    applyStatus();
    warnOfNoDoctor();
}

Project ProjectFields::edited() const {
    return {.number = stored_.number,
            .client = stored_.client,
            .clientName = clientName_->text(),
            .birthDate = birthDate_->text(),
            .start = start_->value(),
            .referral = referral_->value(),
            .end = end_->value(),
            .status = status_->key(),
            .statusRemarks = statusRemarks_->text(),
            .diagnosis = diagnosis_->key(),
            .doctor = doctor_->key().toInt(),
            .parent = parent_->text(),
            .description = description_->text(),
            .plan = plan_->text(),
            .result = result_->text()};
}

/// A running project has no end date, and any other needs one.
bool ProjectFields::hasStatus() {
    // A project without a status is in no list to open it again.
    return isChosen(this, status_, "U dient een status te kiezen");
}

void ProjectFields::applyStatus() {
    const bool running = isRunningStatus(context_.gcnMain, status_->key());
    if (running) {
        end_->setValue({});
    } else if (!status_->key().isNull() && !end_->value().isValid()) {
        end_->setValue(stored_.end.isValid() ? stored_.end : context_.today());
    }
    endLabel_->setVisible(!running);
    end_->setVisible(!running);
    emit statusShown(running);
}

void ProjectFields::warnOfNoDoctor() {
    const QString warning = "Let op, geen %1! Selecteer een %1 of voeg deze toe in 'gekoppelde adressen'";
    doctorWarning_->setText(stored_.number != 0 && doctor_->key().toInt() == 0 ? warning.arg(words_.contact) : "");
}

const Row* ProjectFields::linkedDoctor() const {
    if (doctor_->current() || doctor_->key().toInt() == 0) return doctor_->current();
    throw InputError(
        "Deze " + words_.contact +
        " heeft geen koppeling met deze relatie, voeg deze toe als gekoppeld adres, ga weer terug naar de " +
        words_.card() + " en selecteer deze in het betreffende veld");
}

void ProjectFields::showDoctorAddress() {
    const Row* doctor = linkedDoctor();
    if (!doctor) {
        return tell(this, "U heeft geen " + words_.contact +
                              " toegevoegd aan deze relatie, voeg deze toe als gekoppeld adres (in het hoofdscherm), "
                              "ga weer terug naar deze " +
                              words_.card() + " en selecteer hem in het betreffende veld");
    }
    frmAdreslabel(this, {{"Formeel", letterHead(context_, *doctor, Formality::Formal)},
                         {"Informeel", letterHead(context_, *doctor, Formality::Informal)}})
        .ask();
}

void ProjectFields::pickParent() {
    const RowSet cards = parentChoices(context_.gcnMain, stored_.client);
    if (cards.isEmpty()) {
        return tell(this, "Er zijn geen gekoppelde adressen ingevoerd, u kunt dit in de clientkaart doen. U kunt in "
                          "het veld " +
                              words_.parent +
                              " ook handmatig een naam invoeren, deze wordt dan echter niet in rapportages meegenomen");
    }
    if (const auto choice = FraAddParent(parent_, cards).ask()) {
        parent_->setText(BuildSalutation(context_, choice->card, choice->formality).name);
    }
}

void ProjectFields::refreshClient() {
    const QString what = words_.care ? "de geboortedatum en de naam" : "naam";
    if (!confirmOk(this,
                   "Hiermee wordt " + what +
                       " van de cliënt weer gelijk gemaakt met de adreskaart, eerdere wijzigingen worden overschreven",
                   "Verversen clientgegevens")) {
        return;
    }
    const Project fresh = newProject(context_, stored_.client);
    clientName_->setText(fresh.clientName);
    if (words_.care) birthDate_->setText(fresh.birthDate);
}

}  // namespace bx
