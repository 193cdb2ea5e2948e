#pragma once

#include "appointments/rules/Appointments.h"
#include "relations/rules/Names.h"

namespace bx {

/// A row of Tbl_Project: a project or, in a care practice, a treatment.
struct Project {
    ProjectNr number = 0;
    RelationNr client = 0;
    QString clientName;
    QString birthDate;  ///< as the address card's three boxes stand: "--" when they are empty
    QDate start;
    QDate referral;
    QDate end;
    Value status;
    QString statusRemarks;
    Value diagnosis;
    RelationNr doctor = 0;
    QString parent;
    QString description;
    QString plan;
    QString result;

    bool operator==(const Project&) const = default;
};

/// What the project card calls things: the words of care, unless the practice calls its projects "Project".
struct ProjectWords {
    QString noun;
    QString parentName;  ///< from the settings, also where the label has a word of its own
    bool care = true;
    QString contact = "arts";

    // Labels.
    QString referral = "Verwijzingdatum:";
    QString doctor = "Arts:";
    QString diagnosis = "Diagnose:";
    QString plan = "Behandelplan:";
    QString description = "Omschrijving:";
    QString parent;

    static ProjectWords read(const Context& context);
    QString card() const { return noun + "kaart"; }
};

/// Oldest first.
QList<ProjectNr> projectNumbers(Database& db, RelationNr relation);
/// Throws when there is none.
Project readProject(Database& db, ProjectNr number);
/// Starts today with the default status, under the name and birth date of the address card. It is not stored yet.
Project newProject(Context& context, RelationNr relation);
/// Adds or changes it and gives its number. Every running project, of any relation, loses its end date.
ProjectNr saveProject(Database& db, const Project& project);
/// Its appointments and purchase lines stay.
void deleteProject(Database& db, ProjectNr number);

/// Newest first.
RowSet projectAppointments(Database& db, ProjectNr project);
/// The linked doctors, as linkedCards() has them, and their Naam.
RowSet doctorsOf(Database& db, RelationNr relation);
/// The current cards that the relation links to, by name: Naam, with the kind of link, and adresnummer.
RowSet parentChoices(Database& db, RelationNr relation);

/// The address and the kind of link of one of doctorsOf().
QString letterHead(Context& context, const Row& doctor, Formality formality);
/// A letter about the state of a project, to one of doctorsOf() or to nobody in particular.
QString statusLetter(Context& context, const Project& project, const Row* doctor);

}  // namespace bx
