-- The screens of the master-data editor: one row of ScrStamFields for each column of the query, the key first.
-- Soort: 0 text, 1 memo, 2 number, 3 check box, 4 list of the main database, 5 list of this one.
-- Breedte 0 hides a field. The default flag is hidden, so that only its button sets it.

INSERT INTO ScrStamKop VALUES (0, 'Producten en diensten', 10,
    'SELECT Productcode, Omschrijving, Tarief, fpBTWcode, fpProductgroep, Per, Kostprijs, Courant, Standaard
     FROM Tbl_FinProducten ORDER BY Productcode',
    'Wat u in rekening brengt. Het tarief is exclusief BTW; de productgroep bepaalt de omzetrekening.',
    'Tbl_FinProducten', 9, 0);
INSERT INTO ScrStamFields VALUES
    (0, 1, 0, 1650, 'Productcode',   20, 0),
    (0, 2, 0, 3900, 'Omschrijving', 255, 0),
    (0, 3, 2, 1500, 'Tarief',        16, 0),
    (0, 4, 0, 1350, 'BTW code',      20, 1),
    (0, 5, 0, 2250, 'Productgroep',  30, 2),
    (0, 6, 0, 1050, 'Per',           20, 0),
    (0, 7, 2, 1500, 'Kostprijs',     16, 0),
    (0, 8, 3, 1200, 'Courant',        0, 0),
    (0, 9, 3,    0, 'Standaard',      0, 0);

INSERT INTO ScrStamKop VALUES (15, 'Productgroepen', 20,
    'SELECT fpgCode, fpgOmzetRekening, fpgInkoopRekening, fpgCourant, fpgStandard
     FROM Tbl_FinProductGroep ORDER BY fpgCode',
    'De productgroep bepaalt op welke rekeningen de omzet en de inkoop van een product worden geboekt.',
    'Tbl_FinProductGroep', 5, 0);
INSERT INTO ScrStamFields VALUES
    (15, 1, 0, 3600, 'Productgroep',    30, 0),
    (15, 2, 2, 2400, 'Omzetrekening',    4, 6),
    (15, 3, 2, 2400, 'Inkooprekening',   4, 7),
    (15, 4, 3, 1200, 'Courant',          0, 0),
    (15, 5, 3,    0, 'Standaard',        0, 0);

INSERT INTO ScrStamKop VALUES (10, 'BTW codes', 30,
    'SELECT Soort, Percentage, btwGrootboekTeBet, btwGrootboekTeVorderen, standaard, Courant
     FROM Tbl_BTW ORDER BY Soort',
    'Elke BTW code heeft een percentage en twee rekeningen. Vul voor een code zonder BTW drie keer 0 in.',
    'Tbl_BTW', 5, 0);
INSERT INTO ScrStamFields VALUES
    (10, 1, 0, 2400, 'BTW code',         20, 0),
    (10, 2, 2, 1650, 'Percentage',        6, 0),
    (10, 3, 2, 2400, 'BTW Te betalen',    4, 3),
    (10, 4, 2, 2400, 'BTW Te vorderen',   4, 4),
    (10, 5, 3,    0, 'Standaard',         0, 0),
    (10, 6, 3, 1200, 'Courant',           0, 0);

INSERT INTO ScrStamKop VALUES (9, 'Rekeningschema', 40,
    'SELECT RekeningNummer, OmschrijvingPost, Balans_VW, Courant, standaard, Betaalrek
     FROM Tbl_Rekeningschema ORDER BY RekeningNummer',
    'B is een balansrekening, RR een resultaatrekening. Per duizendtal kan één rekening de standaard zijn.',
    'Tbl_Rekeningschema', 5, 0);
INSERT INTO ScrStamFields VALUES
    (9, 1, 2, 1500, 'Rekening',           4, 0),
    (9, 2, 0, 5400, 'Omschrijving',     100, 0),
    (9, 3, 5, 2250, 'Balans/resultaat',   0, 0),
    (9, 4, 3, 1200, 'Courant',            0, 0),
    (9, 5, 3,    0, 'Standaard',          0, 0),
    (9, 6, 3, 2100, 'Betaalrekening',     0, 0);

INSERT INTO ScrStamKop VALUES (14, 'Dagboeken', 50,
    'SELECT fdDagboekNr, fdDagboekNaam, fdType, fdgrootboekrekening, Courant
     FROM Tbl_FinDagboek ORDER BY fdDagboekNr',
    'F is bank of kas, M memoriaal, V verkoop en I inkoop. Een memoriaal heeft rekening 0.',
    'Tbl_FinDagboek', 0, 0);
