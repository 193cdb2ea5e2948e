-- Address cards, with their numbers and links. An empty field of a card is Null.

CREATE TABLE Tbl_ADRES (
    adresnummer        INTEGER PRIMARY KEY AUTOINCREMENT,
    VOORNAAM           VARCHAR(100) COLLATE NOCASE,
    VOEG               VARCHAR(30) COLLATE NOCASE,
    ACHTERNAAM         VARCHAR(150) COLLATE NOCASE,
    initiaal           VARCHAR(30) COLLATE NOCASE,
    Aanspreekcode      INTEGER NOT NULL DEFAULT 0,
    GebDag             VARCHAR(2) COLLATE NOCASE,
    GebMnd             VARCHAR(2) COLLATE NOCASE,
    GebJr              VARCHAR(4) COLLATE NOCASE,
    VOORNAAMrel        VARCHAR(100) COLLATE NOCASE,
    VOEGrel            VARCHAR(30) COLLATE NOCASE,
    ACHTERNAAMrel      VARCHAR(150) COLLATE NOCASE,
    InitiaalRel        VARCHAR(30) COLLATE NOCASE,
    AanspreekcodeRel   INTEGER NOT NULL DEFAULT 0,
    KoppelReleatie     INTEGER NOT NULL DEFAULT 0,
    GebDagrel          VARCHAR(2) COLLATE NOCASE,
    GebMndrel          VARCHAR(2) COLLATE NOCASE,
    GebJrrel           VARCHAR(4) COLLATE NOCASE,
    ADRES              VARCHAR(150) COLLATE NOCASE,
    POSTCODE           VARCHAR(20) COLLATE NOCASE,
    PLAATS             VARCHAR(100) COLLATE NOCASE,
    LAND               VARCHAR(60) COLLATE NOCASE,
    adres2             VARCHAR(150) COLLATE NOCASE,
    postcode2          VARCHAR(20) COLLATE NOCASE,
    plaats2            VARCHAR(100) COLLATE NOCASE,
    land2              VARCHAR(60) COLLATE NOCASE,
    Informatie         TEXT COLLATE NOCASE,
    Filiaal            VARCHAR(20) COLLATE NOCASE,
    VerzekeringsNummer VARCHAR(50) COLLATE NOCASE,
    LS                 BOOLEAN NOT NULL DEFAULT 0,
    AdrsAchternm       BOOLEAN NOT NULL DEFAULT 0,
    Formeel            BOOLEAN NOT NULL DEFAULT 0,
    Geachte            BOOLEAN NOT NULL DEFAULT 0,
    selectie           BOOLEAN NOT NULL DEFAULT 0,
    Verwijderen        BOOLEAN NOT NULL DEFAULT 0,
    opnemen            BOOLEAN NOT NULL DEFAULT 0
);
CREATE INDEX Tbl_ADRES_Naam ON Tbl_ADRES (opnemen, ACHTERNAAM, VOORNAAM);

CREATE TABLE Tbl_AdressenTel (
    Adresnummer        INTEGER NOT NULL REFERENCES Tbl_ADRES ON DELETE CASCADE,
    communicatienummer VARCHAR(255) COLLATE NOCASE NOT NULL,
    omschrijving       VARCHAR(30) COLLATE NOCASE,
    UNIQUE (Adresnummer, communicatienummer)
);

CREATE TABLE Tbl_KoppelAdres (
    AdresNummerVan  INTEGER NOT NULL REFERENCES Tbl_ADRES ON DELETE CASCADE,
    AdresNummerNaar INTEGER NOT NULL REFERENCES Tbl_ADRES ON DELETE CASCADE,
    SoortKoppeling  VARCHAR(50) COLLATE NOCASE,
    Opmerking       VARCHAR(255) COLLATE NOCASE DEFAULT ''
);
CREATE INDEX Tbl_KoppelAdres_Van ON Tbl_KoppelAdres (AdresNummerVan);
CREATE INDEX Tbl_KoppelAdres_Naar ON Tbl_KoppelAdres (AdresNummerNaar);
