#include "courses/windows/CourseOverview.h"

#include "courses/rules/CourseInvoicing.h"
#include "courses/windows/InvoiceRun.h"
#include "reports/windows/Export.h"
#include "reports/windows/FrmPrinten.h"

namespace bx {
namespace {

constexpr int TwipsPerPixel = 15;
constexpr int DescriptionColumn = 3;
constexpr char InvoiceCaption[] = "Facturen maken";

}  // namespace

Columns overviewColumns(Context& context) {
    const QStringList fields = courseOverview(context.gcnMain, Show::Current, context.today()).columns();
    Columns columns;
    for (const Row& defined : overviewLayout(context)) {
        const int index = static_cast<int>(columns.size());
        if (index == fields.size()) break;
        columns.push_back({.field = fields[index],
                           .caption = defined["Tekst"].toString(),
                           .width = defined["Breedte"].toInt() / TwipsPerPixel,
                           .stretch = index == DescriptionColumn});
    }
    return columns;
}

CourseOverview::CourseOverview(Desktop& desktop) : desktop_(desktop), context_(desktop.context()) {
    const Trap trap{"Er is een fout onstaan met onderstaande omschrijving. Mocht dit vaker voorkomen, neem dan contact "
                    "op met de leverancier\nOmschrijving: ",
                    {}};
    const auto command = [&](int index, const char* caption, auto handler) {
        QPushButton* control = button(element("CmdButtonKop", index), caption);
        onClick(control, this, handler, trap);
        return control;
    };
    invoiceButton_ = command(3, InvoiceCaption, &CourseOverview::runInvoicing);
    QPushButton* CmdExport = button("CmdExport", "Exporteren naar Excel");
    MSHFlexGrid1->setColumns(overviewColumns(context_));
    setLayout(column({
        grow(MSHFlexGrid1),
        panel("PicButtonKop",
              row({command(0, "Open", &CourseOverview::openSelected),
                   command(1, "Nieuw", [this] { emit added(addCourse(context_)); }), filter_, stretch(), invoiceButton_,
                   command(4, "Rapporten",
                           [this] { FrmPrinten::openOn(desktop_).showCategory(ReportCategory::Courses); }),
                   CmdExport, command(2, "Afsluiten", [this] { emit closed(); })})),
    }));
    setFocusProxy(MSHFlexGrid1);

    on(MSHFlexGrid1, &Grid::rowActivated, this, &CourseOverview::openSelected, trap);
    on(filter_, &ShowFilter::changed, this, &CourseOverview::refresh);
    onClick(CmdExport, this, [this] { SubExportCSV(context_, this, ExportKind::CoursePlanning); },
            {"Er heeft zich een fout voorgedaan met onderstaande beschrijving\nBeschrijving: ", {}});
}

void CourseOverview::refresh() {
    const Value selected = MSHFlexGrid1->current() ? (*MSHFlexGrid1->current())["prID"] : Value();
    MSHFlexGrid1->setRows(courseOverview(context_.gcnMain, filter_->value(), context_.today()));
    if (!MSHFlexGrid1->selectKey("prID", selected)) MSHFlexGrid1->setCurrentRow(0);

    const int due = dueEnrolments(context_.gcnMain, invoiceHorizon(context_)).size();
    invoiceButton_->setText(due > 0 ? QString("Facturen maken (%1)").arg(due) : InvoiceCaption);
    setBackColor(bold(invoiceButton_, due > 0), due > 0 ? QColor(255, 128, 128) : QColor());
}

void CourseOverview::openSelected() {
    const Row* course = MSHFlexGrid1->current();
    if (!course) return tellToChoose(this, MSHFlexGrid1, "Geen cursussen aanwezig");
    emit opened((*course)["prID"].toInt());
}

void CourseOverview::runInvoicing() {
    guarded(this, [this] {
        if (!subGenerateCourseInvoice(context_, this)) return;
        refresh();
        invoiceButton_->setText(InvoiceCaption);
    });
    desktop_.refreshPanels();
}

}  // namespace bx
