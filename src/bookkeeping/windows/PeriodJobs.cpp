#include "bookkeeping/windows/PeriodJobs.h"

#include "bookkeeping/rules/ProjectArchive.h"

namespace bx {
namespace {

Column dateColumn(const QString& field) {
    return {.field = field, .caption = field, .text = [field](const Row& project) {
                return project[field].toDate().toString("dd-MM-yyyy");
            }};
}

}  // namespace

QString unlockingText(Unlocking unlocking) {
    switch (unlocking) {
        case Unlocking::Possible: return ". Deze periode afsluiting is nog te ontsluiten";
        case Unlocking::YearClosed: return ". Dit was een jaarafsluiting en is niet meer te ontsluiten";
        case Unlocking::LastClosing: return ". Dit is de eerste afsluitdatum en is niet te ontsluiten";
    }
    return {};
}

PeriodJob::Outcome LockJob::runStep(int step) {
    const QString title =
        "Op slot zetten van de periode. \n\nU kunt deze periode in een later stadium weer ontsluiten\n";
    if (step == 1) {
        page_.say(title + "Laatste afsluitdatum: " + formatDate(context_.gdatClosingDate));
        page_.calendar->show();
        return Outcome::Shown;
    }
    if (step > 2) return Outcome::Finished;

    const QDate through = page_.calendar->date();
    if (!LockPeriod(context_, through)) {
        warn(&page_, "Datum moet na " + formatDate(context_.gdatClosingDate) + " liggen, kies een andere datum");
        return Outcome::PreviousStep;
    }
    page_.say(title + "Nieuwe afsluitdatum: " + formatDate(through));
    page_.sayMore("Einddatum van de periode is succesvol gezet op " + formatDate(through) +
                  "\n\nDruk op Stoppen om dit scherm te sluiten of op Verder om een andere periode afsluiting uit te "
                  "voeren");
    return Outcome::Shown;
}

PeriodJob::Outcome UnlockJob::runStep(int step) {
    if (step > 2) return Outcome::Finished;
    // After an unlock, "<< Vorige" comes back here with the closing before it, which may be a year closing.
    const QString latest = formatDate(context_.gdatClosingDate);
    if (const Unlocking refusal = unlocking(context_.gcnMain); refusal != Unlocking::Possible) {
        page_.refuse("Ontsluiten van de periode.\nLaatste afsluitdatum: " + latest + unlockingText(refusal));
        page_.sayMore("Er is geen periode om te ontsluiten. Druk op " + page_.back->text() +
                      " om een andere optie te kiezen of op Stoppen om dit scherm te sluiten");
        return Outcome::Shown;
    }
    if (step == 1) {
        page_.say("Ontsluiten van de periode.\nLaatste afsluitdatum: " + latest);
        page_.sayMore("Druk op " + page_.next->text() + " om de periode t/m " + latest +
                      " te onsluiten. Let op dat u bij het invoeren van nieuwe boekingen kan afwijken van reeds gedane "
                      "opgaven!   ");
        return Outcome::Shown;
    }
    UnlockPeriod(context_);
    const QString closed = formatDate(context_.gdatClosingDate);
    page_.say("Onsluiten van de periode.\nNieuwe afsluitdatum: " + closed);
    page_.sayMore("Einddatum van de periode is succesvol onsloten, de nieuwe einddatum is " + closed +
                  "\n\nDruk op Stoppen om dit scherm te sluiten of op Verder om een andere periode af- of ontsluiting "
                  "uit te voeren");
    return Outcome::Shown;
}

PeriodJob::Outcome ProjectArchiveJob::runStep(int step) {
    switch (step) {
        case 1:
            page_.say("Archiveren " + noun_.toLower() +
                      "en. \n\nU kunt deze dan niet meer wijzigen maar wel over rapporteren");
            page_.calendar->show();
            return Outcome::Shown;
        case 2: listProjects(); return Outcome::Shown;
        case 3: return archiveTicked();
        default: return Outcome::Finished;
    }
}

void ProjectArchiveJob::listProjects() {
    const RowSet projects = closedProjects(context_.gcnMain, page_.calendar->date());
    const QString found = QString("Er staan %1 afgesloten %2en klaar om gearchiveerd te worden verplaatst. \n")
                              .arg(projects.isEmpty() ? "geen" : QString::number(projects.size()), noun_.toLower());
    if (projects.isEmpty()) {
        page_.say(found + "\nKies 'Overslaan'. Kies 'Vorige' om de datum eventueel aan te passen.");
        page_.sayMore(
            "Druk op 'Vorige' om een andere datum te kiezen of op 'Stoppen' om met de afsluiting te eindigen");
        page_.next->setEnabled(false);
        return;
    }
    page_.say(
        found +
        "Kies 'Volgende' om deze te Archiveren of kies 'Vorige' om de datum eventueel aan te passen.\nU kunt door "
        "het uitzetten van het vinkje voorkomen dat een " +
        noun_.toLower() + " gearchiveerd wordt. ");
    page_.showList(
        {
            {"ID", "ID", 67},
            dateColumn("Startdatum"),
            dateColumn("Einddatum"),
            {.field = "Patient", .caption = "Client", .width = 167, .stretch = true},
            {"geboortedatum", "GebDatum"},
            {.field = "Omschrijving", .caption = "Omschrijving", .width = 233, .stretch = true},
            {"Diagnosecode", "Diagnosecode", 167},
        },
        projects, true);
    for (int position = 0; position < projects.size(); ++position) page_.ListView1->setTicked(position, true);
}

PeriodJob::Outcome ProjectArchiveJob::archiveTicked() {
    page_.showList();
    if (!confirm(&page_, "Definitief afsluiten " + noun_ + "en?")) return Outcome::Cancelled;
    ArchiveProjects(context_.gcnMain, page_.ListView1->tickedRows());
    page_.reportArchived("Archiveren gereed", "De " + noun_ + "en zijn succesvol gearchiveerd. ");
    return Outcome::Shown;
}

}  // namespace bx
