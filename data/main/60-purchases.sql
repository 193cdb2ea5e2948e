-- Purchase invoices and their lines.

CREATE TABLE Tbl_InkoopKop (
    IKvolgnummer       INTEGER PRIMARY KEY AUTOINCREMENT,
    IKStatusnr         INTEGER,
    IKRelatie          INTEGER,
    IKPeriode          VARCHAR(100) COLLATE NOCASE,
    IKReferentie       VARCHAR(100) COLLATE NOCASE,
    IKDatum            DATE,
    IKNaam             TEXT COLLATE NOCASE,
    IKAdres            VARCHAR(150) COLLATE NOCASE,
    IKPC_Woonplaats    VARCHAR(150) COLLATE NOCASE,
    IKTotaalBedrag     NUMERIC NOT NULL DEFAULT 0,
    IKFiliaal          VARCHAR(20) COLLATE NOCASE,
    IKfacBetaaldBedrag NUMERIC NOT NULL DEFAULT 0,
    IKfacBTWcode0      VARCHAR(20) COLLATE NOCASE,
    IKfacBTWbedrag0    NUMERIC NOT NULL DEFAULT 0,
    IKfacBTWcode1      VARCHAR(20) COLLATE NOCASE,
    IKfacBTWbedrag1    NUMERIC NOT NULL DEFAULT 0
);
CREATE INDEX Tbl_InkoopKop_Relatie ON Tbl_InkoopKop (IKRelatie);

CREATE TABLE Tbl_InkoopDetail (
    IDInkoopVolgNr INTEGER NOT NULL REFERENCES Tbl_InkoopKop ON DELETE CASCADE,
    IDDetailID     INTEGER NOT NULL,
    IDProductcode  VARCHAR(20) COLLATE NOCASE,
    IDProduct      TEXT COLLATE NOCASE,
    IDkostprijs    NUMERIC NOT NULL DEFAULT 0,
    IDper          VARCHAR(20) COLLATE NOCASE,
    IDAantal       NUMERIC NOT NULL DEFAULT 0,
    IDBTW          NUMERIC NOT NULL DEFAULT 0,
    IDBTWcode      VARCHAR(20) COLLATE NOCASE,
    IDRekening     INTEGER NOT NULL DEFAULT 0,
    IDProject      INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (IDInkoopVolgNr, IDDetailID)
);
