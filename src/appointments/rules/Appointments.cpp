#include "appointments/rules/Appointments.h"

#include "platform/Locale.h"
#include "platform/Text.h"
#include "relations/rules/Cards.h"

namespace bx {
namespace {

constexpr int MinutesPerDay = 24 * 60;

int daysAhead(const Context& context) {
    return context.ReadIniNumber("Defaults", "VolgendeAfspraak", "7");
}

Fields fieldsOf(const Appointment& appointment) {
    return {{"RelatieNrC", appointment.relation},
            {"Client", appointment.client},
            {"DatumConsult", appointment.date},
            {"TijdConsult", appointment.start},
            {"Eindtijd", appointment.end},
            {"AantalEenh", appointment.minutes},
            {"Praktijk", nullIfEmpty(appointment.branch)},
            {"Lokatie", nullIfEmpty(appointment.location)},
            {"Doelstelling", nullIfEmpty(appointment.subject)},
            {"HulpverleningIDL", appointment.project},
            {"Resultaat", nullIfEmpty(appointment.result)},
            {"Factureren", appointment.toInvoice},
            {"Gefactureerd", appointment.invoiced},
            {"Duur", appointment.byTime},
            {"ConsultCode", nullIfEmpty(appointment.product)},
            {"OmschrijvingCode", nullIfEmpty(appointment.invoiceText)},
            {"AantalPer", appointment.quantity},
            {"per", nullIfEmpty(appointment.unit)}};
}

}  // namespace

QTime endTime(QTime start, Decimal minutes) {
    return start.addSecs(static_cast<int>(minutes.toLong() % MinutesPerDay) * 60);
}

int minutesBetween(QTime start, QTime end) {
    return start.secsTo(end) / 60;
}

Decimal hoursOf(Decimal minutes) {
    return minutes / 60;
}

QString timeFromDigits(const QString& typed) {
    QString digits = typed;
    digits.removeIf([](QChar c) { return c < u'0' || c > u'9'; });
    switch (digits.size()) {
        case 1: return "0" + digits + ":00";
        case 2: return digits + ":00";
        case 3: return digits.left(1) + ":" + digits.mid(1);
        default: return digits.left(2) + ":" + digits.mid(2, 2);
    }
}

Appointment readAppointment(Database& db, AppointmentNr number) {
    const auto found = db.selectFirst("SELECT * FROM Tbl_ConsultDetail WHERE ConsultID = ?", number);
    if (!found) throw Error(QString("De afspraak met nummer %1 bestaat niet").arg(number));
    const Row& row = *found;
    return {.number = number,
            .relation = row["RelatieNrC"].toInt(),
            .client = row["Client"].toString(),
            .date = row["DatumConsult"].toDate(),
            .start = row["TijdConsult"].toTime(),
            .end = row["Eindtijd"].toTime(),
            .minutes = row["AantalEenh"].toDecimal(),
            .branch = row["Praktijk"].toString(),
            .location = row["Lokatie"].toString(),
            .subject = row["Doelstelling"].toString(),
            .project = row["HulpverleningIDL"].toInt(),
            .result = row["Resultaat"].toString(),
            .toInvoice = row["Factureren"].toBool(),
            .invoiced = row["Gefactureerd"].toBool(),
            .byTime = row["Duur"].toBool(),
            .product = row["ConsultCode"].toString(),
            .invoiceText = row["OmschrijvingCode"].toString(),
            .quantity = row["AantalPer"].toDecimal(),
            .unit = row["per"].toString()};
}

QList<AppointmentNr> appointmentsOf(Database& db, RelationNr relation, ProjectNr project) {
    const QString sql = "SELECT ConsultID FROM Tbl_ConsultDetail WHERE %1 = ? ORDER BY DatumConsult, TijdConsult";
    const RowSet rows =
        project != 0 ? db.select(sql.arg("HulpverleningIDL"), project) : db.select(sql.arg("RelatieNrC"), relation);
    QList<AppointmentNr> numbers;
    for (const Row& row : rows) numbers << row[0].toInt();
    return numbers;
}

Appointment newAppointment(Context& context, RelationNr relation) {
    const auto card = readCard(context.gcnMain, relation);
    if (!card) throw Error(QString("Relatie %1 bestaat niet").arg(relation));
    QTime start = parseTime(timeFromDigits(context.ReadIni("Defaults", "Begintijd", "08:00").section(u':', 0, 1)));
    if (!start.isValid()) start = QTime(8, 0);
    const int minutes = context.ReadIniNumber("Defaults", "Duur", "1");
    const QString branch = (*card)["Filiaal"].toString();
    return {.relation = relation,
            .client = fullName(*card),
            .date = context.today().addDays(daysAhead(context)),
            .start = start,
            .end = endTime(start, minutes),
            .minutes = minutes,
            .branch = branch,
            .location = branch,
            .toInvoice = context.ReadIniFlag("Defaults", "AfspraakFactureren", "1"),
            .byTime = context.ReadIniFlag("Defaults", "Duration", "true")};
}

Appointment nextAppointment(const Context& context, Appointment appointment) {
    appointment.number = 0;
    appointment.date = appointment.date.addDays(daysAhead(context));
    appointment.invoiced = false;
    return appointment;
}

AppointmentNr saveAppointment(Database& db, const Appointment& appointment) {
    try {
        if (appointment.number == 0) return db.insert("Tbl_ConsultDetail", fieldsOf(appointment));
        db.update("Tbl_ConsultDetail", fieldsOf(appointment), {{"ConsultID", appointment.number}});
        return appointment.number;
    } catch (const DatabaseError& error) {
        if (!error.isDuplicate()) throw;
        throw InputError(
            "Deze client heeft al een afspraak op deze datum en tijd. U dient datum of tijd aan te passen daar "
            "voordat u kunt bewaren!");
    }
}

void deleteAppointment(Database& db, AppointmentNr number) {
    db.execute("DELETE FROM Tbl_ConsultDetail WHERE ConsultID = ?", number);
}

QStringList overlapsOf(Database& db, const Appointment& appointment) {
    const QTime start = appointment.start;
    const QTime end = appointment.end;
    QStringList lines;
    for (const Row& other : daySchedule(db, appointment.date, std::nullopt)) {
        if (other["RelatieNrC"].toInt() == appointment.relation) continue;
        const QTime from = other["Van"].toTime();
        const QTime to = other["Tot"].toTime();
        if (!from.isValid() || !to.isValid()) continue;
        if ((start >= from && start < to) || (end > from && end <= to) || (start < from && end > to)) {
            lines << formatTime(from) + " - " + formatTime(to) + ": " + other["Client"].toString() +
                         ". Filiaal: " + other["Praktijk"].toString();
        }
    }
    return lines;
}

QStringList clientNames(Database& db, RelationNr relation) {
    const auto card = readCard(db, relation);
    if (!card) return {};
    const QString own = fullName(*card);
    const QString related = fullName(Row({"VOORNAAM", "VOEG", "ACHTERNAAM"},
                                         {(*card)["VOORNAAMrel"], (*card)["VOEGrel"], (*card)["ACHTERNAAMrel"]}));
    const QString linkWord =
        db.scalar("SELECT KoppelTekst FROM Lkp_Koppel WHERE Koppelcode = ?", (*card)["KoppelReleatie"]).toString();
    return {trimmedLeft(own + " " + linkWord.toLower() + " " + related), related, own};
}

RowSet projectChoices(Database& db, RelationNr relation, ProjectChoice which) {
    RowSet choices({"HulpverleningID", "Omschrijving"});
    for (const Row& project :
         db.select("SELECT HulpverleningID, StartDatum FROM Tbl_Project "
                   "JOIN Lkp_StatusBehandeling ON Statusnummer = Status WHERE ClientID = ? AND (? OR Lopend) "
                   "ORDER BY StartDatum DESC, HulpverleningID DESC",
                   relation, which == ProjectChoice::All)) {
        choices.append({project[0], QString(project[0].toString() + ". Startdatum:  " + displayText(project[1]))});
    }
    return choices;
}

RowSet appointmentList(Context& context, RelationNr relation, AppointmentFilter filter) {
    return context.gcnMain.select(
        "SELECT ConsultID, DatumConsult, TijdConsult, Eindtijd, Doelstelling, ConsultCode, "
        "Factureren AND NOT Gefactureerd AS Waiting FROM Tbl_ConsultDetail "
        "WHERE RelatieNrC = ? AND (? OR Waiting OR DatumConsult >= ?) ORDER BY DatumConsult, TijdConsult",
        relation, filter == AppointmentFilter::All, context.today());
}

RowSet daySchedule(Database& db, QDate day, const std::optional<QString>& branch) {
    return db.select(
        "SELECT TijdConsult AS Van, Eindtijd AS Tot, Client, Lokatie, Doelstelling AS Onderwerp, Praktijk, "
        "RelatieNrC FROM Tbl_ConsultDetail WHERE DatumConsult = ? AND (? OR Praktijk = ?) "
        "ORDER BY TijdConsult, ConsultID",
        day, !branch.has_value(), branch);
}

}  // namespace bx
