#include "platform/Error.h"
#include "platform/Locale.h"
#include "platform/Text.h"
#include "support/Printing.h"

#include <gmock/gmock.h>

namespace bx::test {

TEST(Decimal, RoundsHalvesByTheModeNamed) {
    const struct {
        Decimal number, even, away;
    } cases[] = {{2.205_dec, 2.20_dec, 2.21_dec},
                 {2.215_dec, 2.22_dec, 2.22_dec},
                 {-0.105_dec, -0.10_dec, -0.11_dec},
                 {1.00500001_dec, 1.01_dec, 1.01_dec},
                 {-0.004_dec, 0, 0}};
    for (const auto& [number, even, away] : cases) {
        EXPECT_EQ(number.rounded(2, Rounding::HalfEven), even);
        EXPECT_EQ(number.rounded(2, Rounding::HalfAwayFromZero), away);
    }
}

TEST(Decimal, CalculatesExactlyOrThrows) {
    EXPECT_EQ(0.1_dec + 0.2_dec, 0.3_dec);
    EXPECT_EQ(10.50_dec * 21 / 100, 2.205_dec);
    EXPECT_EQ(Decimal(-2) / 3, -0.66666667_dec);
    EXPECT_EQ(Decimal::fromDouble(12345678901.23), 12345678901.23_dec);
    EXPECT_THROW(Decimal(1) / 0, Error);
    EXPECT_THROW(Decimal(1'000'000) * 1'000'000, Error);
    EXPECT_THROW(Decimal(90'000'000'000) + 90'000'000'000, Error);
    for (const char* text : {"", "-", ".", "1-", "1.2.3", "1e3", "99999999999999999999999999999999999999999"}) {
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
    }
}

TEST(Locale, WritesAndReadsDutchNumbers) {
    EXPECT_EQ(formatNumber(1199.9_dec), "1199,9");
    EXPECT_EQ(formatNumber(0.125_dec, NumberFormat::Fixed), "0,13");
    EXPECT_EQ(formatNumber(0.125_dec, NumberFormat::Price), "0,125");
    EXPECT_EQ(formatNumber(-123456, NumberFormat::Standard), "-123.456,00");
    EXPECT_EQ(formatNumber(1500, NumberFormat::Currency), "€ 1.500,00");
    EXPECT_EQ(parseNumber("€ 1.500,25"), 1500.25_dec);
    EXPECT_EQ(parseNumber("1.5"), 1.5_dec);
    EXPECT_EQ(parseNumber("1,2,3"), std::nullopt);
}

TEST(Locale, WritesAndReadsDatesInItsOwnOrder) {
    const QDate day(2025, 3, 10);
    EXPECT_EQ(formatDate(day), "10-03-2025");
    EXPECT_EQ(formatDate(day, "dd/MMM/yyyy"), "10-mrt-2025");
    EXPECT_EQ(formatDate(day, "MMMM"), "maart");
    EXPECT_EQ(parseDate("1-2-2000"), QDate(2000, 2, 1));
    EXPECT_FALSE(parseDate("31-02-2025").isValid());

    const QLocale dutch;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(formatDate(day), "3/10/2025");
    EXPECT_EQ(parseDate("3/10/2025"), day);
    EXPECT_EQ(formatNumber(1500, NumberFormat::Standard), "1,500.00");
    QLocale::setDefault(dutch);
}

TEST(Text, ConvertsFromAndToWindows1252) {
    EXPECT_EQ(decodeText("caf\xC3\xA9"), "café");
    EXPECT_EQ(decodeText("\x80 caf\xE9"), "€ café");
    EXPECT_EQ(decodeText("\xEF\xBB\xBF"
                         "caf\xC3\xA9"),
              "café");
    EXPECT_EQ(decodeText(QByteArray("\xFF\xFE"
                                    "c\0a\0f\0\xE9\0",
                                    10)),
              "café");
    EXPECT_EQ(decodeText(QByteArray("\xFE\xFF"
                                    "\0c\0a\0f\0\xE9",
                                    10)),
              "café");
    EXPECT_EQ(encodeLike(QByteArray("\xFF\xFE"
                                    "x\0",
                                    4),
                         "é"),
              QByteArray("\xFF\xFE\xE9\0", 4));
    EXPECT_EQ(encodeLike("caf\xE9", "€\u0081é"), "\x80\x81\xE9");
    EXPECT_EQ(encodeLike("cafe", "é"), "\xEF\xBB\xBF\xC3\xA9");
    EXPECT_EQ(encodeLike("cafe", "the"), "the");
    EXPECT_EQ(encodeLike("caf\xE9", "Ł"), "\xEF\xBB\xBF\xC5\x81");
    EXPECT_EQ(encodeLike("caf\xC3\xA9", "é"), "\xC3\xA9");
    EXPECT_EQ(toWindows1252("€é Łş 😀"), "\x80\xE9 Ls ?");
}

TEST(Text, TakesWholeCharacters) {
    // Text, its first character, the text without its last one, and its first two QChars without a cut character.
    struct Case {
        QString text, first, butLast, two;
    };
    for (const auto& [text, first, butLast, two] : std::vector<Case>{
             {"", "", "", ""},
             {"Jan", "J", "Ja", "Ja"},
             {"😀", "😀", "", "😀"},
             {"a😀", "a", "a", "a"},
             {"e\u0301mile", "e\u0301", "e\u0301mil", "e\u0301"},
             {"🇳🇱 Bos", "🇳🇱", "🇳🇱 Bo", ""},
         }) {
        EXPECT_EQ(firstCharacter(text), first) << text.toStdString();
        EXPECT_EQ(withoutLastCharacter(text), butLast) << text.toStdString();
        EXPECT_EQ(leftWhole(text, 2), two) << text.toStdString();
    }
}

}  // namespace bx::test
