-- The screens of the master-data editor. Widths and heights are in twips, 15 to a pixel.

CREATE TABLE ScrStamKop (
    Item         INTEGER PRIMARY KEY,
    Description  TEXT COLLATE NOCASE,
    "order"      INTEGER,
    scrQuery     TEXT,
    sskHelp      TEXT,
    Tabelnaam    TEXT COLLATE NOCASE,
    StandaardKol INTEGER NOT NULL DEFAULT 0,
    RowHeight    INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE ScrStamFields (
    Screen            INTEGER NOT NULL,
    "Order"           INTEGER NOT NULL,
    Soort             INTEGER NOT NULL DEFAULT 0,
    Breedte           INTEGER NOT NULL DEFAULT 0,
    Tekst             TEXT COLLATE NOCASE,
    maxLen            INTEGER NOT NULL DEFAULT 0,
    sfSelectionButton INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (Screen, "Order")
);

CREATE TABLE scrStamList (
    ScreenL INTEGER NOT NULL,
    ListItm VARCHAR(50) COLLATE NOCASE NOT NULL
);

CREATE TABLE scrSelectButtons (
    sbNr            INTEGER PRIMARY KEY,
    sbButtonCaption TEXT,
    sbSql           TEXT,
    sbCaption       TEXT,
    sbLabeltext     TEXT
);

-- Who refers to a row: relTable.relColumn holds keys of relMaster. A changed key is carried into all these columns.
-- The cleanup spares every row that one of them names, archives apart. The editor refuses a delete with relRefusal,
-- where there is one, counting only the referring rows that meet relCondition.
CREATE TABLE scrUpdateRelations (
    relMaster    TEXT COLLATE NOCASE NOT NULL,
    relTable     TEXT COLLATE NOCASE NOT NULL,
    relColumn    TEXT COLLATE NOCASE NOT NULL,
    relRefusal   TEXT,
    relCondition TEXT,
    relArchive   BOOLEAN NOT NULL DEFAULT 0
);

-- The report catalogue.

CREATE TABLE ScrRptCategorie (
    Item             INTEGER PRIMARY KEY,
    Rapportcategorie TEXT COLLATE NOCASE,
    srcSelection     INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE scrRptRapporten (
    Categorie        INTEGER NOT NULL,
    Item             INTEGER NOT NULL,
    Rapportnaam      TEXT COLLATE NOCASE,
    Rapporttitel     TEXT COLLATE NOCASE,
    Toelichting      TEXT COLLATE NOCASE,
    Notitie          TEXT COLLATE NOCASE,
    DetailsKeuze     BOOLEAN NOT NULL DEFAULT 0,
    SelPeriode       BOOLEAN NOT NULL DEFAULT 0,
    SelRelatie       BOOLEAN NOT NULL DEFAULT 0,
    SelArts          BOOLEAN NOT NULL DEFAULT 0,
    SelDatum         BOOLEAN NOT NULL DEFAULT 0,
    SelAanhef        BOOLEAN NOT NULL DEFAULT 0,
    QueryCode        TEXT COLLATE NOCASE,
    Beschrijving     TEXT COLLATE NOCASE,
    DetailsStandaard BOOLEAN NOT NULL DEFAULT 0,
    VastePrinter     BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (Categorie, Item)
);

CREATE TABLE scrRptRapportenDetail (
    dCat     INTEGER NOT NULL,
    dItem    INTEGER NOT NULL,
    detail   TEXT NOT NULL,
    NoDetail TEXT NOT NULL
);

CREATE TABLE ScrRptQueries (
    scrQuery     TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
    Qstring0     TEXT,
    Qstring1     TEXT,
    Qstring2     TEXT,
    Qstring3     TEXT,
    Qstring31    TEXT,
    Qstring4     TEXT,
    DstTabel     TEXT COLLATE NOCASE NOT NULL,
    NameField    TEXT COLLATE NOCASE,
    AttField     TEXT COLLATE NOCASE,
    AddEmpty     BOOLEAN NOT NULL DEFAULT 0,
    CheckHistory BOOLEAN NOT NULL DEFAULT 0
);

CREATE TABLE ScrMonth (
    MaandNr   INTEGER PRIMARY KEY,
    MaandText TEXT COLLATE NOCASE
);
