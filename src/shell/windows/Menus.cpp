#include "shell/windows/Menus.h"

namespace bx {
namespace {

MenuEntry menu(const QString& name, const QString& caption, std::vector<MenuEntry> entries) {
    return {.name = name, .caption = caption, .entries = std::move(entries)};
}

MenuEntry hidden(MenuEntry entry) {
    entry.hidden = true;
    return entry;
}

}  // namespace

std::vector<MenuEntry> menuTree() {
    const MenuEntry separator;
    // clang-format off
    return {
        menu("MnuBestand", "&Bestand", {
            {"moAfdrukken", "Afdrukken rapporten", "Ctrl+P"},
            menu("mnuExport", "Exporteren", {
                {"moExport_0", "Exporteren Adressen"},
                {"moExport_1", "Exporteren kolommenbalans"},
                {"moExport_2", "Exporteren Grootboekkaart"},
                {"moExport_3", "Exporteren Journaalposten"},
                {"moExport_4", "Exporteren Cursuslijst"},
                {"moExport_5", "Exporteren Cursusplanning"},
            }),
            hidden({"moHistReport", "Afdrukken rapporten uit Historie", "Ctrl+H"}),
            separator,
            {"moLock", "Beveiligen (lock)", "Ctrl+L"},
            separator,
            {"MoSluiten", "Sluiten", "Shift+F4"},
        }),
        menu("MnuModule", "&Module", {
            {"MoPatientKrt", "Cliënt kaart", "F2"},
            {"moClientlijst", "Cliënt lijst", "F3"},
            {"moGenereerFinCor", "Factureren (genereren)", "F4"},
            {"moBookInvoice", "Inboeken Facturen en kosten", "F5"},
            {"moOpenCourse", "Cursus && abonnement administratie ", "F6"},
        }),
        menu("MnuView", "B&ureaublad", {
            {"moView_5", "Facturen"},
            {"moView_6", "Afspraken"},
            {"moView_7", "Gekoppelde adressen"},
            {"moView_8", "Projecten"},
            separator,
            {"moStandaardSchermen", "Huidige schermen als standaard"},
            separator,
            {"moAdressSel_0", "Toon Actuele adressen"},
            {"moAdressSel_1", "Toon alle adressen"},
            {"moAdressSel_2", "Toon oude adressen"},
        }),
        menu("mnuFinance", "&Financieel", {
            {"moBookChange", "Boekingen aanpassen", "Shift+F5"},
            {"moCreditNote", "Credit nota aanmaken"},
            separator,
            {"moPeriodLock", "Periode beheer", "F11"},
            {"moBTWaangifte", "BTW aangifte", "F12"},
            separator,
            {"moZoekInvoice", "Zoek factuurnummer", "Ctrl+F"},
        }),
        menu("mnuInstellingen", "&Onderhoud", {
            {"moStamgegevens", "Stamgegevens"},
            {"moStandaards", "Standaard instellingen"},
            separator,
            {"moCleanUp", "Opruimfunctie"},
            {"moCompact", "Compact Database"},
            {"moExportDB", "Export Database"},
            separator,
            {"moCeckBalance", "Check Balans"},
            separator,
            {"moBackUp", "Back Up"},
        }),
        menu("MnuWindow", "&Window", {}),
        hidden(menu("mnuTools", "Tools", {})),
        menu("mnuHelp", "&Help", {
            {"moHelp", "Help    F1"},
            hidden({"moOperatingSys", "Besturingssysteem"}),
            {"moAbout", "About"},
        }),
        hidden(menu("MnuTesten", "Beheer WEGHALEN", {
            {"moCursusadminDetail", "Cursusadmin detail"},
            {"moInkoop", "Inkoop", "Ctrl+I"},
            {"moInkoopkop", "Inkoopkop", "Ctrl+J"},
            {"moListQuery", "Querie List"},
            {"Test", "moTest"},
            {"moPrinterInstel", "Printer instellingen"},
            {"MoJournaal", "Journaalposten "},
        })),
    };
    // clang-format on
}

std::vector<ToolbarButton> toolbarButtons() {
    return {
        {"MoPatientKrt", "card", "Clientkaart ", 0xFF8000},
        {"moClientlijst", "list", "Lijst met clienten", 0xFF8000},
        {"moGenereerFinCor", "invoice", "Genereren en afdrukken facturen", 0x0000E8},
        {"moBookInvoice", "euro", "Inboeken inkomsten en uitgaven", 0x0080FF},
        {"moStamgegevens", "settings", "Aanpassen stamgegevens en standaard waarden", 0xFF8080},
        {"moView_5", "invoices", "Open/sluit overzichtscherm Facturen"},
        {"moView_6", "calendar", "Open/sluit overzichtscherm Afspraken"},
        {"moView_7", "link", "Open/sluit overzichtscherm adreskoppelingen"},
        {"moView_8", "folder", "Open/sluit overzichtscherm project"},
        {"moAfdrukken", "printer", "Toon rapport menu", 0xD0AB2B},
        {"moStandaardSchermen", "layout", "Huidige overzichtschermen als standaard"},
        {"moLock", "lock", "Tijdelijk beveiligen (naar inlogscherm, CTRL-L)"},
        {"moOpenCourse", "course", "Cursus- en abonnementen administratie ", 0xC0FFC0},
    };
}

}  // namespace bx
