#include "courses/windows/CourseList.h"

namespace bx {
namespace {

Trap listTrap(const QString& hint) {
    return {"Er is een fout opgetreden met onderstaande oorzaak. " + hint +
                "U kunt gewoon verder werken, mocht de fout niet verklaarbaar zijn neem dan contact op met de "
                "leverancier.\n\nFoutomschrijving: ",
            {},
            "Fout"};
}

}  // namespace

CourseList::CourseList(Context& context, ShownCourse course, const Setup& setup)
    : context_(context),
      db_(context.gcnMain),
      course_(std::move(course)),
      list_(new Grid(element("ListView1", setup.index), setup.columns)),
      CmdOpen(iconButton(element("CmdOpen", setup.index), "edit", setup.openTip)) {
    const Trap adding = listTrap("Mogelijk heeft u een dubbele waarde proberen toe te voegen. ");
    QToolButton* CmdAdd = iconButton(element("CmdAdd", setup.index), "add", setup.addTip);
    QToolButton* CmdDel = iconButton(element("CmdDel", setup.index), "remove", setup.removeTip);
    QHBoxLayout* buttons = row({CmdAdd, CmdOpen, CmdDel, stretch()});
    if (!setup.addSeveralTip.isEmpty()) {
        QToolButton* several = iconButton(element("CmdAdd", setup.index + 4), "add-several", setup.addSeveralTip);
        buttons->insertWidget(1, several);
        onClick(
            several, this, [this] { CmdAdd_Click(true); }, adding);
    }
    if (setup.filtered) {
        filter_ = new ShowFilter(element("FraShow", setup.index), 2 * setup.index);
        buttons->addWidget(filter_);
        on(filter_, &ShowFilter::changed, this, &CourseList::subSetListview);
    }
    setLayout(column({grow(list_), buttons}));
    for (QToolButton* control : findChildren<QToolButton*>()) control->setIconSize({24, 24});
    list_->setCheckBoxes(true);

    onClick(
        CmdAdd, this, [this] { CmdAdd_Click(false); }, adding);
    onClick(CmdOpen, this, &CourseList::CmdOpen_Click);
    onClick(CmdDel, this, &CourseList::CmdDel_Click, listTrap({}));
    on(list_, &Grid::rowActivated, this, &CourseList::CmdOpen_Click);
    on(list_, &Grid::rowClicked, this,
       [this](int position) { list_->setTicked(position, !list_->isTicked(position)); });
    onEvent(list_->viewport(), QEvent::MouseButtonDblClick, [this, CmdAdd](QEvent&) {
        if (list_->rowCount() > 0) return false;
        CmdAdd->click();
        return true;
    });
}

void CourseList::subSetListview() {
    list_->setRows(read(course_().number, filter_ ? filter_->value() : Show::All));
    CmdOpen->setEnabled(list_->rowCount() > 0);
    // Its new rows may need more room than the window has, or no longer need what it was widened for.
    if (Form* window = Form::of(this)) window->fitToLists();
}

void CourseList::refill() {
    subSetListview();
    emit changed();
}

void CourseList::CmdAdd_Click(bool several) {
    add(several);
    refill();
}

void CourseList::CmdOpen_Click() {
    // The first row where the user has chosen none yet, but never another than the one that was chosen.
    const int position = list_->rowToActOn();
    if (position < 0) {
        if (list_->rowCount() > 0) tellToChoose(this, list_, "Selecteer eerst wat u wilt openen");
        return;
    }
    open(Row(list_->rowAt(position)));
    refill();
}

void CourseList::CmdDel_Click() {
    if (list_->rowCount() > 0 && list_->currentRow() < 0 && list_->tickedRows().isEmpty())
        return tellToChoose(this, list_, "Selecteer of vink eerst aan wat u wilt verwijderen");
    for (int position = 0; position < list_->rowCount(); ++position) {
        const bool marked = list_->isTicked(position) || position == list_->currentRow();
        if (marked && confirm(this, removalQuestion(list_->rowAt(position)), "Verwijderen"))
            remove(list_->rowAt(position));
    }
    refill();
}

}  // namespace bx
