#include "platform/widgets/OptionPair.h"

#include "platform/widgets/Controls.h"
#include "platform/widgets/Layout.h"

namespace bx {

OptionPair::OptionPair(const QString& array, const QString& yes, const QString& no)
    : yes_(option(element(array, 0), yes)), no_(option(element(array, 1), no)) {
    setLayout(row({yes_, no_}));
    layout()->setContentsMargins({});
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    yes_->setChecked(true);
    for (QRadioButton* choice : {yes_, no_}) {
        connect(choice, &QRadioButton::toggled, this, [this](bool chosen) {
            if (chosen) emit changed(value());
        });
    }
}

void OptionPair::setValue(bool value) {
    const QSignalBlocker fromCode(this);
    (value ? yes_ : no_)->setChecked(true);
}

}  // namespace bx
