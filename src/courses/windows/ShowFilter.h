#pragma once

#include "courses/rules/Courses.h"
#include "platform/widgets/Kit.h"

namespace bx {

/// "Toon: Actueel / Alles" under a list.
class ShowFilter : public QWidget {
    Q_OBJECT

public:
    /// The options are the elements `firstOption` and the one after it of Option2.
    ShowFilter(const QString& name, int firstOption);

    Show value() const { return all_->isChecked() ? Show::All : Show::Current; }
    void setValue(Show show) { (show == Show::All ? all_ : current_)->setChecked(true); }

signals:
    void changed();

private:
    QRadioButton* current_;
    QRadioButton* all_;
};

}  // namespace bx
