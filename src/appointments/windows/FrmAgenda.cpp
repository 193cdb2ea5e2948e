#include "appointments/windows/FrmAgenda.h"

#include "appointments/windows/TimeSpinner.h"
#include "core/rules/MasterTables.h"

#include <QCalendarWidget>
#include <QHeaderView>

namespace bx {
namespace {

constexpr char AllBranches[] = "* Allen";
const QTime StartOfDay(9, 0);

QCalendarWidget* calendar(const QString& name, QDate date) {
    auto* view = named(name, new QCalendarWidget);
    view->setFirstDayOfWeek(Qt::Monday);
    view->setSelectedDate(date);
    view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return view;
}

}  // namespace

FrmAgenda::FrmAgenda(QWidget* parent, Database& db, Mode mode, const Plan& proposal)
    : Form("FrmAgenda", "Agenda", parent),
      db_(db),
      MonthView1(calendar("MonthView1", proposal.date)),
      MonthView2(calendar("MonthView2", proposal.lastDate)),
      hours_(new TimeSpinner(TimeSpinner::Part::Hours)),
      minutes_(new TimeSpinner(TimeSpinner::Part::Minutes)),
      duration_(new TimeSpinner(TimeSpinner::Part::Duration)) {
    MSHFlexGrid1->setColumns({{"Van", "Van", 47},
                              {"Tot", "Tot", 47},
                              {"Client", "Client", 133},
                              {"Lokatie", "Lokatie", 100},
                              {"Onderwerp", "Onderwerp", 133}});
    MSHFlexGrid1->horizontalHeader()->setSectionsClickable(true);
    QLabel* firstDate = label("LblText_6", "Cursus loopt vanaf:");
    QWidget* series = seriesPanel();
    QWidget* location = panel("PicCourse_0", row({label("LblText_5", "Lokatie"), grow(TxtLocation)}));
    QPushButton* CmdOk = button("CmdOk", "OK");
    QPushButton* cmdCancel = button("cmdCancel", "Annuleren");
    setLayout(column({
        grow(row({
            column({firstDate, MonthView1, series, stretch()}),
            grow(column({
                row({label("LblText_4", "Praktijk"), grow(Combo1)}),
                grow(MSHFlexGrid1),
                label("LblText_3", "Klik op een item hierboven om een aansluitende afspraak te maken"),
                timeLayout(),
                location,
            })),
        })),
        row({stretch(), CmdOk, cmdCancel}),
    }));
    firstDate->setVisible(mode == Mode::CourseSeries);
    series->setVisible(mode == Mode::CourseSeries);
    location->setVisible(mode != Mode::Appointment);
    setCancelButton(cmdCancel);
    setPreferredSize(900, 420);

    on(MonthView1, &QCalendarWidget::selectionChanged, this, &FrmAgenda::sFillSchedule);
    on(Combo1, &PickList::picked, this, &FrmAgenda::sFillSchedule);
    for (QCalendarWidget* view : {MonthView1, MonthView2}) {
        on(view, &QCalendarWidget::clicked, this, [CmdOk] { CmdOk->setFocus(); });
        on(view, &QCalendarWidget::activated, this, [CmdOk] { CmdOk->setFocus(); });
    }
    const auto followOn = [this](int position) { setStart(MSHFlexGrid1->rowAt(position)["Tot"].toTime()); };
    on(MSHFlexGrid1, &Grid::rowClicked, this, followOn);
    on(MSHFlexGrid1, &Grid::rowActivated, this, followOn);
    on(MSHFlexGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] { setStart(StartOfDay); });
    on(MSHFlexGrid1, &Grid::blankClicked, this, [this] {
        if (MSHFlexGrid1->rowCount() == 0) setStart(StartOfDay);
    });
    onClick(CmdOk, this, [this] { accept(); });
    onClick(cmdCancel, this, [this] { reject(); });

    offerBranches(proposal.branch);
    TxtLocation->setText(proposal.location);
    duration_->setValue(proposal.minutes);
    setStart(proposal.start);
    sFillSchedule();
}

QLayout* FrmAgenda::timeLayout() {
    for (TimeSpinner* box : {hours_, minutes_, duration_}) on(box, &TimeSpinner::edited, this, &FrmAgenda::showEnd);
    return row({label("LblText_0", "Starttijd"), hours_, label("Label1", ":"), minutes_, stretch(),
                label("LblText_1", "Duur (minuten)"), duration_, stretch(), label("LblText_2", "Eindtijd"),
                LblEindtijd});
}

QWidget* FrmAgenda::seriesPanel() {
    auto* days = new QGridLayout;
    days->addWidget(label("LblText_7", "Elke:"), 0, 0);
    for (const char* day : {"Maandag", "Dinsdag", "Woensdag", "Donderdag", "Vrijdag", "Zaterdag", "Zondag"}) {
        const int index = static_cast<int>(ChkDay.size());
        ChkDay << checkBox(element("ChkDay", index + 1), day);
        days->addWidget(ChkDay.last(), index % 4, 1 + index / 4);
    }
    return panel("PicCourse_1", column({new QLabel("tot en met:"), MonthView2, days}));
}

void FrmAgenda::offerBranches(const std::optional<QString>& chosen) {
    const QString text = chosen.value_or(AllBranches);
    QStringList branches = QStringList{AllBranches} + currentBranches(db_).texts("AgendacodePt");
    if (!branches.contains(text, Qt::CaseInsensitive)) branches << text;
    Combo1->setTexts(branches);
    Combo1->setKey(text);
}

void FrmAgenda::sFillSchedule() {
    const Plan chosen = plan();
    MSHFlexGrid1->setRows(daySchedule(db_, chosen.date, chosen.branch));
    for (int day = 1; QCheckBox * box : std::as_const(ChkDay)) box->setChecked(day++ == chosen.date.dayOfWeek());
}

void FrmAgenda::setStart(QTime start) {
    if (!start.isValid()) start = StartOfDay;
    hours_->setValue(start.hour());
    minutes_->setValue(start.minute());
    showEnd();
}

void FrmAgenda::showEnd() {
    LblEindtijd->setText(formatTime(plan().end()));
}

FrmAgenda::Plan FrmAgenda::plan() const {
    Plan chosen{.date = MonthView1->selectedDate(),
                .start = QTime(hours_->value(), minutes_->value()),
                .minutes = duration_->value(),
                .location = TxtLocation->text(),
                .lastDate = MonthView2->selectedDate()};
    if (!Combo1->currentText().startsWith(u'*')) chosen.branch = Combo1->currentText();
    for (int day = 1; day <= ChkDay.size(); ++day) {
        if (ChkDay[day - 1]->isChecked()) chosen.weekdays << day;
    }
    return chosen;
}

std::optional<FrmAgenda::Plan> FrmAgenda::ask() {
    return exec() == Accepted ? std::optional(plan()) : std::nullopt;
}

}  // namespace bx
