#include "platform/Printers.h"
#include "reports/windows/PrintService.h"
#include "support/Practice.h"
#include "support/Reports.h"

namespace bx::test {
namespace {

class Templates : public Practice {
protected:
    void writeOwn(const QString& name, const QByteArray& json) {
        MakePath(file("User"));
        writeFile(file("User/" + name), json);
    }

    QString printed(const QString& name) {
        const PdfPrint pdf(ui, PdfPrint::Dialog::Skipped);
        printReportOn(context, nullptr, {.templateName = name}, PdfPrinter);
        return pdf.text();
    }

    /// A query for the numbers `n` from 1 on.
    static QByteArray counting(int last, const QByteArray& more = "") {
        return "\"query\": \"WITH RECURSIVE N(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM N WHERE n < " +
               QByteArray::number(last) + ") SELECT n" + more + " FROM N\"";
    }
};

TEST_F(Templates, ABrokenOneNamesFileAndPlace) {
    const std::pair<QByteArray, QString> cases[]{
        {"{\n\"query\": \"SELECT 1\",\n\"detail\" []\n}", "bij regel 3"},
        {R"({"detail": []})", "'query' ontbreekt"},
        {R"({"query": "SELECT * FROM Nergens"})", "bij query: "},
        {R"({"query": "DELETE FROM Scr_Logo"})", "bij query: "},
        {R"({"query": "SELECT 1", "detail": [{"hight": 4}]})", "bij detail[1]: De eigenschap 'hight'"},
        {R"({"query": "SELECT 1", "detail": [{"fields": [{}, {"x": "4"}]}]})", "bij detail[1].fields[2].x: Hier hoort"},
        {R"({"query": "SELECT 1", "detail": [{"text": "{Naam}"}]})", "bij detail[1].text: Het veld 'Naam'"},
        {R"({"query": "SELECT 1", "detail": [{"text": "{Naam"}]})", "ontbreekt een }"},
        {R"({"query": "SELECT 1", "groups": [{"by": "Naam"}]})", "bij groups[1]: Het veld 'Naam'"},
        {R"({"query": "SELECT 1", "pageHeader": [{"height": 300}]})", "geen ruimte"},
        {R"({"base": "EIGEN.rpt"})", "bij base: Een sjabloon kan niet op zichzelf"},
        {R"({"base": "weg.rpt"})", "bij base: Het rapportsjabloon weg.rpt is niet gevonden"},
    };
    for (const auto& [json, problem] : cases) {
        writeOwn("eigen.rpt", json);
        try {
            layOutReport(context, loadTemplate(context, "eigen.rpt"));
            ADD_FAILURE() << "accepted " << json.toStdString();
        } catch (const report::TemplateError& error) {
            EXPECT_TRUE(holds(describe(error), {"User/eigen.rpt", problem}));
        }
    }
}

TEST_F(Templates, HeadingsRepeatAndNeverEndAPage) {
    // Five lines to a page.
    writeOwn("eigen.rpt", R"({"page": {"height": 77}, )" + counting(9, ", (n > 3) + 1 AS g") + R"(,
        "groups": [{"by": "g", "header": [{"text": "groep {g} som {sum(n)}", "height": 10, "repeat": true}]}],
        "detail": [{"text": "regel {n}", "height": 10}]})");
    EXPECT_EQ(printed("eigen.rpt"), "groep 1 som 6\nregel 1\nregel 2\nregel 3\n\f"
                                    "groep 2 som 39\nregel 4\nregel 5\nregel 6\nregel 7\n\f"
                                    "groep 2 som 39\nregel 8\nregel 9\n\f");
}

TEST_F(Templates, ATextLongerThanAPageLosesNoWord) {
    QStringList words;
    for (int number = 1; number <= 3000; ++number) words << QString("w%1.").arg(number);
    writeOwn("eigen.rpt", R"({"base": "list.rpt", "values": {"title": "Verslag"}, "query": "SELECT 1",
        "detail": [{"fill": "#eeeeee", "text": ")" +
                              words.join(' ').toUtf8() + "\"}]}");
    const QString text = printed("eigen.rpt");
    EXPECT_TRUE(holds(text, words));
    EXPECT_TRUE(holds(text, {"w1.", "Pagina 1 van", "\f", "Verslag", "w3000."}));
}

TEST_F(Templates, LabelsFillTheSheetOfTheirOwnPrinter) {
    writeOwn("eigen.rpt", R"({"base": "rel102.rpt", "printer": "PDF-bestand", )" +
                              counting(25, " AS Naam, NULL AS ADRES, NULL AS POSTCODE, NULL AS PLAATS, NULL AS LAND") +
                              "}");
    context.gstrPrinter = "Een andere printer";
    const PdfPrint pdf(ui);
    printReport(context, nullptr, {.templateName = "eigen.rpt", .fixedPrinter = true});
    EXPECT_TRUE(holds(pdf.text(), {"1 2 3\n4 5 6\n", "22 23 24\n\f25"}));
    EXPECT_EQ(context.gstrPrinter, "Een andere printer");
}

TEST_F(Templates, TheCourseListAndThePrinterTestPrint) {
    CopyToReportDb(context, "rpt_CourseInvoice", db.select(R"(
        SELECT '2025-04-01' AS pcrNextInvcoice, 7 AS prID, 'Yoga' AS prDescription, 12 AS pcrRelation,
            'Anna Jansen' AS Naam, '2025-01-06' AS pcrStartDate, '€ 181,50' AS Bedrag, 'Dorpsstraat 1' AS ADRES,
            '1234 AB  Zeist' AS PCPlaats)"));
    EXPECT_TRUE(holds(printed("crs004.rpt"), {"Yoga", "12 Anna Jansen Dorpsstraat 1 06-01-2025 01-04-2025 € 181,50"}));
    EXPECT_TRUE(holds(printed("INVOICE02.RPT"), {"Naam van uw praktijk", "Printertest"}));
}

}  // namespace
}  // namespace bx::test
