#include "relations/windows/FrmReadText.h"

#include "platform/Files.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStandardPaths>

namespace bx {
namespace {

constexpr char OpenDoubleCaption[] = "Open dubbel adres";

QIcon iconOf(const Row& hit) {
    const auto likeness = hit["likeness"].toCode<Likeness>();
    if (likeness == Likeness::Match) return icon("match");
    return icon(likeness == Likeness::Likely ? "likely" : "maybe");
}

}  // namespace

FrmReadText::FrmReadText(Desktop& desktop)
    : Form("FrmReadText", "Inlezen adresgegevens", desktop.mainWindow()),
      desktop_(desktop),
      context_(desktop.context()) {
    QPushButton* cancelButton = button("CmdControl_0", "Annuleren");
    for (QWidget* page : std::initializer_list<QWidget*>{baseView(), settings_, comparison_}) views_->addWidget(page);
    setLayout(column({grow(views_), row({openButton_, stretch(), stayInEditMode_, actionButton_, cancelButton})}));
    setCancelButton(cancelButton);
    setPreferredSize(1140, 660);

    settings_->ChkIncludeInfo->setChecked(stored_.includeLabels);
    settings_->moveFile->setChecked(stored_.moveFile);
    stayInEditMode_->setChecked(stored_.stayInEditMode);
    subControlButtons(View::Base);
    clear();

    for (const auto signal : {&Grid::rowClicked, &Grid::currentRowChanged}) {
        on(ListView2, signal, this, [this] {
            // Without a chosen card the button names none, as after a new search.
            const RelationNr relation = selectedDouble();
            openButton_->setText(relation ? QString("Open %1").arg(relation) : QString(OpenDoubleCaption));
        });
    }
    on(ListView2, &Grid::rowActivated, this, &FrmReadText::openDouble);
    onClick(openButton_, this, &FrmReadText::openDouble);
    onClick(actionButton_, this, [this] {
        switch (view()) {
            case View::Base: return makeNewCard();
            case View::Settings: return storeDefinition();
            case View::Compare: return copyToDouble();
        }
    });
    onClick(cancelButton, this, [this] { view() == View::Base ? reject() : subControlButtons(View::Base); });
}

QWidget* FrmReadText::baseView() {
    ListView2->setColumns({{.field = "Nr", .caption = "Nr", .width = 67, .icon = iconOf},
                           {"Naam1", "Firma/Naam1", 100},
                           {"Voornaam", "Voornaam", 100},
                           {"Voeg", "Voeg", 67},
                           {"Achternaam", "Achternaam", 133},
                           {"Straat", "Straat", 100},
                           {"PC", "PC", 67},
                           {"Plaats", "Plaats", 67},
                           {"eMail", "e-mail", 100}});

    const auto command = [this](int index, const char* caption, void (FrmReadText::*handler)()) {
        QPushButton* control = button(element("CmdButton", index), caption);
        onClick(control, this, handler);
        return control;
    };
    QLayout* commands =
        row({command(0, "Verwerk", &FrmReadText::process), command(1, "Plak + Verwerk", &FrmReadText::paste),
             command(2, "Open + Verwerk", &FrmReadText::subOpenFile),
             command(3, "Instellen", &FrmReadText::editDefinition), command(4, "Leegmaken", &FrmReadText::clear)});
    QLayout* input = column({grow(captioned("Import veld", TxtInput)), commands});
    fields_->setContentsMargins(12, 0, 0, 0);
    return panel({}, column({row({input, grow(fields_)}), grow(ListView2)}));
}

void FrmReadText::subControlButtons(View view) {
    static constexpr std::array Actions{"Maak nieuwe kaart", "Bewaar", "Kopieer naar kaart"};
    views_->setCurrentIndex(static_cast<int>(view));
    actionButton_->setText(Actions.at(static_cast<size_t>(view)));
    openButton_->setVisible(view == View::Base);
    if (view == View::Base) TxtInput->setFocus();
}

ImportDefinition FrmReadText::definition() const {
    ImportDefinition current = stored_;
    current.includeLabels = settings_->ChkIncludeInfo->isChecked();
    current.moveFile = settings_->moveFile->isChecked();
    current.stayInEditMode = stayInEditMode_->isChecked();
    return current;
}

// Reading the text

void FrmReadText::paste() {
    file_.clear();
    TxtInput->setText(QGuiApplication::clipboard()->text());
    process();
}

void FrmReadText::subOpenFile() {
    TxtInput->clear();
    file_.clear();
    QString folder =
        context_.ReadIni("Import", "StandardDir", QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const QString chosen =
        OpenFileDialog(this, "Open tekstfile", "Tekst bestanden (*.txt *.TXT *.csv *.CSV);;Alle bestanden (*)", folder);
    if (!chosen.isEmpty()) {
        context_.WriteIni("Import", "StandardDir", folder);
        // A refused file leaves the input empty, as a cancelled choice does.
        if (guarded(this, [&] { TxtInput->setText(readImportFile(chosen)); })) file_ = chosen;
    }
    process();
}

void FrmReadText::clear() {
    TxtInput->clear();
    fields_->showCard({});
    ListView2->setRows(doublesLegend());
    hasMatch_ = false;
    openButton_->setEnabled(false);
}

void FrmReadText::process() {
    subSaveFile();
    subProcessText();
    subCheckDoubles();
}

void FrmReadText::subSaveFile() {
    guarded(this, [this] { writeImportWorkFile(context_, TxtInput->text()); });
}

void FrmReadText::subProcessText() {
    const ParsedImport parsed = parseImport(context_.gcnMain, TxtInput->text(), definition());
    fields_->showCard(parsed.card);
    fields_->offerSalutations(parsed.salutationUnknown);
    if (!parsed.problem.isEmpty()) warn(this, parsed.problem);
    if (stored_.targets.isEmpty() && confirm(this, "De bestandsdefinitie is nog niet ingesteld, wilt u dat nu doen?\n\n"
                                                   "U kunt dit ook later doen dmv de instelknop")) {
        editDefinition();
    }
}

void FrmReadText::subCheckDoubles() {
    RowSet doubles = findDoubles(context_.gcnMain, fields_->card());
    hasMatch_ = doubles.find("likeness", Likeness::Match) != nullptr;
    openButton_->setText(OpenDoubleCaption);
    if (!doubles.isEmpty()) openButton_->setEnabled(true);
    ListView2->setRows(std::move(doubles));
    ListView2->setCurrentRow(0);
}

// The definition

void FrmReadText::editDefinition() {
    if (TxtInput->text().isEmpty()) {
        return tell(this, "Plak eerst de in te lezen tekst in het import veld, kiest daarna weer de optie instellen");
    }
    subSaveFile();
    subControlButtons(View::Settings);
    settings_->subEditScreen(context_.gcnMain, stored_, TxtInput->text());
}

void FrmReadText::storeDefinition() {
    writeImportDefinition(context_, settings_->applyTo(definition()));
    stored_ = readImportDefinition(context_);
    subControlButtons(View::Base);
    subProcessText();
    subCheckDoubles();
}

// To the card

RelationNr FrmReadText::selectedDouble() const {
    const Row* hit = ListView2->current();
    return hit && (*hit)["Nr"].isNumeric() ? (*hit)["Nr"].toInt() : 0;
}

void FrmReadText::openDouble() {
    if (selectedDouble() == 0) {
        // A line of the legend has no card; a click beside the hits may have left none chosen.
        if (!ListView2->current() && ListView2->rowCount() > 0)
            tellToChoose(this, ListView2, "Selecteer eerst een dubbel adres uit de lijst");
        return;
    }
    Comparison comparison = compareWithCard(context_.gcnMain, selectedDouble(), fields_->card(), stored_);
    subControlButtons(View::Compare);
    comparison_->subUseDouble(std::move(comparison));
}

bool FrmReadText::checkSalutation() {
    if (fields_->card().salutationCode) return true;
    warn(this, "De aanhef komt niet overeen met de lijst. Selecteer een juiste aanhef");
    if (view() == View::Base) fields_->offerSalutations(true);
    return false;
}

void FrmReadText::makeNewCard() {
    if (!checkSalutation()) return;
    if (hasMatch_ &&
        !confirm(this, "Er is een match met een andere cliëntkaart. Wilt u desondanks een nieuwe kaart aanmaken?",
                 "Attentie!", Icon::Exclamation, Answer::No)) {
        return;
    }
    CardImport entry(desktop_, fields_->card(), definition());
    std::optional<CardEntry> entered;  // nothing after a failure, which has been told
    guarded(
        this, [&] { entered = entry.makeNewCard(this); }, Trap({}, "\n\nEr is geen kaart aangemaakt."));
    if (entered == CardEntry::Done) return finish(entry);
    if (entered != CardEntry::Refused) return;
    // What the card lacks is mended here: a name that is empty or shows nothing.
    QLineEdit* name = fields_->box(fields_->card().isFirm() ? ImportField::Firm : ImportField::Surname);
    takeKeyboardBack(isBlank(name->text()) ? name : nullptr);
}

void FrmReadText::copyToDouble() {
    if (!confirm(this,
                 "Let op, de geselecteerde gegevens worden overschreven, u kunt dit niet ongedaan maken!\n\nDoorgaan?",
                 {}, Icon::Exclamation)) {
        return;
    }
    const QList<ImportField> ticked = comparison_->tickedFields();
    if (ticked.contains(ImportField::Salutation) && !checkSalutation()) return;
    CardImport entry(desktop_, fields_->card(), definition());
    std::optional<CardEntry> entered;
    guarded(
        this, [&] { entered = entry.copyToCard(selectedDouble(), ticked); },
        Trap({}, "\n\nEr is niets naar de kaart gekopieerd."));
    if (entered == CardEntry::Done) return finish(entry);
    if (entered == CardEntry::Refused) takeKeyboardBack(comparison_->list());
}

void FrmReadText::takeKeyboardBack(QWidget* control) {
    desktop_.bringToFront(this);
    if (control) control->setFocus();
}

void FrmReadText::finish(CardImport& entry) {
    // The card has been written, so what fails after that does not keep the window open.
    const Trap written({}, "\n\nDe gegevens staan wel in de cliëntkaart.");
    guarded(
        this, [&] { entry.leaveCard(); }, written);
    if (definition().moveFile)
        guarded(
            this, [this] { moveToProcessed(file_); }, written);
    accept();
    entry.handOver();
}

}  // namespace bx
