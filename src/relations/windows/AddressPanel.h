#pragma once

#include "relations/windows/CardFields.h"

#include <array>

namespace bx {

/// The postal address of the card and, in edit mode, the alternative one.
class AddressPanel : public QWidget {
public:
    explicit AddressPanel(CardFields& fields);

private:
    /// Street, postal code, town and country.
    using Boxes = std::array<QLineEdit*, 4>;

    void CmdWissel_Click();

    Boxes postal_;
    Boxes alternative_;
};

}  // namespace bx
