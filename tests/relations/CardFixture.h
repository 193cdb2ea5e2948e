#pragma once

#include "relations/rules/Links.h"
#include "relations/rules/Numbers.h"
#include "support/Practice.h"

namespace bx::test {

/// A practice with three current cards and an old one. By name they sort Aalders, Élias, Zwart.
class CardFixture : public Practice {
protected:
    static constexpr const char* FirstName = "VsblFields_0";
    static constexpr const char* Surname = "VsblFields_2";
    static constexpr const char* Street = "VsblFields_6";

    Window openCard() {
        logIn();
        return ui.window("frmAdres");
    }
    QStringList numbers() {
        return rows("SELECT Adresnummer, communicatienummer, omschrijving FROM Tbl_AdressenTel ORDER BY 1, 2");
    }
    QStringList links() {
        return rows("SELECT AdresNummerVan, AdresNummerNaar, SoortKoppeling FROM Tbl_KoppelAdres ORDER BY rowid");
    }
    void give(RelationNr card, const ContactNumber& number) { ASSERT_TRUE(addNumber(db, card, number)); }
    void link(const Link& link) { ASSERT_TRUE(addLink(db, link)); }

    const RelationNr zwart = addCard("Piet", "Zwart");                                           // 1
    const RelationNr aalders = addCard("Anna", "Aalders", {{"Aanspreekcode", 2}});               // 2
    const RelationNr elias = addCard("Peter", "Élias", {{"ADRES", "Kerkweg 2"}});                // 3
    const RelationNr old = addCard("Otto", "Oud", {{"opnemen", false}, {"Verwijderen", true}});  // 4
};

}  // namespace bx::test
