#include "courses/windows/ShowFilter.h"

namespace bx {

ShowFilter::ShowFilter(const QString& name, int firstOption)
    : current_(option(element("Option2", firstOption), "Actueel")),
      all_(option(element("Option2", firstOption + 1), "Alles")) {
    setObjectName(name);
    setLayout(row({label({}, "Toon"), current_, all_}));
    layout()->setContentsMargins({});
    current_->setChecked(true);
    for (QRadioButton* choice : {current_, all_}) on(choice, &QRadioButton::clicked, this, [this] { emit changed(); });
}

}  // namespace bx
