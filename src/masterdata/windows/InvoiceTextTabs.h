#pragma once

#include "masterdata/windows/SettingFields.h"

namespace bx {

/// A tab with invoice text lines, and buttons that add a placeholder to the line that the cursor was in.
class InvoiceTextTab : public QWidget {
public:
    void selectFirstLine();

protected:
    explicit InvoiceTextTab(Context& context) : context_(context) {}

    /// `index` counts the five lines of both tabs, from 0.
    QLineEdit* addLine(SettingFields& fields, int index);
    QLayout* insertButtons(int firstPlaceholder, const QStringList& captions);
    virtual void showPreview() = 0;

    Context& context_;
    QList<QLineEdit*> lines_;
    QLineEdit* selected_ = nullptr;

private:
    void CmdInvoegTekst_Click(int placeholder);
};

/// The standard remark of a new invoice, and the options of the invoice card.
class InvoiceCardTab : public InvoiceTextTab {
public:
    InvoiceCardTab(Context& context, SettingFields& fields);

private:
    void showPreview() override;

    QLabel* preview_ = previewLabel("LblVoorbeeld");
};

/// The closing lines and the letterhead of the printed invoice.
class InvoiceLayoutTab : public InvoiceTextTab {
public:
    InvoiceLayoutTab(Context& context, SettingFields& fields);

    /// Stores the closing lines and the letterhead, which a print reads.
    void storePrintedTexts() const;

private:
    QLayout* closingLines(SettingFields& fields);
    QGroupBox* letterhead();
    QGroupBox* previews();
    void showPreview() override;
    void CmdPrintVoorbeeld_Click();

    SettingFields closingLines_{context_};
    MemoBox* footer_ = new MemoBox("TxtLayout_0", 2);
    MemoBox* header_ = new MemoBox("TxtLayout_1", 2);
    MemoBox* firstDetail_ = new MemoBox("TxtLayout_2", 2);
    MemoBox* secondDetail_ = new MemoBox("TxtLayout_3", 2);
    const std::array<QLabel*, 3> LabelFactCap{paragraph("LabelFactCap_0"), bold(paragraph("LabelFactCap_1")),
                                              paragraph("LabelFactCap_2")};
    QProgressBar* Pbr = progressBar("Pbr");
};

}  // namespace bx
