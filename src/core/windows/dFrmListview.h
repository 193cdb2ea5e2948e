#pragma once

#include "platform/widgets/Kit.h"

#include <array>

namespace bx {

/// A list to tick several rows in, or to select one. It sorts on any column, as text, and finds a row by typing.
/// It keeps its rows and ticks between showings.
class dFrmListview : public Form {
public:
    enum class Mode {
        DueAndMarked,  ///< ticks the rows up to the reference date that are marked
        Due,           ///< ticks the rows up to the reference date
        CallerTicks,
        PickOne,
    };
    enum class Choice { Cancel, Ok, Extra0, Extra1 };

    struct Setup {
        Mode mode;
        QString caption;
        QString explanation;
        Columns columns;  ///< in the two date modes, the first shows the row's date
        RowSet rows;
        bool checkBoxes = true;
        QDate referenceDate;  ///< none hides the date and its caption
        QString markField;    ///< the yes/no field of DueAndMarked
        bool escapeCancels = true;
        int sortColumn = -1;  ///< sorted on from the start; otherwise in the order of the rows
    };

    dFrmListview(QWidget* parent, Setup setup);

    Choice ask();

    // For the caller to adjust and to read.
    Grid* const ListView1 = new Grid("ListView1");
    QLabel* const Label1 = paragraph("Label1");
    QLabel* const Label2 = label("Label2", "Factureren tot en met:");
    DateBox* const DTPicker1 = new DateBox("DTPicker1");
    QPushButton* const OKButton = button("OKButton", "OK");
    QPushButton* const CancelButton = button("CancelButton", "Annuleren");
    /// Hidden until the caller shows them.
    const std::array<QPushButton*, 2> CmdButton{button("CmdButton_0", "Command1"), button("CmdButton_1", "Command1")};

protected:
    void Form_Activate() override;

private:
    bool ticksByDate() const { return mode_ == Mode::DueAndMarked || mode_ == Mode::Due; }
    void answer(Choice choice);
    void sCheckItems();
    void enableOk();
    void subWriteKolomtext();
    bool ListView1_KeyPress(const QKeyEvent& key);
    void search(const QString& text);

    const std::array<QLabel*, 3> LblFind{bold(label("LblFind_0")), label("LblFind_1"), label("LblFind_2")};
    Mode mode_;
    QString markField_;
    Choice choice_ = Choice::Cancel;
    QDate tickedUpTo_;  // the reference date of the ticks
};

}  // namespace bx
