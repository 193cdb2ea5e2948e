-- The report database is refilled before every print; the templates read it.

CREATE TABLE Scr_Logo (
    Report     VARCHAR(20) COLLATE NOCASE,
    logo       BLOB,
    Footer     TEXT COLLATE NOCASE,
    Header     TEXT COLLATE NOCASE,
    DetailTxt1 TEXT COLLATE NOCASE,
    DetailTxt2 TEXT COLLATE NOCASE,
    Selection1 TEXT COLLATE NOCASE,
    Selection2 TEXT COLLATE NOCASE,
    name1      TEXT COLLATE NOCASE,
    name2      TEXT COLLATE NOCASE
);

-- A row per invoice line: the header, the branch, the line, the status and the two closing lines.
CREATE TABLE Tbl_Factuurkop (
    Factuurnummer    INTEGER,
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
    TotaalBedrag     NUMERIC,
    facBTWcode0      VARCHAR(20) COLLATE NOCASE,
    facBTWbedrag0    NUMERIC,
    facBTWcode1      VARCHAR(20) COLLATE NOCASE,
    facBTWbedrag1    NUMERIC,
    facKosten        NUMERIC,
    facBetaaldBedrag NUMERIC,
    AgendacodePt     VARCHAR(20) COLLATE NOCASE,
    Praktijkadres    VARCHAR(100) COLLATE NOCASE,
    PlaatsPraktijk   VARCHAR(60) COLLATE NOCASE,
    PraktijkRekening VARCHAR(50) COLLATE NOCASE,
    Briefafsluit     VARCHAR(255) COLLATE NOCASE,
    Courant          BOOLEAN,
    Standaard        BOOLEAN,
    factuurnummerD   INTEGER,
    Consultant       TEXT COLLATE NOCASE,
    DatumConsult     DATE,
    Tarief           NUMERIC,
    per              VARCHAR(20) COLLATE NOCASE,
    Aantal           NUMERIC,
    KostprijsFac     NUMERIC,
    BTW              NUMERIC,
    Productcode      VARCHAR(20) COLLATE NOCASE,
    DetailID         INTEGER,
    fadBTWcode       VARCHAR(20) COLLATE NOCASE,
    Status           TEXT COLLATE NOCASE,
    OmschrijvingSts  TEXT COLLATE NOCASE,
    FacuurTxt        TEXT COLLATE NOCASE,
    dagen            INTEGER,
    regel1           TEXT COLLATE NOCASE,
    regel2           TEXT COLLATE NOCASE
);
CREATE INDEX Tbl_Factuurkop_Nummer ON Tbl_Factuurkop (Factuurnummer);

CREATE TABLE RptTbl_BTW (
    CalcPerc         NUMERIC,
    CalcCode         TEXT COLLATE NOCASE,
    gbRekeningnummer INTEGER,
    gbBoekingsdatum  DATE,
    gbBedrag         NUMERIC,
    gbDC             INTEGER,
    OmschrijvingPost TEXT COLLATE NOCASE,
    gbNetAmount      NUMERIC,
    calcGrondslag    NUMERIC
);

CREATE TABLE rpt_CourseInvoice (
    pcrNextInvcoice DATE,
    prID            INTEGER,
    prDescription   TEXT COLLATE NOCASE,
    pcrRelation     INTEGER,
    Naam            TEXT COLLATE NOCASE,
    pcrStartDate    DATE,
    Bedrag          TEXT COLLATE NOCASE,
    ADRES           TEXT COLLATE NOCASE,
    PCPlaats        TEXT COLLATE NOCASE
);
