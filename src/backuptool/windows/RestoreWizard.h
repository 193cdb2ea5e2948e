#pragma once

#include "backuptool/windows/DrivePanel.h"

namespace bx::backup {

/// Leads through a restore in five steps, in which the user works the file list and the drive panel above it.
class RestoreWizard : public QFrame {
    Q_OBJECT

public:
    /// The marker that points at what a step is about lies on `window`.
    RestoreWizard(const Context& context, QWidget* window, QListWidget* files, DrivePanel* drive);

    void open();
    bool isOpen() const { return step_ != Step::Closed; }

signals:
    void openChanged();
    /// Files have been put back, among which may be the tool's own settings.
    void restored();

private:
    enum class Step { Closed, Introduction, ChooseFiles, ChooseFolder, Summary, Outcome };

    void subRestoreWizard(Step step);
    QString restoreSelected();
    void MoveShape(const QWidget* beside, int height);

    const Context& context_;
    QListWidget* files_;
    DrivePanel* drive_;
    Step step_ = Step::Closed;

    QLabel* Shape1 = label("Shape1");
    QLabel* title_ = bold(label("LblRestore_0"));
    QLabel* text_ = paragraph("LblRestore_1");
    QPushButton* next_ = button("CmdWizRestore_0", "Volgende >>>");
    QPushButton* previous_ = button("CmdWizRestore_1", "<<< Vorige");
};

}  // namespace bx::backup
