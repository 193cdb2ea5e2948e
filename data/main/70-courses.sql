-- Projects, and courses and subscriptions with their enrolments, days, products and invoices.

CREATE TABLE Tbl_Project (
    HulpverleningID    INTEGER PRIMARY KEY AUTOINCREMENT,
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
CREATE INDEX Tbl_Project_Client ON Tbl_Project (ClientID);
CREATE INDEX Tbl_Project_Arts ON Tbl_Project (ArtsNr);

CREATE TABLE Tbl_ProjectCourse (
    prID                 INTEGER PRIMARY KEY AUTOINCREMENT,
    prStartDatum         DATE,
    prEinddatum          DATE,
    prDescription        VARCHAR(255) COLLATE NOCASE,
    prDescriptionLong    TEXT COLLATE NOCASE,
    prStatus             INTEGER,
    prOmschrijvingStatus TEXT COLLATE NOCASE,
    prProjectType        VARCHAR(20) COLLATE NOCASE,
    prFiliaal            VARCHAR(20) COLLATE NOCASE,
    prSubscription       INTEGER NOT NULL DEFAULT 0,
    prInvoiceMethod      INTEGER NOT NULL DEFAULT 0,
    prInvoicePeriod      INTEGER,
    prNextInvoiceDate    DATE
);

CREATE TABLE Tbl_ProjectCourseRel (
    pcrProject      INTEGER NOT NULL,
    pcrRelation     INTEGER NOT NULL,
    pcrRelationType INTEGER NOT NULL DEFAULT 0,
    pcrStartDate    DATE,
    pcrEndDate      DATE,
    pcrNextInvcoice DATE,
    pcrActive       BOOLEAN NOT NULL DEFAULT 0,
    PRIMARY KEY (pcrProject, pcrRelation)
);
CREATE INDEX Tbl_ProjectCourseRel_Relation ON Tbl_ProjectCourseRel (pcrRelation);

CREATE TABLE Tbl_ProjectCourseDates (
    pcdCourseDayID INTEGER NOT NULL,
    pcdProject     INTEGER NOT NULL,
    pcdDate        DATE,
    pcdStartTime   TIME,
    pcdEndTime     TIME,
    pcdLocation    VARCHAR(255) COLLATE NOCASE,
    PRIMARY KEY (pcdProject, pcdCourseDayID)
);
CREATE INDEX Tbl_ProjectCourseDates_Date ON Tbl_ProjectCourseDates (pcdDate);

CREATE TABLE Tbl_ProjectCourseProd (
    pcpProject            INTEGER NOT NULL,
    pcpProductcode        VARCHAR(20) COLLATE NOCASE,
    pcpProductDescription TEXT COLLATE NOCASE,
    pcpDatumConsult       DATE,
    pcpAmount             NUMERIC NOT NULL DEFAULT 0,
    pcpDetailID           INTEGER NOT NULL,
    PRIMARY KEY (pcpProject, pcpDetailID)
);

CREATE TABLE Tbl_ProjectCourseInvoice (
    pciProject   INTEGER NOT NULL,
    pciInvoiceID INTEGER NOT NULL,
    pciClientID  INTEGER NOT NULL
);
CREATE INDEX Tbl_ProjectCourseInvoice_Client ON Tbl_ProjectCourseInvoice (pciProject, pciClientID);

-- The list of the latest course invoice run.
CREATE TABLE tmp_CourseInvoice (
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