INSERT INTO ScrStamFields VALUES
    (14, 1, 2, 1500, 'Dagboek',             4, 0),
    (14, 2, 0, 4500, 'Naam',               50, 0),
    (14, 3, 5, 1350, 'Type',                0, 0),
    (14, 4, 2, 2700, 'Grootboekrekening',   4, 5),
    (14, 5, 3, 1200, 'Courant',             0, 0);

INSERT INTO ScrStamKop VALUES (3, 'Factuurstatussen', 60,
    'SELECT StatusNr, Status, OmschrijvingSts, FacuurTxt, dagen, CycliDagen, KostenPost
     FROM Tbl_Factuurstatus ORDER BY StatusNr',
    'De tekst en de betaaltermijn komen op de factuur. Een herinnering is na het aantal wachtdagen aan de beurt.',
    'Tbl_Factuurstatus', 0, 300);
INSERT INTO ScrStamFields VALUES
    (3, 1, 2,    0, 'Nummer',                3, 0),
    (3, 2, 0, 2400, 'Status',               50, 0),
    (3, 3, 0, 3000, 'Omschrijving',        100, 0),
    (3, 4, 1, 4800, 'Tekst op de factuur',   0, 0),
    (3, 5, 2, 1200, 'Termijn',               3, 0),
    (3, 6, 2, 1650, 'Wachtdagen',            3, 0),
    (3, 7, 2, 1200, 'Kosten',               10, 0);

INSERT INTO ScrStamKop VALUES (4, 'Praktijkadressen', 70,
    'SELECT AgendacodePt, Praktijkadres, PlaatsPraktijk, PraktijkRekening, Briefafsluit, Standaard, Courant
     FROM tbl_PraktijkAdres ORDER BY AgendacodePt',
    'Uw vestigingen. Het rekeningnummer komt op de factuur, de afsluiting onder brieven en e-mails.',
    'tbl_PraktijkAdres', 6, 0);
INSERT INTO ScrStamFields VALUES
    (4, 1, 0, 1650, 'Filiaal',          20, 0),
    (4, 2, 0, 3000, 'Adres',           100, 0),
    (4, 3, 0, 2100, 'Plaats',           60, 0),
    (4, 4, 0, 3300, 'Rekeningnummer',   50, 0),
    (4, 5, 0, 3150, 'Briefafsluiting', 255, 0),
    (4, 6, 3,    0, 'Standaard',         0, 0),
    (4, 7, 3, 1200, 'Courant',           0, 0);

INSERT INTO ScrStamKop VALUES (5, 'Aanspreektitels', 80,
    'SELECT Aanspreekcode, Aanspreek, AanhefTekst, Geslacht, courant
     FROM lkp_Aanspreek WHERE Aanspreekcode <> 0 ORDER BY Aanspreekcode',
    'De titel staat voor de naam. De briefaanhef volgt op ''Geachte''.',
    'lkp_Aanspreek', 0, 0);
INSERT INTO ScrStamFields VALUES
    (5, 1, 2, 1200, 'Code',             4, 0),
    (5, 2, 0, 3000, 'Aanspreektitel',  30, 0),
    (5, 3, 0, 3900, 'Briefaanhef',     50, 0),
    (5, 4, 4, 1350, 'Geslacht',         0, 0),
    (5, 5, 3, 1200, 'Courant',          0, 0);

INSERT INTO ScrStamKop VALUES (6, 'Soorten tweede persoon', 90,
    'SELECT Koppelcode, OmschrijvingKoppel, KoppelTekst FROM Lkp_Koppel WHERE Koppelcode <> 0 ORDER BY Koppelcode',
    'Wie de tweede persoon op een cliëntkaart is, en het woord dat tussen beide namen komt.',
    'Lkp_Koppel', 0, 0);
INSERT INTO ScrStamFields VALUES
    (6, 1, 2,    0, 'Code',                    4, 0),
    (6, 2, 0, 4500, 'Omschrijving',           50, 0),
    (6, 3, 0, 3000, 'Tekst tussen de namen',  20, 0);

INSERT INTO ScrStamKop VALUES (7, 'Koppelsoorten', 100,
    'SELECT KoppelSoort, LinkCode, Courant FROM Lkp_Koppelsoort ORDER BY KoppelSoort',
    'Koppelingen tussen kaarten. Met code ''fac'' krijgt de gekoppelde kaart de facturen; met ''doc'' is het de verwijzer.',
    'Lkp_Koppelsoort', 0, 0);
INSERT INTO ScrStamFields VALUES
    (7, 1, 0, 4500, 'Koppelsoort',  50, 0),
    (7, 2, 0, 1500, 'Code',         10, 0),
    (7, 3, 3, 1200, 'Courant',       0, 0);

INSERT INTO ScrStamKop VALUES (13, 'Communicatiesoorten', 110,
    'SELECT Tekst, Volgnr FROM Lkp_Communicatie ORDER BY Volgnr, Tekst',
    'Soorten telefoonnummers en e-mailadressen, in de volgorde waarin de cliëntkaart ze toont.',
    'Lkp_Communicatie', 0, 0);
