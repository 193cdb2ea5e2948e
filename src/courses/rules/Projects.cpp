#include "courses/rules/Projects.h"

#include "platform/Locale.h"
#include "platform/Text.h"
#include "relations/rules/Cards.h"
#include "relations/rules/Links.h"

namespace bx {

ProjectWords ProjectWords::read(const Context& context) {
    const QString noun = context.projectNoun();
    const QString parentName = context.ReadIni("Projecten", "ParentName", "Ouder / Verzorger", AppFile::Screens);
    if (noun != "Project") return {.noun = noun, .parentName = parentName, .parent = parentName};
    return {.noun = noun,
            .parentName = parentName,
            .care = false,
            .contact = "hoofdaannemer",
            .referral = "Opdrachtdatum",
            .doctor = "Hoofd Aannemer:",
            .diagnosis = "Categorie",
            .plan = "Project Plan:",
            .description = "Omschrijving project:",
            .parent = "Opdracht- gever"};
}

QList<ProjectNr> projectNumbers(Database& db, RelationNr relation) {
    QList<ProjectNr> numbers;
    for (const Row& row :
         db.select("SELECT HulpverleningID FROM Tbl_Project WHERE ClientID = ? ORDER BY 1", relation)) {
        numbers << row[0].toInt();
    }
    return numbers;
}

Project readProject(Database& db, ProjectNr number) {
    const auto found = db.selectFirst("SELECT * FROM Tbl_Project WHERE HulpverleningID = ?", number);
    if (!found) throw Error(QString("De kaart met nummer %1 bestaat niet").arg(number));
    const Row& row = *found;
    return {.number = number,
            .client = row["ClientID"].toInt(),
            .clientName = row["Patient"].toString(),
            .birthDate = row["geboortedatum"].toString(),
            .start = row["StartDatum"].toDate(),
            .referral = row["VerwijzingDatum"].toDate(),
            .end = row["Einddatum"].toDate(),
            .status = row["Status"],
            .statusRemarks = row["OmschrijvingStatus"].toString(),
            .diagnosis = row["Diagnosecode"],
            .doctor = row["ArtsNr"].toInt(),
            .parent = row["Verzorger"].toString(),
            .description = row["Klachtomschrijving"].toString(),
            .plan = row["Behandelplan"].toString(),
            .result = row["Resultaat"].toString()};
}

Project newProject(Context& context, RelationNr relation) {
    const auto found = readCard(context.gcnMain, relation);
    if (!found) throw Error(QString("Relatie %1 bestaat niet").arg(relation));
    const Row& card = *found;
    return {.client = relation,
            .clientName = fullName(card),
            .birthDate = card["GebDag"].toString() + "-" + card["GebMnd"].toString() + "-" + card["GebJr"].toString(),
            .start = context.today(),
            .referral = context.today(),
            .status = context.gintDefaultStatus};
}

ProjectNr saveProject(Database& db, const Project& project) {
    const Fields fields{{"ClientID", project.client},
                        {"Patient", project.clientName},
                        {"geboortedatum", project.birthDate},
                        {"StartDatum", project.start},
                        {"VerwijzingDatum", project.referral},
                        {"Einddatum", project.end},
                        {"Status", project.status},
                        {"OmschrijvingStatus", nullIfEmpty(project.statusRemarks)},
                        {"Diagnosecode", project.diagnosis},
                        {"ArtsNr", project.doctor},
                        {"Verzorger", nullIfEmpty(project.parent)},
                        {"Klachtomschrijving", nullIfEmpty(project.description)},
                        {"Behandelplan", nullIfEmpty(project.plan)},
                        {"Resultaat", nullIfEmpty(project.result)}};
    Transaction transaction(db);
    ProjectNr number = project.number;
    if (number == 0) {
        number = db.insert("Tbl_Project", fields);
    } else {
        db.update("Tbl_Project", fields, {{"HulpverleningID", number}});
    }
    db.execute("UPDATE Tbl_Project SET Einddatum = NULL WHERE Einddatum IS NOT NULL "
               "AND Status IN (SELECT Statusnummer FROM Lkp_StatusBehandeling WHERE Lopend)");
    transaction.commit();
    return number;
}

void deleteProject(Database& db, ProjectNr number) {
    db.execute("DELETE FROM Tbl_Project WHERE HulpverleningID = ?", number);
}

RowSet projectAppointments(Database& db, ProjectNr project) {
    return db.select("SELECT ConsultID, DatumConsult, Doelstelling, Resultaat, ConsultCode, OmschrijvingCode "
                     "FROM Tbl_ConsultDetail WHERE HulpverleningIDL = ? ORDER BY DatumConsult DESC, TijdConsult DESC",
                     project);
}

RowSet doctorsOf(Database& db, RelationNr relation) {
    RowSet doctors = linkedCards(db, relation, LinkRole::Doctor);
    std::ranges::stable_sort(doctors, {}, [](const Row& doctor) { return doctor["adresnummer"].toInt(); });
    doctors.addColumn("Naam");
    for (Row& doctor : doctors) doctor.set("Naam", fullName(doctor));
    return doctors;
}

RowSet parentChoices(Database& db, RelationNr relation) {
    return db.select("SELECT ifnull(ACHTERNAAM, '') || ', ' || ifnull(VOORNAAM, '') || ' ' || ifnull(VOEG, '') || "
                     "' (' || ifnull(SoortKoppeling, '') || ')' AS Naam, adresnummer "
                     "FROM Tbl_KoppelAdres JOIN Tbl_ADRES ON adresnummer = AdresNummerNaar "
                     "WHERE AdresNummerVan = ? AND opnemen "
                     "ORDER BY ACHTERNAAM COLLATE NAMES, VOORNAAM COLLATE NAMES, adresnummer",
                     relation);
}

QString letterHead(Context& context, const Row& doctor, Formality formality) {
    return QStringList{BuildSalutation(context, doctor["adresnummer"].toInt(), formality).name,
                       doctor["ADRES"].toString(), doctor["POSTCODE"].toString() + " " + doctor["PLAATS"].toString(),
                       "", doctor["SoortKoppeling"].toString()}
        .join(CrLf);
}

QString statusLetter(Context& context, const Project& project, const Row* doctor) {
    Database& db = context.gcnMain;
    const ProjectWords words = ProjectWords::read(context);
    const Value status = db.scalar(
        "SELECT StatusBehandeling FROM Lkp_StatusBehandeling WHERE Statusnummer = ? AND Courant", project.status);
    const Value diagnosis = db.scalar(
        "SELECT DiagnoseOmschrijving FROM uTblDiagnose WHERE DiagnoseCode = ? AND courant", project.diagnosis);
    const std::vector<QStringList> paragraphs{
        {doctor ? letterHead(context, *doctor, Formality::Formal) : QString()},
        {doctor ? BuildSalutation(context, project.doctor, Formality::Formal).aanhef
                : context.ReadIni("Rapporten", "Aanhef", "Geachte heer, mevrouw")},
        {"Hierbij stuur ik u een overzicht van de status van de volgende cliënt."},
        {"Cliënt: " + project.clientName, "Geboortedatum: " + project.birthDate},
        {words.referral + " " + formatDate(project.referral), "Startdatum: " + formatDate(project.start),
         "Einddatum: " + formatDate(project.end)},
        {"Status: " + status.toString(), project.statusRemarks},
        {words.diagnosis + " " + diagnosis.toString()},
        {words.description, project.description},
        {words.plan, project.plan},
        {"Resultaat:", project.result},
    };
    QString letter;
    for (const QStringList& lines : paragraphs) letter += lines.join(CrLf) + CrLf + CrLf;
    return letter;
}

}  // namespace bx
