#pragma once

#include <QtGlobal>

namespace bx {

// The keys and codes that the subsystems share.

using RelationNr = int;    ///< Tbl_ADRES.adresnummer; 0 is none
using InvoiceNr = int;     ///< Tbl_FactuurKop.Factuurnummer, the internal number
using PrintedNr = qint64;  ///< Tbl_FactuurKop.FactuurnummerGen, the number on the invoice
using AccountNr = int;     ///< Tbl_Rekeningschema.RekeningNummer; 0 is none
using JournalNr = int;     ///< Tbl_FinDagboek.fdDagboekNr
using EntryNr = int;       ///< Tbl_FinDagBoeking.fdnNummer

/// The statuses that the program itself sets or tests; Tbl_Factuurstatus holds more.
/// The first digit is the cycle and the second the step.
enum class InvoiceStatus {
    Proposal = 10,
    Invoiced = 11,
    AtCounter = 21,
    DeclarationProposal = 30,
    Declared = 31,
    QuoteProposal = 80,
    Quoted = 81,
    Closed = 99,
};

/// ScrGeneral.FixedDate
enum class AfsluitSoort { YearClosed = 0, PeriodLocked = 1, VatPeriodEnd = 2 };

/// Which cards the address card and the client list show.
enum class AddressFilter { Current = 0, All = 1, Old = 2 };

enum class Edition { Oskari = 1, Pelgrum = 2, Tindal = 3 };

}  // namespace bx