INSERT INTO ScrStamFields VALUES
    (13, 1, 0, 4500, 'Soort',       30, 0),
    (13, 2, 2, 1800, 'Volgnummer',   3, 0);

INSERT INTO ScrStamKop VALUES (8, 'Behandelstatussen', 120,
    'SELECT Statusnummer, StatusBehandeling, Omschrijving, Standaard, Lopend, Courant
     FROM Lkp_StatusBehandeling ORDER BY Statusnummer',
    'Statussen van projecten en cursussen. Met een lopende status tellen ze als actueel.',
    'Lkp_StatusBehandeling', 4, 0);
INSERT INTO ScrStamFields VALUES
    (8, 1, 2, 1350, 'Nummer',         4, 0),
    (8, 2, 0, 3000, 'Status',        50, 0),
    (8, 3, 0, 5700, 'Omschrijving', 255, 0),
    (8, 4, 3,    0, 'Standaard',      0, 0),
    (8, 5, 3, 1200, 'Lopend',         0, 0),
    (8, 6, 3, 1200, 'Courant',        0, 0);

INSERT INTO ScrStamKop VALUES (12, 'Diagnosecodes', 130,
    'SELECT DiagnoseCode, DiagnoseOmschrijving, courant FROM uTblDiagnose ORDER BY DiagnoseCode',
    'De categorieën waarin u projecten en cursussen indeelt.',
    'uTblDiagnose', 0, 0);
INSERT INTO ScrStamFields VALUES
    (12, 1, 0, 2400, 'Diagnosecode',  20, 0),
    (12, 2, 0, 7500, 'Omschrijving', 255, 0),
    (12, 3, 3, 1200, 'Courant',        0, 0);

INSERT INTO ScrStamKop VALUES (1, 'Gebruikers', 140,
    'SELECT Gebruiker, Passwordtxt, courant FROM Lkp_Users ORDER BY Gebruiker',
    'Wie mag inloggen. Een nieuwe gebruiker krijgt het beginwachtwoord; wijzig dat met ''Verander password''.',
    'Lkp_Users', 0, 0);
INSERT INTO ScrStamFields VALUES
    (1, 1, 0, 4500, 'Gebruiker',  50, 0),
    (1, 2, 0,    0, 'Password',    0, 0),
    (1, 3, 3, 1200, 'Courant',     0, 0);

-- The columns of the course overview.
INSERT INTO ScrStamFields (Screen, "Order", Breedte, Tekst) VALUES
    (1000, 1,  750, 'Nr'),
    (1000, 2, 1500, 'Startdatum'),
    (1000, 3, 3600, 'Naam'),
    (1000, 4, 4500, 'Omschrijving'),
    (1000, 5, 1500, 'Einddatum'),
    (1000, 6, 1350, 'Categorie'),
    (1000, 7,  900, 'Soort'),
    (1000, 8, 1200, 'C/A'),
    (1000, 9, 1650, 'Status');

INSERT INTO scrStamList VALUES (9, 'B'), (9, 'RR'), (14, 'F'), (14, 'M'), (14, 'V'), (14, 'I');

-- A selection query gives the key and the text to show.
INSERT INTO scrSelectButtons VALUES
    (1, 'BTW',
        'SELECT Soort, Soort || '' ('' || replace(Percentage, ''.'', '','') || ''%)'' AS Tekst
         FROM Tbl_BTW WHERE Courant ORDER BY Soort',
        'BTW codes', 'Kies de BTW code van dit product'),
    (2, 'PRODUCTGROEP',
        'SELECT fpgCode, fpgCode AS Tekst FROM Tbl_FinProductGroep WHERE fpgCourant ORDER BY fpgCode',
        'Productgroepen', 'Kies de groep van dit product');

WITH buttons (nr, caption, prompt) AS (VALUES
    (3, 'TE BETALEN',  'Kies de rekening voor de te betalen BTW'),
    (4, 'TE VORDEREN', 'Kies de rekening voor de te vorderen BTW'),
    (5, 'REKENING',    'Kies de grootboekrekening van dit dagboek'),
    (6, 'VERKOOP',     'Kies de rekening voor de omzet van deze groep'),
    (7, 'INKOOP',      'Kies de rekening voor de inkoop van deze groep'))
INSERT INTO scrSelectButtons
SELECT nr, caption,
    'SELECT RekeningNummer, printf(''%04d  %s'', RekeningNummer, OmschrijvingPost) AS Tekst
     FROM Tbl_Rekeningschema WHERE Courant AND RekeningNummer > 0 ORDER BY RekeningNummer',
    'Rekeningschema', prompt
FROM buttons;
