-- The books. There are no foreign keys: the balance check looks for lines whose entry or account is gone.
-- A sign (DC) is 1 for debit and -1 for credit.

-- Journal entries.
CREATE TABLE Tbl_FinDagBoeking (
    fdnNummer         INTEGER PRIMARY KEY AUTOINCREMENT,
    fdnDagboek        INTEGER NOT NULL DEFAULT 0,
    fdnDagboekdatum   DATE,
    fdnBoekdatum      DATE,
    fdnBoekstuknr     VARCHAR(20) COLLATE NOCASE,
    fdnBedrag         NUMERIC NOT NULL DEFAULT 0,
    fdnDC             INTEGER NOT NULL DEFAULT 0,
    fdnOpmerking      TEXT COLLATE NOCASE,
    fdnFiliaal        VARCHAR(20) COLLATE NOCASE,
    fdnFactuurnummer  INTEGER NOT NULL DEFAULT 0,
    fdnAfboekingscode INTEGER NOT NULL DEFAULT 0,
    fdnTmpNummer      INTEGER
);
CREATE INDEX Tbl_FinDagBoeking_Dagboek ON Tbl_FinDagBoeking (fdnDagboek, fdnBoekdatum);
CREATE INDEX Tbl_FinDagBoeking_Datum ON Tbl_FinDagBoeking (fdnBoekdatum);
CREATE INDEX Tbl_FinDagBoeking_Factuur ON Tbl_FinDagBoeking (fdnFactuurnummer);
CREATE INDEX Tbl_FinDagBoeking_ZonderFiliaal ON Tbl_FinDagBoeking (fdnFiliaal) WHERE fdnFiliaal IS NULL;

-- Ledger lines; gbReferentie is the entry. The index by account also answers balances on its own.
CREATE TABLE Tbl_FinGrootboek (
    gbBoekingsdatum  DATE,
    gbRekeningnummer INTEGER NOT NULL DEFAULT 0,
    gbBedrag         NUMERIC NOT NULL DEFAULT 0,
    gbDC             INTEGER NOT NULL DEFAULT 0,
    gbPeriode        INTEGER NOT NULL DEFAULT 0,
    gbReferentie     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX Tbl_FinGrootboek_Referentie ON Tbl_FinGrootboek (gbReferentie);
CREATE INDEX Tbl_FinGrootboek_Rekening ON Tbl_FinGrootboek (gbRekeningnummer, gbBoekingsdatum, gbPeriode, gbDC, gbBedrag);
CREATE INDEX Tbl_FinGrootboek_Datum ON Tbl_FinGrootboek (gbBoekingsdatum);
-- The month as the report catalogue selects on it.
CREATE INDEX Tbl_FinGrootboek_Maand ON Tbl_FinGrootboek (substr(gbBoekingsdatum, 1, 4) * 100 + substr(gbBoekingsdatum, 6, 2));
CREATE INDEX Tbl_FinGrootboek_PeriodeNul ON Tbl_FinGrootboek (gbPeriode) WHERE gbPeriode = 0;

-- Bookings that are entered but not yet posted.
CREATE TABLE Tmp_FinBoekingen (
    Volgnummer     INTEGER PRIMARY KEY AUTOINCREMENT,
    tfbDagboek     INTEGER NOT NULL DEFAULT 0,
    Datum          DATE,
    tbfPeriode     INTEGER NOT NULL DEFAULT 0,
    Boekstuknummer VARCHAR(20) COLLATE NOCASE,
    Factuurnummer  INTEGER NOT NULL DEFAULT 0,
    FiliaalBk      VARCHAR(20) COLLATE NOCASE,
    OpmerkingBk    TEXT COLLATE NOCASE,
    Rek0           INTEGER NOT NULL DEFAULT 0,
    Bedrag0        NUMERIC NOT NULL DEFAULT 0,
    tfbDC0         INTEGER NOT NULL DEFAULT 0,
    Rek1           INTEGER NOT NULL DEFAULT 0,
    Bedrag1        NUMERIC NOT NULL DEFAULT 0,
    tfbDC1         INTEGER NOT NULL DEFAULT 0,
    Rek2           INTEGER NOT NULL DEFAULT 0,
    Bedrag2        NUMERIC NOT NULL DEFAULT 0,
    tfbDC2         INTEGER NOT NULL DEFAULT 0,
    BTWrek1        INTEGER NOT NULL DEFAULT 0,
    BTWbedrag1     NUMERIC NOT NULL DEFAULT 0,
    tfbDC_BTW1     INTEGER NOT NULL DEFAULT 0,
    BTWrek2        INTEGER NOT NULL DEFAULT 0,
    BTWbedrag2     NUMERIC NOT NULL DEFAULT 0,
    tfbDC_BTW2     INTEGER NOT NULL DEFAULT 0,
    BTW1Code       VARCHAR(20) COLLATE NOCASE,
    BTW2Code       VARCHAR(20) COLLATE NOCASE,
    InboekStatus   INTEGER NOT NULL DEFAULT 0,
    AfbCode        INTEGER NOT NULL DEFAULT 0,
    ClientNr       INTEGER NOT NULL DEFAULT 0,
    Client         TEXT COLLATE NOCASE,
    Naam           TEXT COLLATE NOCASE,
    adres          TEXT COLLATE NOCASE,
    plaats         TEXT COLLATE NOCASE,
    Verschil       NUMERIC NOT NULL DEFAULT 0,
    factuurbedrag  NUMERIC NOT NULL DEFAULT 0
);

-- Closing dates. FixedDate: 0 year closed, 1 period locked, 2 end of a VAT period.
CREATE TABLE ScrGeneral (
    DateClosure DATE NOT NULL,
    FixedDate   INTEGER NOT NULL
);
