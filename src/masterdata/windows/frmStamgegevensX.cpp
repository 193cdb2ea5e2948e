#include "masterdata/windows/frmStamgegevensX.h"

#include "core/windows/FrmChangePass.h"
#include "core/windows/dFrmListing.h"
#include "masterdata/windows/FrmStamDefaults.h"

#include <QHeaderView>

namespace bx {
namespace {

constexpr quint32 DefaultRowColor = 0xFFFF80;
constexpr quint32 PanelColor = 0xE8E7C8;
constexpr int ListWidth = 210;

Columns gridColumns(const Screen& screen) {
    Columns columns;
    for (const ScreenField& field : screen.fields) {
        columns.push_back({.field = field.column,
                           .caption = field.caption,
                           .width = field.width,
                           .format = formatOf(field),
                           .right = field.kind == FieldKind::Number});
    }
    // An empty column takes the spare width, so that the others stay above their boxes.
    columns.push_back({.width = 1, .text = [](const Row&) { return QString(); }});
    return columns;
}

}  // namespace

frmStamgegevensX::frmStamgegevensX(Desktop& desktop)
    : Form("frmStamgegevensX", " Stamgegevens ", desktop.mainWindow()), desktop_(desktop), context_(desktop.context()) {
    DataList1->setRows(screenList(context_));
    layOut();
    showScreen(loadScreen(context_, ScreenItem::Products));

    on(DataList1, &Grid::currentRowChanged, this, &frmStamgegevensX::DataList1_Click);
    on(MSHFlexGrid1, &Grid::currentRowChanged, this, &frmStamgegevensX::MSHFlexGrid1_RowChange);
    onClick(CmdOk, this, &frmStamgegevensX::CmdOk_Click);
    onClick(CmdAdd, this, &frmStamgegevensX::CmdAdd_Click);
    onClick(CmdDelete, this, &frmStamgegevensX::CmdDelete_Click);
    onClick(CmdDefault, this, &frmStamgegevensX::CmdDefault_Click);
    onClick(CmdUnlockKey, this, &frmStamgegevensX::CmdUnlockKey_Click);
    onClick(CmdChangePass, this, &frmStamgegevensX::CmdChangePass_Click);
    onClick(CmdDefaults, this, [this] { openSettings(desktop_); });
    onClick(cmdClose, this, [this] { unload(); });
    onClick(cmdCancel, this, [this] {
        showRow(position_);
        MSHFlexGrid1->setFocus();
    });
}

void frmStamgegevensX::layOut() {
    DataList1->horizontalHeader()->hide();
    DataList1->setAlternatingRowColors(false);
    LblMessage->setAlignment(Qt::AlignTop);
    setTextColor(LblMessage, Qt::red);
    setBackColor(CmdDefault, bgr(DefaultRowColor));
    MSHFlexGrid1->setBackColors(
        [this](const Row& shown, int) { return screen_.isDefault(shown) ? bgr(DefaultRowColor) : QColor(); });

    QWidget* PicRegel =
        panel("PicRegel", column({grow(fieldRoom_), row({CmdUnlockKey, CmdDefault, CmdChangePass, stretch()})}));
    PicRegel->layout()->setContentsMargins(4, 8, 4, 8);
    PicRegel->setMinimumHeight(136);
    setBackColor(PicRegel, bgr(PanelColor));

    // As designed, or as wide as the names of the screens need where the font is large.
    const int listWidth = std::max(ListWidth, DataList1->sizeHint().width());
    QWidget* left = panel({}, column({grow(DataList1), CmdDefaults, LblMessage}));
    left->setFixedWidth(listWidth);
    LblMessage->setMinimumHeight(7 * fontMetrics().lineSpacing());
    // The buttons are a row of their own below the rest, so that they stay in view when a wide table scrolls.
    auto* underList = new QWidget;
    underList->setFixedWidth(listWidth);
    setLayout(column({
        grow(row({left, grow(column({grow(MSHFlexGrid1), PicRegel}))})),
        row({underList, CmdDelete, CmdAdd, stretch(), cmdCancel, CmdOk, cmdClose}),
    }));
    setCancelButton(cmdCancel);
}

void frmStamgegevensX::Form_Activate() {
    DataList1->setFocus();
}

bool frmStamgegevensX::Form_QueryUnload(CloseReason) {
    if (state_ == State::Viewing) return true;
    return !confirm(this, "Wilt u eventuele wijzigingen opslaan alvorens af te sluiten?", windowTitle()) ||
           CmdOk_Click();
}

void frmStamgegevensX::Form_Unload() {
    desktop_.returnToDesktop();
}

void frmStamgegevensX::DataList1_Click() {
    // The list never names another table than the one that is shown.
    const auto follow = qScopeGuard([this] { DataList1->selectKey("Item", screen_.item); });
    if (const Row* chosen = DataList1->current())
        showScreen(loadScreen(context_, (*chosen)["Item"].toCode<ScreenItem>()));
}

void frmStamgegevensX::showScreen(Screen screen) {
    position_ = -1;
    MSHFlexGrid1->setRows({});
    screen_ = std::move(screen);
    DataList1->selectKey("Item", screen_.item);
    MSHFlexGrid1->setColumns(gridColumns(screen_));
    MSHFlexGrid1->verticalHeader()->setDefaultSectionSize(
        std::max(screen_.rowHeight, DataList1->verticalHeader()->defaultSectionSize()));

    delete std::exchange(fields_, new FieldPanel(screen_));
    fieldRoom_->addWidget(fields_);
    fields_->tabAfter(MSHFlexGrid1);
    on(fields_, &FieldPanel::edited, this, &frmStamgegevensX::beginEditing);
    on(fields_, &FieldPanel::selectionRequested, this, &frmStamgegevensX::CmdListing_Click);

    CmdDefault->setVisible(!screen_.defaultColumn.isEmpty());
    CmdChangePass->setVisible(screen_.item == ScreenItem::Users);
    showRows();
}

void frmStamgegevensX::showRows(const Value& key) {
    RowSet rows = screenRows(context_.gcnMain, screen_);
    const int position = rows.isEmpty() ? -1 : std::max(rows.indexOf(screen_.keyColumn(), key), 0);
    MSHFlexGrid1->setRows(std::move(rows));
    showRow(position);
}

void frmStamgegevensX::showRow(int position) {
    position_ = position;
    MSHFlexGrid1->setCurrentRow(position);
    fields_->FillDetails(storedRow() ? *storedRow() : blankRow(screen_));
    LblMessage->setText(screen_.help);
    setState(State::Viewing);
}

void frmStamgegevensX::MSHFlexGrid1_RowChange(int position) {
    if (state_ == State::Viewing) return showRow(position < 0 ? position_ : position);
    LblMessage->setText("Druk op OK of Annuleren alvorens een ander item te kiezen");
    MSHFlexGrid1->setCurrentRow(position_);
}

void frmStamgegevensX::setState(State state) {
    state_ = state;
    const bool viewing = state == State::Viewing;
    const bool keyLocked = screen_.locksKey() && storedRow() && (viewing || state == State::Editing);
    fields_->lockKey(keyLocked);
    CmdUnlockKey->setVisible(screen_.locksKey() && storedRow());
    CmdUnlockKey->setEnabled(keyLocked);
    CmdOk->setEnabled(!viewing);
    cmdCancel->setEnabled(!viewing);
    DataList1->setEnabled(viewing);
    CmdDefault->setEnabled(viewing && storedRow());
    CmdAdd->setEnabled(!screen_.hasFixedRows());
    CmdDelete->setEnabled(!screen_.hasFixedRows() && storedRow());
}

void frmStamgegevensX::beginEditing() {
    if (state_ == State::Viewing) setState(storedRow() ? State::Editing : State::Adding);
}

std::optional<Refusal> frmStamgegevensX::save(const RowChange& change) {
    auto refusal =
        checkRow(context_.gcnMain, screen_, change, [this](const QString& text) { warn(this, text, windowTitle()); });
    if (refusal) {
        warn(this, refusal->text, refusal->title.isEmpty() ? windowTitle() : refusal->title);
        return refusal;
    }
    saveRow(context_, screen_, change);
    showRows(change.typed[0]);
    MSHFlexGrid1->setFocus();
    return {};
}

bool frmStamgegevensX::CmdOk_Click() {
    LblMessage->clear();
    const auto stored = state_ == State::Adding ? std::nullopt : std::optional(*storedRow());
    const auto refusal = save({stored, fields_->input()});
    if (!refusal) return true;
    if (refusal->input == Refusal::Input::CurrentAgain) fields_->enter(screen_.currentColumn, true);
    if (refusal->input == Refusal::Input::Dropped) showRow(position_);
    return false;
}

void frmStamgegevensX::CmdAdd_Click() {
    if (state_ == State::Adding && fields_->isTouched() && !CmdOk_Click()) return;
    fields_->FillDetails(newRow(context_, screen_, fields_->shown()));
    setState(State::Adding);
    fields_->focusFirstField();
}

void frmStamgegevensX::CmdDelete_Click() {
    const Row stored = *storedRow();
    const QString name = displayText(stored[screen_.firstVisibleField().column]);
    if (const QString refusal = deleteRefusal(context_, screen_, stored); !refusal.isEmpty()) {
        warn(this, refusal, windowTitle());
    } else if (confirm(this, "Wilt u " + name + " verwijderen?", "Verwijderen product", Icon::Question, Answer::No)) {
        deleteRow(context_.gcnMain, screen_, stored);
    }
    showRows();
}

void frmStamgegevensX::CmdDefault_Click() {
    RowChange change{*storedRow(), *storedRow()};
    change.typed.set(screen_.defaultColumn, true);
    save(change);
}

void frmStamgegevensX::CmdUnlockKey_Click() {
    if (!confirmOk(
            this,
            "U kunt hiermee het eerste veld onstluiten en aanpassen. Wij raden echter met klem af om dit te doen "
            "als u al gebruik heeft gemaakt van deze code. De veranderingen worden namelijk doorgevoerd in alle "
            "onderliggende tabellen. \n\nU kunt deze functie gebruiken om eventuele schrijffouten aan te passen",
            "Unlock", Icon::Exclamation)) {
        return;
    }
    setState(State::EditingKey);
    fields_->focusFirstField();
}

void frmStamgegevensX::CmdChangePass_Click() {
    if (const auto password = FrmChangePass(this, fields_->shown()["Passwordtxt"].toString()).ask()) {
        fields_->enter("Passwordtxt", *password);
        CmdOk->setFocus();
    }
}

void frmStamgegevensX::CmdListing_Click(const QString& column) {
    beginEditing();
    const SelectionButton& selection = screen_.field(column).button.value();
    if (const auto choice =
            ListSelect(this, selection.prompt, selectionRows(context_.gcnMain, selection), selection.title)) {
        fields_->enter(column, choice->key);
        CenterCursor(CmdOk);
    }
}

}  // namespace bx
