#include "relations/rules/Links.h"
#include "relations/rules/Names.h"
#include "support/Practice.h"

namespace bx::test {
namespace {

using Names = Practice;

TEST_F(Names, BuildsNameLinesAndSalutations) {
    using enum Formality;
    const auto withEls = [](int kind, const QString& firstName = "Els") {
        return Fields{{"KoppelReleatie", kind}, {"VOORNAAMrel", firstName}, {"InitiaalRel", "E."},
                      {"VOEGrel", "de"},        {"ACHTERNAAMrel", "Wit"},   {"AanspreekcodeRel", 2}};
    };
    const struct {
        Fields fields;
        Formality formality;
        QString name;
        QString aanhef;
    } cases[] = {
        {{}, Formal, "Dhr. J. Van Dijk", "Geachte heer Van Dijk,"},
        {{}, Informal, "Jan van Dijk", "Beste Jan,"},
        {{{"VOEG", {}}}, Formal, "Dhr. J.  Dijk", "Geachte heer Dijk,"},
        {{{"VOEG", {}}}, Informal, "Jan  Dijk", "Beste Jan,"},
        {{{"initiaal", "."}, {"VOORNAAM", {}}}, Informal, "Dhr. Van Dijk", "Geachte heer Van Dijk,"},
        {{{"Aanspreekcode", 0}}, Formal, "J. Van Dijk", "Geachte heer, mevrouw,"},
        {withEls(0), Informal, "Jan van Dijk", "Beste Jan,"},
        {withEls(1), Informal, "Jan van Dijk en Els de Wit", "Beste Jan en Els,"},
        {withEls(2, ""), Informal, "Jan van Dijk en Mevr. E. De Wit", "Geachte Jan en mevrouw De Wit,"},
        {withEls(3), Informal, "Jan van Dijk\r\nt.a.v. Els de Wit", "Beste Jan t.a.v. Els,"},
        {withEls(4), Informal, "", "Beste Jan of Els,"},
        {withEls(5), Informal, "", ""},
    };
    db.execute("INSERT INTO Lkp_Koppel VALUES (4, 'Anders', 'of')");
    for (const auto& [fields, formality, name, aanhef] : cases) {
        const RelationNr card = addCard("Jan", "Dijk", {{"VOEG", "van"}, {"Aanspreekcode", 1}});
        db.update("Tbl_ADRES", fields, {{"adresnummer", card}});
        const Salutation built = BuildSalutation(context, card, formality);
        EXPECT_EQ(built.name, name);
        EXPECT_EQ(built.aanhef, aanhef) << name;
    }
    EXPECT_EQ(BuildSalutation(context, addCard("", "Firma"), Formal, "L.S.").aanhef, "L.S.,");
    EXPECT_THROW(BuildSalutation(context, addCard("", "X", {{"Aanspreekcode", 77}}), Formal), Error);
    EXPECT_EQ(ComposeName("", "Jan", "van", "Dijk"), "Jan Van Dijk");
    EXPECT_EQ(ComposeName("Dhr.", "", "", "Dijk"), "Dhr. Dijk");
}

TEST_F(Names, InitialsAndCapitalsTakeTheWholeFirstCharacter) {
    for (const auto& [firstNames, initials] : std::vector<std::pair<QString, QString>>{{"Jan Peter", "J. P."},
                                                                                       {"😀", "😀."},
                                                                                       {"Anna 😀", "A. 😀."},
                                                                                       {"Jan  Piet", "J. . P."},
                                                                                       {"e\u0301mile", "e\u0301."},
                                                                                       {"", ""}}) {
        EXPECT_EQ(initialsOf(firstNames), initials) << firstNames.toStdString();
    }
    // Initials that do not fit keep only the whole ones, each with its full stop.
    for (const auto& [length, initials] : std::vector<std::pair<qsizetype, QString>>{{14, "a. 😀. 😀. e\u0301."},
                                                                                     {13, "a. 😀. 😀."},
                                                                                     {10, "a. 😀. 😀."},
                                                                                     {9, "a. 😀."},
                                                                                     {6, "a. 😀."},
                                                                                     {5, "a."},
                                                                                     {1, ""}}) {
        EXPECT_EQ(initialsOf("a 😀 😀 e\u0301", length), initials) << length;
    }
    EXPECT_EQ(Capitalise("van"), "Van");
    EXPECT_EQ(Capitalise("\U00010428a"), "\U00010400a");
    EXPECT_EQ(Capitalise("😀 de"), "😀 de");
}

TEST_F(Names, OnlyOutgoingLinksGiveARole) {
    const RelationNr child = addCard("Kim", "Bos"), mother = addCard("An", "Bos"), father = addCard("Ad", "Bos");
    for (const RelationNr parent : {father, mother}) ASSERT_TRUE(addLink(db, {child, parent, "Factuuradres"}));
    EXPECT_EQ(firstLinkedCard(db, child, LinkRole::Billing), father);
    EXPECT_EQ(firstLinkedCard(db, child, LinkRole::Doctor), std::nullopt);
    EXPECT_EQ(firstLinkedCard(db, father, LinkRole::Billing), std::nullopt);
}

}  // namespace
}  // namespace bx::test
