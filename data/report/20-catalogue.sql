-- The tables that the queries of the report catalogue fill.

CREATE TABLE rpt_Saldi (
    Jaar              INTEGER,
    Beginbalans       BOOLEAN,
    Afsluiting        BOOLEAN,
    Rekening          INTEGER,
    Omschrijving      TEXT COLLATE NOCASE,
    Resultaatrekening BOOLEAN,
    Debet             NUMERIC,
    Credit            NUMERIC
);

CREATE TABLE rpt_Boekingen (
    Jaar         INTEGER,
    Beginbalans  BOOLEAN,
    Datum        DATE,
    Periode      INTEGER,
    Rekening     INTEGER,
    Omschrijving TEXT COLLATE NOCASE,
    Boeking      INTEGER,
    Dagboek      INTEGER,
    Dagboeknaam  TEXT COLLATE NOCASE,
    Boekstuk     TEXT COLLATE NOCASE,
    Factuur      INTEGER,
    Opmerking    TEXT COLLATE NOCASE,
    Debet        NUMERIC,
    Credit       NUMERIC
);

CREATE TABLE rpt_Openstaand (
    Factuur INTEGER,
    Datum   DATE,
    Naam    TEXT COLLATE NOCASE,
    Status  TEXT COLLATE NOCASE,
    Bedrag  NUMERIC,
    Kosten  NUMERIC,
    Betaald NUMERIC
);

CREATE TABLE rpt_Omzet (
    Productcode TEXT COLLATE NOCASE,
    Product     TEXT COLLATE NOCASE,
    Factuur     INTEGER,
    Datum       DATE,
    Naam        TEXT COLLATE NOCASE,
    Aantal      NUMERIC,
    Omzet       NUMERIC
);

CREATE TABLE rpt_Adreslijst (
    adresnummer INTEGER,
    ACHTERNAAM  TEXT COLLATE NOCASE,
    VOORNAAM    TEXT COLLATE NOCASE,
    VOEG        TEXT COLLATE NOCASE,
    ADRES       TEXT COLLATE NOCASE,
    POSTCODE    TEXT COLLATE NOCASE,
    PLAATS      TEXT COLLATE NOCASE,
    LAND        TEXT COLLATE NOCASE,
    Nummers     TEXT COLLATE NOCASE
);

CREATE TABLE rpt_Aanschrijven (
    adresnummer    INTEGER,
    Naam           TEXT COLLATE NOCASE,
    Aanhef         TEXT COLLATE NOCASE,
    ACHTERNAAM     TEXT COLLATE NOCASE,
    ADRES          TEXT COLLATE NOCASE,
    POSTCODE       TEXT COLLATE NOCASE,
    PLAATS         TEXT COLLATE NOCASE,
    LAND           TEXT COLLATE NOCASE,
    PlaatsPraktijk TEXT COLLATE NOCASE,
    Briefafsluit   TEXT COLLATE NOCASE
);

CREATE TABLE rpt_Afspraken (
    Relatie      INTEGER,
    Client       TEXT COLLATE NOCASE,
    ACHTERNAAM   TEXT COLLATE NOCASE,
    Datum        DATE,
    Begintijd    TIME,
    Eindtijd     TIME,
    Minuten      INTEGER,
    Soort        TEXT COLLATE NOCASE,
    Lokatie      TEXT COLLATE NOCASE,
    Doelstelling TEXT COLLATE NOCASE,
    Resultaat    TEXT COLLATE NOCASE
);

CREATE TABLE rpt_Projecten (
    ArtsNr     INTEGER,
    ACHTERNAAM TEXT COLLATE NOCASE,
    VOORNAAM   TEXT COLLATE NOCASE,
    VOEG       TEXT COLLATE NOCASE,
    Project    INTEGER,
    Patient    TEXT COLLATE NOCASE,
    StartDatum DATE,
    Einddatum  DATE,
    Status     TEXT COLLATE NOCASE,
    Klacht     TEXT COLLATE NOCASE
);

CREATE TABLE rpt_Deelnemers (
    Cursus     INTEGER,
    Cursusnaam TEXT COLLATE NOCASE,
    Docent     BOOLEAN,
    ACHTERNAAM TEXT COLLATE NOCASE,
    VOORNAAM   TEXT COLLATE NOCASE,
    VOEG       TEXT COLLATE NOCASE,
    PLAATS     TEXT COLLATE NOCASE,
    Startdatum DATE,
    Nummers    TEXT COLLATE NOCASE
);

CREATE TABLE rpt_Planning (
    Datum      DATE,
    Begintijd  TIME,
    Eindtijd   TIME,
    Cursusnaam TEXT COLLATE NOCASE,
    Lokatie    TEXT COLLATE NOCASE,
    Deelnemers INTEGER
);

-- A later year's opening balance repeats the lines of the year before it, so only the first one counts.
CREATE VIEW rpt_SaldiDoorlopend AS
    SELECT * FROM rpt_Saldi WHERE NOT Beginbalans OR Jaar = (SELECT min(Jaar) FROM rpt_Saldi);
CREATE VIEW rpt_BoekingenDoorlopend AS
    SELECT * FROM rpt_Boekingen WHERE NOT Beginbalans OR Jaar = (SELECT min(Jaar) FROM rpt_Boekingen);
