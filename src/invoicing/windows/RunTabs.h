#pragma once

#include "core/Context.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// The statuses that invoices are due for.
class DueStepsTab : public QWidget {
    Q_OBJECT

public:
    DueStepsTab();

    void sFillStatusList(Database& db, QDate day);

signals:
    /// A row of dueSteps().
    void chosen(const bx::Row& step);

private:
    void showSelection();
    void choose();

    QLabel* Label3 = paragraph("Label3_0");
    Grid* ListView1 = new Grid("ListView1");
    QLabel* Label2 = label("Label2_0", "Dubbel klik in de lijst of gebruik de knop \"Genereer\"");
    QPushButton* CmdGenereer = button("CmdGenereer", "Genereer");
};

/// The latest runs, to print again.
class RunHistoryTab : public QWidget {
    Q_OBJECT

public:
    RunHistoryTab();

    /// Also deletes the older runs.
    void sFillHistory(Context& context);

signals:
    /// A row of trimmedHistory().
    void chosen(const bx::Row& run);

private:
    void choose();

    QLabel* Label3 = paragraph("Label3_1");
    Grid* ListView2 = new Grid("ListView2");
};

}  // namespace bx
