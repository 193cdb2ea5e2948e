#include "courses/windows/EnrolmentList.h"

#include "core/windows/dFrmListview.h"
#include "courses/windows/dFrmCourseRel.h"

namespace bx {
namespace {

QString remarkOnEnrolling(const Course& course, Role role) {
    if (role == Role::Teacher) return "Krijgt geen factuur (docent/redacteur)";
    if (course.method == InvoiceMethod::FixedDate) {
        return "LET OP: vaste prolongatie datum\nAls u een tussentijdse factuur wilt sturen dient u dit handmatig te "
               "doen vanuit het detailscherm";
    }
    if (course.method == InvoiceMethod::Manual) {
        return "LET OP: deze cursus/abonnement is ingesteld op niet automatisch factureren\nAls u een factuur wilt "
               "sturen dient u dit handmatig te doen vanuit het detailscherm";
    }
    return {};
}

QString remarkWithoutInvoiceDate(InvoiceMethod method) {
    const QString incidental = "\nU kunt vanuit het cursus detailscherm wel incidenteel factureren";
    const QString changed = "LET OP: U heeft de facturatie methode veranderd, hierdoor is een volgende factuurdatum "
                            "nodig. De datum voor de volgende factuur is ";
    switch (method) {
        case InvoiceMethod::Once:
            return "Geen volgende factuur omdat deze cursus eenmalig wordt gefactureerd. " + incidental;
        case InvoiceMethod::Periodic: return changed + "op vandaag gezet, u kunt deze aanpassen";
        case InvoiceMethod::FixedDate:
            return changed + "bepaald door de vaste datum in de facturatie tab, u kunt deze hier niet aanpassen";
        default: return "Geen volgende factuur omdat deze cursus niet automatisch wordt gefactureerd. " + incidental;
    }
}

QString remarkOnChanging(const Course& course, Role role, const EnrolmentTerms& terms) {
    if (role == Role::Teacher) return wordsFor(course.kind).teacher;
    if (!terms.nextInvoice.isValid()) return remarkWithoutInvoiceDate(course.method);
    if (!terms.active) {
        return "Geen volgende factuur omdat cursist eindigt met de cursus. \nU kunt vanuit het cursus detailscherm nog "
               "wel een factuur aanmaken";
    }
    if (course.method != InvoiceMethod::FixedDate) return {};
    return "LET OP: dit is de eerstvolgende factuurdatum voor de cursus. \nAls u een tussentijdse factuur wilt sturen "
           "dient u deze via de knop 'Incidenteel factureren' aan te maken";
}

}  // namespace

EnrolmentList::EnrolmentList(Desktop& desktop, ShownCourse course, Role role)
    : CourseList(desktop.context(), std::move(course), setupFor(role)), desktop_(desktop), role_(role) {}

CourseList::Setup EnrolmentList::setupFor(Role role) {
    Columns columns{{"pcrRelation", "RelNr", 67}, {"Naam", "Naam", 200},   {"pcrStartDate", "Startdatum", 80},
                    {"EndDate", "Einddatum", 80}, {"ADRES", "Adres", 167}, {"PCPlaats", "Plaats", 167}};
    if (role == Role::Teacher) {
        return {1, columns, "Toevoegen docent of redacteur", "Openen en gegevens aanpassen",
                "Geslecteerde Docent(en) of redacteur(en) verwijderen"};
    }
    columns.insert(columns.begin() + 4,
                   {{.field = "FactuurnummerGen", .caption = "Fact Nr", .width = 67, .right = true},
                    {"Status", "Status", 100},
                    {"pcrNextInvcoice", "Vlgnd Fact", 80}});
    return {0,
            columns,
            "Cliënt toevoegen",
            "Cliënt openen en gegevens aanpassen",
            "Geselecteerde Cliënt(en) verwijderen",
            "Meerdere cliënten tegelijkertijd toevoegen"};
}

RowSet EnrolmentList::read(CourseNr course, Show show) {
    return enrolments(db_, course, role_, show, context_.today());
}

RowSet EnrolmentList::pickCards(bool several) {
    const QString action = several ? "Voeg sel. toe" : "Voeg relatie toe";
    dFrmListview dialog(
        this, {.mode = dFrmListview::Mode::CallerTicks,
               .caption = "Selecteer relaties",
               .explanation = (several ? "Selecteer één of meerdere relaties uit de lijst en druk op de knop '"
                                       : "Selecteer een relaties uit de lijst en druk op de knop '") +
                              action +
                              "' om deze toe te voegen aan de cursus of het abonnement.\n\nToets één of meer letters "
                              "in om snel in de gesorteerde kolom te zoeken",
               .columns = {{"adresnummer", "Rel nr.", 67},
                           {"Achternaam", "Achternaam", 133},
                           {"Naam", "Voornaam", 133},
                           {"Achternaam_2", "Achternaam_2", 100},
                           {"Naam_2", "Voornaam_2", 100},
                           {"Adres", "Adres", 133},
                           {"PCplaats", "Plaats", 200}},
               .rows = enrolmentCandidates(db_),
               .checkBoxes = several,
               .escapeCancels = false,
               .sortColumn = 1});
    dialog.OKButton->setText(action);
    dialog.openBelow(desktop_.belowToolbar() + QPoint(10, 0));
    if (dialog.ask() != dFrmListview::Choice::Ok) return {};
    if (!several) dialog.ListView1->setTicked(dialog.ListView1->currentRow(), true);
    return dialog.ListView1->tickedRows();
}

void EnrolmentList::add(bool several) {
    QList<RelationNr> relations;
    QString listing;
    for (const Row& card : pickCards(several)) {
        relations << card["adresnummer"].toInt();
        if (several)
            listing += card["Achternaam"].toString() + ", " + card["Naam"].toString() + " - " +
                       card["adresnummer"].toString() + "\n";
    }
    if (!relations.isEmpty()) subSelectRelations(relations, listing);
}

void EnrolmentList::enrolRelation(RelationNr relation) {
    subSelectRelations({relation}, {});
    refill();
}

void EnrolmentList::subSelectRelations(const QList<RelationNr>& relations, const QString& listing) {
    const Course course = course_();
    dFrmCourseRel dialog(this, "Relaties toevoegen aan cursus- en abonnementen administratie",
                         proposedTerms(course, role_, context_.today()), course.method,
                         remarkOnEnrolling(course, role_), context_.today());
    if (listing.isEmpty()) {
        dialog.showRelation(db_, relations.first());
    } else {
        dialog.showListing(listing);
    }
    const std::optional<EnrolmentTerms> terms = dialog.ask();
    if (!terms) return;

    QList<RelationNr> newcomers;
    QList<RelationNr> returning;
    for (const RelationNr relation : relations) {
        const std::optional<Row> known = findEnrolment(db_, course.number, relation);
        if (!known || mayReturn(*known)) (known ? returning : newcomers) << relation;
    }
    guarded(this, [&] { enrol(db_, course.number, role_, *terms, newcomers, returning); },
            {"er is een fout ontstaan met onderstaande omschrijving. Deze functie wordt afgesloten\n", {}});
}

bool EnrolmentList::mayReturn(const Row& enrolment) {
    const bool isTeacher = enrolment["pcrRelationType"].toCode<Role>() == Role::Teacher;
    if (!isTeacher && !enrolment["pcrActive"].toBool()) {
        return confirm(this, "U wilt een relatie toevoegen die reeds aan de cursus/abonnement verbonden is maar niet "
                             "meer actief is.\n\nWilt u deze weer actief maken?");
    }
    warn(this,
         QString("U probeert een relatie toe te voegen die al toegevoegd was%1. Het betreft %2  - rel.nr: %3\nDeze "
                 "wordt overgeslagen, druk op OK om verder te gaan")
             .arg(isTeacher ? " als docent" : "", enrolment["Naam"].toString(), enrolment["pcrRelation"].toString()));
    return false;
}

void EnrolmentList::openRelation(RelationNr relation, Show show) {
    if (show == Show::All) filter_->setValue(show);
    subSetListview();
    if (list().selectKey("pcrRelation", relation)) CmdOpen_Click();
}

void EnrolmentList::open(const Row& row) {
    const Course course = course_();
    const RelationNr relation = row["pcrRelation"].toInt();
    EnrolmentTerms terms = termsOf(row);
    const QString remark = remarkOnChanging(course, role_, terms);
    if (role_ == Role::Teacher) {
        terms.nextInvoice = {};
    } else if (!terms.nextInvoice.isValid() && repeats(course.method)) {
        terms.nextInvoice = course.method == InvoiceMethod::FixedDate ? course.nextInvoice : context_.today();
    }
    dFrmCourseRel dialog(this, "Gegevens relatie inzien en cursus gegevens aanpassen", terms, course.method, remark,
                         context_.today());
    dialog.showRelation(db_, relation);
    if (const auto changed = dialog.ask()) changeEnrolment(db_, course.number, relation, *changed);
}

QString EnrolmentList::removalQuestion(const Row& row) const {
    return "Wilt u de relatie [" + row["pcrRelation"].toString() + " - " + row["Naam"].toString() +
           "] uit deze cursus verwijderen?\n\n"
           "LET OP: u verwijdert hiermee de historie, als deze er is dan kunt u beter deze relatie op non-actief "
           "zetten";
}

void EnrolmentList::remove(const Row& row) {
    removeEnrolment(db_, row["pcrProject"].toInt(), row["pcrRelation"].toInt());
}

}  // namespace bx
