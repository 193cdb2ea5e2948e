-- The master tables. The user types their keys: a number key is INT, not INTEGER, so that it never numbers itself.
-- Nothing has a foreign key to them, since 0 and '' mean "none"; the program guards the references itself.

CREATE TABLE Tbl_About (
    Version        VARCHAR(20) COLLATE NOCASE,
    VersionDate    DATE,
    CurrentVersion BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE tbl_PraktijkAdres (
    AgendacodePt     VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Praktijkadres    VARCHAR(100) COLLATE NOCASE,
    PlaatsPraktijk   VARCHAR(60) COLLATE NOCASE,
    PraktijkRekening VARCHAR(50) COLLATE NOCASE,
    Briefafsluit     VARCHAR(255) COLLATE NOCASE,
    Courant          BOOLEAN NOT NULL DEFAULT 0,
    Standaard        BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE lkp_Aanspreek (
    Aanspreekcode INT NOT NULL PRIMARY KEY,
    Aanspreek     VARCHAR(30) COLLATE NOCASE,
    AanhefTekst   VARCHAR(50) COLLATE NOCASE,
    Geslacht      VARCHAR(1) COLLATE NOCASE,
    courant       BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Lkp_Koppel (
    Koppelcode         INT NOT NULL PRIMARY KEY,
    OmschrijvingKoppel VARCHAR(50) COLLATE NOCASE,
    KoppelTekst        VARCHAR(20) COLLATE NOCASE
);

CREATE TABLE Lkp_Koppelsoort (
    KoppelSoort VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    LinkCode    VARCHAR(10) COLLATE NOCASE,
    Courant     BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Lkp_Communicatie (
    Tekst  VARCHAR(30) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Volgnr INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Lkp_StatusBehandeling (
    Statusnummer      INT NOT NULL PRIMARY KEY,
    StatusBehandeling VARCHAR(50) COLLATE NOCASE,
    Omschrijving      VARCHAR(255) COLLATE NOCASE,
    Lopend            BOOLEAN NOT NULL DEFAULT 0,
    Courant           BOOLEAN NOT NULL DEFAULT 0,
    Standaard         BOOLEAN NOT NULL DEFAULT 0
);

-- Passwordtxt holds a salted hash.
CREATE TABLE Lkp_Users (
    Gebruiker   VARCHAR(50) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Passwordtxt TEXT,
    courant     BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE uTblDiagnose (
    DiagnoseCode         VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    DiagnoseOmschrijving VARCHAR(255) COLLATE NOCASE,
    courant              BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Tbl_FinProducten (
    Productcode    VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Omschrijving   VARCHAR(255) COLLATE NOCASE,
    Tarief         NUMERIC NOT NULL DEFAULT 0,
    Per            VARCHAR(20) COLLATE NOCASE,
    fpBTWcode      VARCHAR(20) COLLATE NOCASE,
    Kostprijs      NUMERIC NOT NULL DEFAULT 0,
    Standaard      BOOLEAN NOT NULL DEFAULT 0,
    Courant        BOOLEAN NOT NULL DEFAULT 0,
    fpProductgroep VARCHAR(30) COLLATE NOCASE
);

CREATE TABLE Tbl_FinProductGroep (
    fpgCode           VARCHAR(30) COLLATE NOCASE NOT NULL PRIMARY KEY,
    fpgCourant        BOOLEAN NOT NULL DEFAULT 0,
    fpgStandard       BOOLEAN NOT NULL DEFAULT 0,
    fpgOmzetRekening  INTEGER NOT NULL DEFAULT 0,
    fpgInkoopRekening INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Tbl_BTW (
    Soort                  VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    Percentage             NUMERIC NOT NULL DEFAULT 0,
    standaard              BOOLEAN NOT NULL DEFAULT 0,
    Courant                BOOLEAN NOT NULL DEFAULT 0,
    btwGrootboekTeBet      INTEGER NOT NULL DEFAULT 0,
    btwGrootboekTeVorderen INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Tbl_Rekeningschema (
    RekeningNummer   INT NOT NULL PRIMARY KEY,
    OmschrijvingPost VARCHAR(100) COLLATE NOCASE,
    Courant          BOOLEAN NOT NULL DEFAULT 0,
    Balans_VW        VARCHAR(2) COLLATE NOCASE,
    standaard        BOOLEAN NOT NULL DEFAULT 0,
    Betaalrek        BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Tbl_FinDagboek (
    fdDagboekNr         INT NOT NULL PRIMARY KEY,
    fdDagboekNaam       VARCHAR(50) COLLATE NOCASE,
    fdType              VARCHAR(1) COLLATE NOCASE,
    fdgrootboekrekening INTEGER NOT NULL DEFAULT 0,
    Courant             BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE Tbl_Factuurstatus (
    StatusNr        INT NOT NULL PRIMARY KEY,
    Status          VARCHAR(50) COLLATE NOCASE UNIQUE,
    OmschrijvingSts VARCHAR(100) COLLATE NOCASE,
    FacuurTxt       TEXT COLLATE NOCASE,
    dagen           INTEGER NOT NULL DEFAULT 0,
    VorigeStatus    INTEGER NOT NULL DEFAULT 0,
    CycliDagen      INTEGER NOT NULL DEFAULT 0,
    KostenPost      NUMERIC NOT NULL DEFAULT 0
);

-- The letterhead of invoices and reports.
CREATE TABLE Scr_Logo (
    Report     VARCHAR(20) COLLATE NOCASE NOT NULL PRIMARY KEY,
    logo       BLOB,
    Footer     TEXT COLLATE NOCASE,
    Header     TEXT COLLATE NOCASE,
    DetailTxt1 TEXT COLLATE NOCASE,
    DetailTxt2 TEXT COLLATE NOCASE
);

-- Entries of the master-data editor's drop-down lists.
CREATE TABLE scrStamList (
    ScreenL INTEGER NOT NULL,
    ListItm VARCHAR(50) COLLATE NOCASE NOT NULL
);
