-- What the year closing and the project archiving move away. Each archive has the columns of its live table, in the
-- same order, and its rows keep their keys.

CREATE TABLE xTbl_FinDagBoeking (
    fdnNummer         INTEGER PRIMARY KEY,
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
CREATE INDEX xTbl_FinDagBoeking_Datum ON xTbl_FinDagBoeking (fdnBoekdatum);

CREATE TABLE xTbl_FinGrootboek (
    gbBoekingsdatum  DATE,
    gbRekeningnummer INTEGER NOT NULL DEFAULT 0,
    gbBedrag         NUMERIC NOT NULL DEFAULT 0,
    gbDC             INTEGER NOT NULL DEFAULT 0,
    gbPeriode        INTEGER NOT NULL DEFAULT 0,
    gbReferentie     INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX xTbl_FinGrootboek_Referentie ON xTbl_FinGrootboek (gbReferentie);
CREATE INDEX xTbl_FinGrootboek_Datum ON xTbl_FinGrootboek (gbBoekingsdatum);
CREATE INDEX xTbl_FinGrootboek_Maand ON xTbl_FinGrootboek (substr(gbBoekingsdatum, 1, 4) * 100 + substr(gbBoekingsdatum, 6, 2));

CREATE TABLE xTbl_FactuurKop (
    Factuurnummer    INTEGER PRIMARY KEY,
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
CREATE INDEX xTbl_FactuurKop_Gen ON xTbl_FactuurKop (FactuurnummerGen);
CREATE INDEX xTbl_FactuurKop_Datum ON xTbl_FactuurKop (Datum);

CREATE TABLE xTbl_FactuurDetail (
    factuurnummerD INTEGER NOT NULL,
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

CREATE TABLE xTbl_Project (
    HulpverleningID    INTEGER PRIMARY KEY,
    ClientID           INTEGER,
    Patient            TEXT COLLATE NOCASE,
    geboortedatum      VARCHAR(10) COLLATE NOCASE,
    StartDatum         DATE,
    VerwijzingDatum    DATE,
    Einddatum          DATE,
    Status             INTEGER,
    OmschrijvingStatus TEXT COLLATE NOCASE,
    Diagnosecode       VARCHAR(20) COLLATE NOCASE,
    ArtsNr             INTEGER NOT NULL DEFAULT 0,
    Verzorger          TEXT COLLATE NOCASE,
    Klachtomschrijving TEXT COLLATE NOCASE,
    Behandelplan       TEXT COLLATE NOCASE,
    Resultaat          TEXT COLLATE NOCASE
);

CREATE TABLE xTbl_ConsultDetail (
    ConsultID        INTEGER PRIMARY KEY,
    RelatieNrC       INTEGER,
    DatumConsult     DATE,
    TijdConsult      TIME,
    Eindtijd         TIME,
    AantalEenh       INTEGER,
    Duur             BOOLEAN NOT NULL DEFAULT 0,
    Client           TEXT COLLATE NOCASE,
    Doelstelling     TEXT COLLATE NOCASE,
    Resultaat        TEXT COLLATE NOCASE,
    Praktijk         VARCHAR(20) COLLATE NOCASE,
    Lokatie          TEXT COLLATE NOCASE,
    ConsultCode      VARCHAR(20) COLLATE NOCASE,
    OmschrijvingCode TEXT COLLATE NOCASE,
    AantalPer        NUMERIC DEFAULT 0,
    per              VARCHAR(20) COLLATE NOCASE,
    HulpverleningIDL INTEGER NOT NULL DEFAULT 0,
    Factureren       BOOLEAN NOT NULL DEFAULT 0,
    Gefactureerd     BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX xTbl_ConsultDetail_Relatie ON xTbl_ConsultDetail (RelatieNrC);
CREATE INDEX xTbl_ConsultDetail_Datum ON xTbl_ConsultDetail (DatumConsult);
