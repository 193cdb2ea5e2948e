-- Invoices, their lines, and the runs that number, book and remind them.

CREATE TABLE Tbl_FactuurKop (
    Factuurnummer    INTEGER PRIMARY KEY AUTOINCREMENT,
    FactuurnummerGen INTEGER,
    Relatie          INTEGER,
    RelatieLev       INTEGER,
    Periode          VARCHAR(100) COLLATE NOCASE,
    Omschrijving     TEXT COLLATE NOCASE,
    Naam             TEXT COLLATE NOCASE,
    Adres            VARCHAR(150) COLLATE NOCASE,
    PC_Woonplaats    VARCHAR(150) COLLATE NOCASE,
    Patient          TEXT COLLATE NOCASE,
    Filiaal          VARCHAR(20) COLLATE NOCASE,
    Statusnr         INTEGER,
    Datum            DATE,
    DatumAanmaning   DATE,
    AfspraakNr       INTEGER,
    TotaalBedrag     NUMERIC NOT NULL DEFAULT 0,
    facBTWcode0      VARCHAR(20) COLLATE NOCASE,
    facBTWbedrag0    NUMERIC NOT NULL DEFAULT 0,
    facBTWcode1      VARCHAR(20) COLLATE NOCASE,
    facBTWbedrag1    NUMERIC NOT NULL DEFAULT 0,
    facKosten        NUMERIC NOT NULL DEFAULT 0,
    facBetaaldBedrag NUMERIC NOT NULL DEFAULT 0
);
CREATE INDEX Tbl_FactuurKop_Gen ON Tbl_FactuurKop (FactuurnummerGen, Statusnr, Datum, Naam); -- all that the search list shows
CREATE INDEX Tbl_FactuurKop_Relatie ON Tbl_FactuurKop (Relatie);
CREATE INDEX Tbl_FactuurKop_RelatieLev ON Tbl_FactuurKop (RelatieLev);
CREATE INDEX Tbl_FactuurKop_Status ON Tbl_FactuurKop (Statusnr, DatumAanmaning);
CREATE INDEX Tbl_FactuurKop_Datum ON Tbl_FactuurKop (Datum);

CREATE TABLE Tbl_FactuurDetail (
    factuurnummerD INTEGER NOT NULL REFERENCES Tbl_FactuurKop ON DELETE CASCADE,
    Consultant     TEXT COLLATE NOCASE,
    DatumConsult   DATE,
    Tarief         NUMERIC DEFAULT 0,
    per            VARCHAR(20) COLLATE NOCASE,
    Aantal         NUMERIC DEFAULT 0,
    KostprijsFac   NUMERIC DEFAULT 0,
    BTW            NUMERIC DEFAULT 0,
    Productcode    VARCHAR(20) COLLATE NOCASE,
    DetailID       INTEGER NOT NULL,
    fadBTWcode     VARCHAR(20) COLLATE NOCASE,
    PRIMARY KEY (factuurnummerD, DetailID)
);
CREATE INDEX Tbl_FactuurDetail_Product ON Tbl_FactuurDetail (Productcode);

CREATE TABLE Tbl_FactuurGenKop (
    RunNr           INTEGER PRIMARY KEY AUTOINCREMENT,
    RunDatum        DATE,
    facturstatusGen INTEGER
);

-- A run outlives the archiving of its invoices, so FactuurnummerRun has no foreign key.
CREATE TABLE Tbl_FactuurGenDetail (
    RunNrD           INTEGER NOT NULL REFERENCES Tbl_FactuurGenKop ON DELETE CASCADE,
    FactuurnummerRun INTEGER NOT NULL,
    PRIMARY KEY (RunNrD, FactuurnummerRun)
);
CREATE INDEX Tbl_FactuurGenDetail_Factuur ON Tbl_FactuurGenDetail (FactuurnummerRun);
