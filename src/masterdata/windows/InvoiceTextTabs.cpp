#include "masterdata/windows/InvoiceTextTabs.h"

#include "invoicing/windows/Printing.h"
#include "masterdata/rules/InvoiceSample.h"

namespace bx {

void InvoiceTextTab::selectFirstLine() {
    selected_ = lines_.first();
    selected_->setFocus();
}

QLineEdit* InvoiceTextTab::addLine(SettingFields& fields, int index) {
    QLineEdit* line = fields.text(element("TxtFactuur", index),
                                  {QString("omschrijving%1").arg(index + 1), "", "factuur", AppFile::Factuur});
    onKey(line, isEnter);
    onEnter(line, [this, line] { selected_ = line; });
    onLeave(line, [this] { showPreview(); });
    lines_ << line;
    return line;
}

QLayout* InvoiceTextTab::insertButtons(int firstPlaceholder, const QStringList& captions) {
    return placeholderButtons(this, "CmdInvoegTekst", firstPlaceholder, captions,
                              [this](int placeholder) { CmdInvoegTekst_Click(placeholder); });
}

void InvoiceTextTab::CmdInvoegTekst_Click(int placeholder) {
    if (selected_) return appendPlaceholder(selected_, placeholder);
    tell(this, "Selecteer eerst de regel waarin het veld wordt ingevoegd. "
               "U kunt alleen velden invoegen in de regels boven de knoppen");
}

InvoiceCardTab::InvoiceCardTab(Context& context, SettingFields& fields) : InvoiceTextTab(context) {
    QLabel* explanation = paragraph(
        "LblUitleg_0",
        "U kunt een standaard regel in het opmerking vlak in het factuurvoorstel in drie delen opbouwen. In ieder deel "
        "kunt u geen, één of meerdere velden invoegen. Let wel op: als één van de velden niet gevuld is blijft de "
        "gehele regel leeg\n"
        "Voeg met met behulp van de onderstaande knoppen de velden in, denk hierbij aan voorloop spaties");
    QLayout* remark = form({
        {"Regel 1", addLine(fields, 0)},
        {"Regel 2", addLine(fields, 1)},
        {"Regel 3", addLine(fields, 2)},
        {"", insertButtons(1, {"Clientnaam {1}", "Geboortedatum {2}", "Verzekeringsnummer {3}"})},
        {"Voorbeeld:", preview_},
    });
    QLayout* options = column({
        fields.flag("Check7", {"LastInvoiceDate", "0"}, "Laatst ingevoerde datum voorstellen bij een nieuwe factuur"),
        fields.flag("Check3", {"InvoiceExtraFunct", "false"}, "Extra functies van het factuurscherm altijd tonen"),
    });
    setLayout(column({explanation, remark, group({}, "Overige instellingen factuurscherm", options), stretch()}));
    InvoiceCardTab::showPreview();
}

void InvoiceCardTab::showPreview() {
    preview_->setText(fSampleInvoiceText(context_.gcnMain, {lines_[0]->text(), lines_[1]->text(), lines_[2]->text()}));
}

InvoiceLayoutTab::InvoiceLayoutTab(Context& context, SettingFields& fields) : InvoiceTextTab(context) {
    QLabel* explanation = paragraph(
        "LblUitleg_1",
        "Onder de regel met de totalen kunt u twee regels tekst kwijt, de tweede regel wordt vet afgedrukt. U kunt "
        "beide, één of geen van deze regels vullen, afhankelijk van hoe u uw facturen wenst vorm te geven. In elke "
        "regel kunt u meerdere velden invoegen.\n"
        "Voeg met met behulp van de onderstaande knoppen de velden in, denk hierbij aan voorloop spaties. U kunt de "
        "velden ook typen mbv de accoladen {} en de verwijzing naar het nummer van het veld zoals aangegeven in de "
        "knoppen.");
    setLayout(column({explanation, closingLines(fields), grow(row({grow(letterhead()), grow(previews())}))}));
    InvoiceLayoutTab::showPreview();
}

QLayout* InvoiceLayoutTab::closingLines(SettingFields& fields) {
    const auto atCounter = [&](int line) {
        return fields.flag(element("Check6", line),
                           {QString("Show%1Counter").arg(line), "1", "Defaults", AppFile::Factuur},
                           "Deze regel ook op de baliefactuur afdrukken");
    };
    return form({
        {"Regel 1", row({addLine(closingLines_, 3), atCounter(0)})},
        {"Regel 2", row({addLine(closingLines_, 4), atCounter(1)})},
        {"", insertButtons(4, {"Aantal dagen  {4}", "Bankrekening  {5}", "Factuurnummer  {6}"})},
    });
}

QGroupBox* InvoiceLayoutTab::letterhead() {
    const auto box = [this](MemoBox* memo, const QString& text) {
        memo->setText(text);
        onEnter(memo, [this] { selected_ = nullptr; });
        onLeave(memo, [this] { showPreview(); });
        return memo;
    };
    const Letterhead stored = readLetterhead(context_.gcnMain);
    QLayout* texts = form({{"Koptekst", box(header_, stored.Header)},
                           {"Tekst 1", box(firstDetail_, stored.DetailTxt1)},
                           {"Tekst 2", box(secondDetail_, stored.DetailTxt2)},
                           {"Voettekst", box(footer_, stored.Footer)}});
    QLabel* hint = paragraph(
        {}, "In deze regel mag u wel de ENTER knop gebruiken. Beperk het aantal regels echter tot maximaal 2");
    return group({}, "Briefpapier", column({texts, hint, stretch()}));
}

QGroupBox* InvoiceLayoutTab::previews() {
    LabelFactCap[2]->setAlignment(Qt::AlignHCenter);
    QWidget* paper = panel("PicVoorbeeld", column({LabelFactCap[0], LabelFactCap[1], stretch(), LabelFactCap[2]}));
    paper->layout()->setContentsMargins(12, 12, 12, 12);
    paper->layout()->setSpacing(0);
    setBackColor(paper, Qt::white);

    QPushButton* CmdPrintVoorbeeld = button("CmdPrintVoorbeeld", "Voorbeeld factuur");
    onClick(CmdPrintVoorbeeld, this, &InvoiceLayoutTab::CmdPrintVoorbeeld_Click);
    return group({}, "Voorbeeld", column({grow(paper), row({CmdPrintVoorbeeld, Pbr, stretch()})}));
}

void InvoiceLayoutTab::showPreview() {
    for (const int line : {0, 1})
        LabelFactCap[line]->setText(fSampleInvoiceText(context_.gcnMain, {lines_[line]->text()}));
    LabelFactCap[2]->setText(withLf(footer_->text()));
}

void InvoiceLayoutTab::storePrintedTexts() const {
    closingLines_.store();
    storeLetterhead(context_.gcnMain, {footer_->text(), header_->text(), firstDetail_->text(), secondDetail_->text()});
}

void InvoiceLayoutTab::CmdPrintVoorbeeld_Click() {
    constexpr int Steps = 3;
    const auto done = qScopeGuard([this] { Pbr->hide(); });
    showProgress(Pbr, 1, Steps);
    storePrintedTexts();
    auto rows = sampleInvoiceRows(context_.gcnMain);
    if (!rows) {
        return tell(this,
                    "Deze functie maakt gebruik van reeds ingevoerde facturen en werkt dus alleen als er reeds "
                    "facturen zijn gemaakt\nMaak eerst een factuur aan en start daarna deze functie opnieuw op. ");
    }
    showProgress(Pbr, 2, Steps);
    printInvoices(context_, this, std::move(*rows), ClosingLines::Normal, {.windowTitle = "Voorbeeld factuur"},
                  SampleStamp);
}

}  // namespace bx
