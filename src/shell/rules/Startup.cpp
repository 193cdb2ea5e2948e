#include "shell/rules/Startup.h"

namespace bx {

void openMainDatabase(Context& context) {
    context.installation = Installation::read(context.programDir);
    context.gcnMain.open(context.path(AppFile::MainDb), context.installation.databasePassword);
}

void prepareFirstLogin(Context& context, const Notify& notify) {
    context.gcnSources.open(context.path(AppFile::SourcesDb), context.installation.databasePassword);

    context.gstrInvoiceReport = context.installation.invoiceTemplate;
    if (context.FindUserFile(context.gstrInvoiceReport).isEmpty()) {
        notify("Brelafonix kan uw specifieke factuur lay-out niet vinden. De standaard wordt nu ingesteld zodat u wel "
               "gewoon kunt factureren. \n\nGeef dit svp door aan de leverancier");
        context.gstrInvoiceReport = StandardInvoiceTemplate;
    }
    // The catalogue's entry for the invoice follows the template.
    context.gcnSources.execute(
        "UPDATE scrRptRapporten SET Rapportnaam = ?1 WHERE Categorie = 20 AND Item = 30 AND Rapportnaam IS NOT ?1",
        context.gstrInvoiceReport);
}

QString databaseVersion(Database& db) {
    return db.scalar("SELECT Version FROM Tbl_About WHERE CurrentVersion ORDER BY rowid").toString();
}

}  // namespace bx
