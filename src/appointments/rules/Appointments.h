#pragma once

#include "core/Context.h"

namespace bx {

using AppointmentNr = int;  ///< Tbl_ConsultDetail.ConsultID; 0 until it is stored
using ProjectNr = int;      ///< Tbl_Project.HulpverleningID; 0 is none

/// A row of Tbl_ConsultDetail.
struct Appointment {
    AppointmentNr number = 0;
    RelationNr relation = 0;
    QString client;
    QDate date;
    QTime start;
    QTime end;
    Decimal minutes;
    QString branch;
    QString location;
    QString subject;

    ProjectNr project = 0;
    QString result;

    bool toInvoice = false;
    bool invoiced = false;
    bool byTime = false;  ///< the quantity is the duration in hours, not one unit
    QString product;
    QString invoiceText;
    Decimal quantity;
    QString unit;

    bool operator==(const Appointment&) const = default;
};

/// Goes round at midnight.
QTime endTime(QTime start, Decimal minutes);
/// Negative when the end lies before the start.
int minutesBetween(QTime start, QTime end);
Decimal hoursOf(Decimal minutes);
/// What the digits of a typed time mean: "9" is "09:00" and "930" is "9:30". It need not be an existing time.
QString timeFromDigits(const QString& typed);

/// Throws when there is none.
Appointment readAppointment(Database& db, AppointmentNr number);
/// The appointments of the project or, without one, of the relation, earliest first.
QList<AppointmentNr> appointmentsOf(Database& db, RelationNr relation, ProjectNr project);
/// As the settings propose it, without a project.
Appointment newAppointment(Context& context, RelationNr relation);
/// The same again some days later, still to be stored and invoiced.
Appointment nextAppointment(const Context& context, Appointment appointment);
/// Adds or changes it and gives its number. A relation has one appointment at a date and time; a second throws.
AppointmentNr saveAppointment(Database& db, const Appointment& appointment);
void deleteAppointment(Database& db, AppointmentNr number);

/// Other relations' appointments that share time with this one, at any branch: "09:00 - 10:00: name. Filiaal: code".
QStringList overlapsOf(Database& db, const Appointment& appointment);
/// The relation with its related person, the related person, and the relation alone.
QStringList clientNames(Database& db, RelationNr relation);

enum class ProjectChoice { Running, All };
/// HulpverleningID and Omschrijving, the latest start first.
RowSet projectChoices(Database& db, RelationNr relation, ProjectChoice which);

enum class AppointmentFilter { Current, All };
/// A relation's appointments, earliest first. Current are those from today on and those still to be invoiced.
RowSet appointmentList(Context& context, RelationNr relation, AppointmentFilter filter);
/// Everybody's appointments of a day, by start time; at one branch or at all.
RowSet daySchedule(Database& db, QDate day, const std::optional<QString>& branch);

}  // namespace bx
