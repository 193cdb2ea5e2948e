#pragma once

#include "platform/widgets/Kit.h"
#include "relations/rules/ImportDoubles.h"

namespace bx {

/// A card and the import side by side, to tick what goes to the card.
class ImportCompareView : public QWidget {
public:
    ImportCompareView();

    void subUseDouble(Comparison comparison);
    QList<ImportField> tickedFields() const;
    Grid* list() const { return list_; }

private:
    Grid* list_ = new Grid("ListViewCompare");
    QLabel* explanation_ = paragraph("LblField_22");
};

}  // namespace bx
