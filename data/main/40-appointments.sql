-- Appointments. AantalEenh is the duration in minutes; HulpverleningIDL is the project, or 0.

CREATE TABLE Tbl_ConsultDetail (
    ConsultID        INTEGER PRIMARY KEY AUTOINCREMENT,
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
CREATE UNIQUE INDEX Tbl_ConsultDetail_Relatie ON Tbl_ConsultDetail (RelatieNrC, DatumConsult, TijdConsult);
CREATE INDEX Tbl_ConsultDetail_Datum ON Tbl_ConsultDetail (DatumConsult, TijdConsult);
CREATE INDEX Tbl_ConsultDetail_Project ON Tbl_ConsultDetail (HulpverleningIDL);
