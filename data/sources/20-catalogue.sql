-- The report catalogue; docs/templates.md tells how its parts fit together.

INSERT INTO ScrMonth VALUES
    (1, 'januari'), (2, 'februari'), (3, 'maart'), (4, 'april'), (5, 'mei'), (6, 'juni'), (7, 'juli'),
    (8, 'augustus'), (9, 'september'), (10, 'oktober'), (11, 'november'), (12, 'december');

INSERT INTO ScrRptCategorie VALUES
    (10, 'Financieel', 0),
    (20, 'Facturen', 0),
    (30, 'Relaties', 0),
    (40, 'Afspraken en projecten', 0),
    (70, 'Cursussen', 0);

-- The login puts the installation's invoice template in item 30 of category 20.
INSERT INTO scrRptRapporten (Categorie, Item, Rapportnaam, Rapporttitel, QueryCode,
    SelPeriode, SelDatum, SelRelatie, SelArts, SelAanhef, DetailsKeuze, DetailsStandaard, VastePrinter,
    Toelichting, Beschrijving) VALUES
    (10,  5, 'fin101.rpt',    'Kolommenbalans',          'Saldi',       1, 0, 0, 0, 0, 0, 0, 0,
        'Proefbalans, saldibalans, winst en verlies en balans naast elkaar',
        'Alle grootboekrekeningen over de gekozen maanden. In een afgesloten jaar is het resultaat al naar het eigen vermogen geboekt.'),
    (10, 10, 'fin102.rpt',    'Balans',                  'Balans',      1, 0, 0, 0, 0, 0, 0, 0,
        'Bezittingen, schulden en eigen vermogen',
        'De stand aan het einde van de laatste gekozen maand, met het resultaat dat nog niet is overgeboekt.'),
    (10, 15, 'fin104.rpt',    'Winst en verlies',        'Saldi',       1, 0, 0, 0, 0, 0, 0, 0,
        'Opbrengsten, kosten en resultaat',
        'Het resultaat over de gekozen maanden, ook van afgesloten jaren.'),
    (10, 20, 'fin105.rpt',    'Grootboekkaarten',        'Boekingen',   1, 0, 0, 0, 0, 1, 1, 0,
        'De boekingen per grootboekrekening',
        'Zonder details ziet u per rekening alleen de totalen en het saldo over de gekozen maanden.'),
    (10, 22, 'fin106.rpt',    'Dagboeken',               'Boekingen',   1, 0, 0, 0, 0, 1, 1, 0,
        'De journaalposten per dagboek',
        'Zonder details ziet u per dagboek alleen de totalen over de gekozen maanden.'),
    (10, 25, 'fin103a.rpt',   'BTW overzicht',           'BTW',         1, 0, 0, 0, 0, 1, 0, 0,
        'Af te dragen en terug te vorderen BTW',
        'De bedragen voor de aangifte over de gekozen maanden, ook als die aangifte al is verwerkt.'),
    (20, 10, 'fac101.rpt',    'Openstaande facturen',    'Openstaand',  0, 0, 1, 0, 0, 0, 0, 0,
        'Verstuurde facturen die nog niet zijn betaald',
        'Met de kosten van aanmaningen, de deelbetalingen en het aantal dagen sinds de factuurdatum.'),
    (20, 20, 'fac102.rpt',    'Omzet per product',       'Omzet',       1, 0, 1, 0, 0, 1, 0, 0,
        'Aantallen en omzet exclusief BTW',
        'Telt de facturen en creditnota''s met een factuurnummer, op factuurdatum.'),
    (20, 30, 'invoice01.rpt', 'Factuur',                 'Factuur',     0, 1, 1, 0, 0, 0, 0, 0,
        'Kopieën van facturen',
        'Drukt de facturen van de gekozen dagen opnieuw af, in de status die zij nu hebben.'),
    (30, 10, 'rel101.rpt',    'Adreslijst',              'Adreslijst',  0, 0, 0, 0, 0, 0, 0, 0,
        'Namen, adressen en telefoonnummers',
        'Alle actuele relaties, op achternaam.'),
    (30, 20, 'rel102.rpt',    'Etiketten',               'Aanschrijven', 0, 0, 1, 0, 0, 0, 0, 1,
        'Adresetiketten, 3 bij 8 op een vel',
        'Voor vellen A4 met etiketten van 70 bij 37 mm. Dit rapport gaat naar de standaardprinter.'),
    (30, 30, 'rel103.rpt',    'Brief',                   'Aanschrijven', 0, 0, 1, 0, 1, 0, 0, 0,
        'Briefpapier met naam, adres en aanhef',
        'Een brief voor elke actuele relatie, of voor de gekozen relatie. Past in een vensterenvelop.'),
    (40, 10, 'afs101.rpt',    'Agenda',                  'Agenda',      0, 1, 1, 0, 0, 0, 0, 0,
        'De afspraken per dag',
        'Kies een dag, of druk op Week.'),
    (40, 20, 'afs102.rpt',    'Afspraken per relatie',   'Afspraken',   1, 0, 1, 0, 0, 1, 0, 0,
        'De afspraken en hun duur per relatie',
        'Met details worden ook de doelstelling en het resultaat van elke afspraak afgedrukt.'),
    (40, 30, 'afs103.rpt',    'Projecten per verwijzer', 'Projecten',   1, 0, 1, 1, 0, 0, 0, 0,
        'Lopende, afgesloten en gearchiveerde projecten',
        'De projecten die in de gekozen maanden zijn begonnen.'),
    (70, 10, 'crs001.rpt',    'Deelnemerslijst',         'Deelnemers',  0, 0, 1, 0, 0, 0, 0, 0,
        'De deelnemers per cursus of abonnement',
        'De lopende cursussen met wie er nog aan deelneemt, de docenten bovenaan.'),
    (70, 20, 'crs002.rpt',    'Planning',                'Planning',    0, 1, 0, 0, 0, 0, 0, 0,
        'De cursusdagen op datum',
        'Met de tijden, de locatie en het aantal deelnemers op die dag.');

INSERT INTO scrRptRapportenDetail
    SELECT Categorie, Item, 'details = 1', 'details = 0' FROM scrRptRapporten WHERE DetailsKeuze;

-- Financieel

-- The user can book in periods 0 and 13 too, so the lines of a year closing are known by their remark as well.
-- A line counts on the side that it is booked on, as in the exports: a credit note's negative debit lowers the debit.
INSERT INTO ScrRptQueries (scrQuery, DstTabel, CheckHistory, Qstring0, Qstring2, Qstring4) VALUES
    ('Saldi', 'rpt_Saldi', 1,
     'SELECT substr(gbBoekingsdatum, 1, 4) AS Jaar,
          gbPeriode = 0 AND gbBoekingsdatum LIKE ''%-01-01'' AND fdnOpmerking IS ''Beginbalans'' AS Beginbalans,
          gbPeriode = 13 AND coalesce(fdnOpmerking, '''') LIKE ''Resultaat overboek%'' AS Afsluiting,
          gbRekeningnummer AS Rekening, OmschrijvingPost AS Omschrijving, Balans_VW IS ''RR'' AS Resultaatrekening,
          sum(CASE WHEN gbDC >= 0 THEN gbBedrag ELSE 0 END) AS Debet,
          sum(CASE WHEN gbDC < 0 THEN gbBedrag ELSE 0 END) AS Credit
      FROM Tbl_FinGrootboek
      LEFT JOIN Tbl_FinDagBoeking ON fdnNummer = CASE WHEN gbPeriode IN (0, 13) THEN gbReferentie END
      LEFT JOIN Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer',
     '(substr(gbBoekingsdatum, 1, 4) * 100 + substr(gbBoekingsdatum, 6, 2) BETWEEN',
     ' GROUP BY Rekening, Jaar, Beginbalans, Afsluiting'),
    ('Boekingen', 'rpt_Boekingen', 1,
     'SELECT substr(gbBoekingsdatum, 1, 4) AS Jaar,
          gbPeriode = 0 AND gbBoekingsdatum LIKE ''%-01-01'' AND fdnOpmerking IS ''Beginbalans'' AS Beginbalans,
          gbBoekingsdatum AS Datum, gbPeriode AS Periode, gbRekeningnummer AS Rekening,
          OmschrijvingPost AS Omschrijving, gbReferentie AS Boeking, fdnDagboek AS Dagboek,
          fdDagboekNaam AS Dagboeknaam, fdnBoekstuknr AS Boekstuk, nullif(fdnFactuurnummer, 0) AS Factuur,
          fdnOpmerking AS Opmerking, CASE WHEN gbDC >= 0 THEN gbBedrag ELSE 0 END AS Debet,
          CASE WHEN gbDC < 0 THEN gbBedrag ELSE 0 END AS Credit
      FROM Tbl_FinGrootboek
      LEFT JOIN Tbl_FinDagBoeking ON fdnNummer = gbReferentie
      LEFT JOIN Tbl_FinDagboek ON fdDagboekNr = fdnDagboek
      LEFT JOIN Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer',
     '(substr(gbBoekingsdatum, 1, 4) * 100 + substr(gbBoekingsdatum, 6, 2) BETWEEN',
     ''),
    -- The booking of a return empties the VAT accounts, so it is left out.
    ('BTW', 'RptTbl_BTW', 1,
     'SELECT * FROM (
          SELECT Percentage AS CalcPerc, Soort AS CalcCode, gbRekeningnummer, gbBoekingsdatum, gbBedrag, gbDC,
              OmschrijvingPost, gbBedrag * gbDC AS gbNetAmount, round(gbBedrag * 100.0 / Percentage, 4) AS calcGrondslag
          FROM Tbl_FinGrootboek
          JOIN Tbl_Rekeningschema ON RekeningNummer = gbRekeningnummer
          JOIN Tbl_BTW ON Soort = coalesce(
              (SELECT min(Soort) FROM Tbl_BTW WHERE btwGrootboekTeBet = gbRekeningnummer),
              (SELECT min(Soort) FROM Tbl_BTW WHERE btwGrootboekTeVorderen = gbRekeningnummer))
          LEFT JOIN Tbl_FinDagBoeking ON fdnNummer = gbReferentie
          WHERE gbRekeningnummer IN (SELECT btwGrootboekTeBet FROM Tbl_BTW UNION SELECT btwGrootboekTeVorderen FROM Tbl_BTW)
              AND fdnBoekstuknr IS NOT ''btwboeking'' AND NOT (gbPeriode = 0 AND fdnOpmerking IS ''Beginbalans'')
          UNION ALL
          SELECT 0, fadBTWcode, 0, Datum, 0, -1, ''BTW nul tarief'', 0, Tarief * Aantal
          FROM Tbl_FactuurKop JOIN Tbl_FactuurDetail ON factuurnummerD = Factuurnummer
          WHERE BTW = 0 AND FactuurnummerGen IS NOT NULL AND Productcode IN (
              SELECT Productcode FROM Tbl_FinProducten
              JOIN Tbl_FinProductGroep ON fpgCode = fpProductgroep
              JOIN Tbl_Rekeningschema ON RekeningNummer = fpgOmzetRekening
              WHERE Balans_VW = ''RR''))',
     '(substr(gbBoekingsdatum, 1, 4) * 100 + substr(gbBoekingsdatum, 6, 2) BETWEEN',
     '');

-- A balance is a position, not a movement: "0 *" cancels the first month of the period.
INSERT INTO ScrRptQueries (scrQuery, DstTabel, CheckHistory, Qstring0, Qstring2, Qstring4)
    SELECT 'Balans', DstTabel, CheckHistory, Qstring0, Qstring2 || ' 0 *', Qstring4
    FROM ScrRptQueries WHERE scrQuery = 'Saldi';

-- Facturen

INSERT INTO ScrRptQueries (scrQuery, DstTabel, CheckHistory, AddEmpty, Qstring0, Qstring1, Qstring2, Qstring3) VALUES
    ('Openstaand', 'rpt_Openstaand', 0, 0,
     'SELECT FactuurnummerGen AS Factuur, Datum, Naam, Status, TotaalBedrag AS Bedrag, facKosten AS Kosten,
          facBetaaldBedrag AS Betaald
      FROM Tbl_FactuurKop LEFT JOIN Tbl_Factuurstatus USING (Statusnr)',
     ' WHERE Statusnr < 80 AND FactuurnummerGen IS NOT NULL',
     NULL,
     'Relatie = '),
    ('Omzet', 'rpt_Omzet', 1, 0,
     'SELECT Productcode, Tbl_FinProducten.Omschrijving AS Product, FactuurnummerGen AS Factuur, Datum, Naam, Aantal,
          round(Aantal * Tbl_FactuurDetail.Tarief, 8) AS Omzet
      FROM Tbl_FactuurKop
      JOIN Tbl_FactuurDetail ON factuurnummerD = Factuurnummer
      LEFT JOIN Tbl_FinProducten USING (Productcode)',
     ' WHERE FactuurnummerGen IS NOT NULL',
     '(substr(Datum, 1, 4) * 100 + substr(Datum, 6, 2) BETWEEN',
     'Relatie = '),
    ('Factuur', 'Tbl_Factuurkop', 1, 1,
     'SELECT Tbl_FactuurKop.*, tbl_PraktijkAdres.*, Tbl_FactuurDetail.*, Status, OmschrijvingSts, FacuurTxt, dagen
      FROM Tbl_FactuurKop
      JOIN Tbl_FactuurDetail ON factuurnummerD = Factuurnummer
      LEFT JOIN tbl_PraktijkAdres ON AgendacodePt = Filiaal
      LEFT JOIN Tbl_Factuurstatus USING (Statusnr)',
     ' WHERE FactuurnummerGen IS NOT NULL',
     'Datum BETWEEN',
     'Relatie = ');

-- Relaties

INSERT INTO ScrRptQueries (scrQuery, DstTabel, NameField, AttField, Qstring0, Qstring1, Qstring3) VALUES
    ('Adreslijst', 'rpt_Adreslijst', NULL, NULL,
     'SELECT adresnummer, ACHTERNAAM, coalesce(VOORNAAM, initiaal) AS VOORNAAM, VOEG, ADRES, POSTCODE, PLAATS, LAND,
          (SELECT group_concat(communicatienummer, char(10)) FROM Tbl_AdressenTel
           WHERE Tbl_AdressenTel.Adresnummer = Tbl_ADRES.adresnummer) AS Nummers
      FROM Tbl_ADRES',
     ' WHERE opnemen',
     NULL),
    ('Aanschrijven', 'rpt_Aanschrijven', 'Naam', 'Aanhef',
     'SELECT adresnummer, adresnummer AS Naam, ACHTERNAAM, ADRES, POSTCODE, PLAATS, LAND, PlaatsPraktijk, Briefafsluit
      FROM Tbl_ADRES LEFT JOIN tbl_PraktijkAdres ON AgendacodePt = Filiaal',
     ' WHERE opnemen',
     -- "0 OR" cancels the fixed condition: a relation chosen by name need not be current.
     '0 OR adresnummer = ');

-- Afspraken en projecten

INSERT INTO ScrRptQueries (scrQuery, DstTabel, CheckHistory, Qstring0, Qstring2, Qstring3, Qstring31) VALUES
    ('Afspraken', 'rpt_Afspraken', 1,
     'SELECT RelatieNrC AS Relatie, Client, ACHTERNAAM, DatumConsult AS Datum, TijdConsult AS Begintijd, Eindtijd,
          AantalEenh AS Minuten, OmschrijvingCode AS Soort, Lokatie, Doelstelling, Resultaat
      FROM Tbl_ConsultDetail LEFT JOIN Tbl_ADRES ON adresnummer = RelatieNrC',
     '(substr(DatumConsult, 1, 4) * 100 + substr(DatumConsult, 6, 2) BETWEEN',
     'RelatieNrC = ',
     NULL),
    ('Projecten', 'rpt_Projecten', 1,
     'SELECT ArtsNr, ACHTERNAAM, coalesce(initiaal, VOORNAAM) AS VOORNAAM, VOEG, HulpverleningID AS Project, Patient,
          StartDatum, Einddatum, OmschrijvingStatus AS Status, Klachtomschrijving AS Klacht
      FROM Tbl_Project LEFT JOIN Tbl_ADRES ON adresnummer = ArtsNr',
     '(substr(StartDatum, 1, 4) * 100 + substr(StartDatum, 6, 2) BETWEEN',
     'ClientID = ',
     'ArtsNr = ');

INSERT INTO ScrRptQueries (scrQuery, DstTabel, CheckHistory, Qstring0, Qstring2, Qstring3)
    SELECT 'Agenda', DstTabel, CheckHistory, Qstring0, 'DatumConsult BETWEEN', Qstring3
    FROM ScrRptQueries WHERE scrQuery = 'Afspraken';

-- Cursussen

INSERT INTO ScrRptQueries (scrQuery, DstTabel, Qstring0, Qstring1, Qstring2, Qstring3) VALUES
    ('Deelnemers', 'rpt_Deelnemers',
     'SELECT prID AS Cursus, prDescription AS Cursusnaam, pcrRelationType AS Docent, ACHTERNAAM,
          coalesce(VOORNAAM, initiaal) AS VOORNAAM, VOEG, PLAATS, pcrStartDate AS Startdatum,
          (SELECT group_concat(communicatienummer, char(10)) FROM Tbl_AdressenTel
           WHERE Tbl_AdressenTel.Adresnummer = pcrRelation) AS Nummers
      FROM Tbl_ProjectCourse
      JOIN Lkp_StatusBehandeling ON Statusnummer = prStatus
      JOIN Tbl_ProjectCourseRel ON pcrProject = prID
      JOIN Tbl_ADRES ON adresnummer = pcrRelation',
     ' WHERE Lopend AND (pcrActive OR pcrEndDate > date(''now'', ''localtime''))',
     NULL,
     'pcrRelation = '),
    ('Planning', 'rpt_Planning',
     'SELECT pcdDate AS Datum, pcdStartTime AS Begintijd, pcdEndTime AS Eindtijd, prDescription AS Cursusnaam,
          pcdLocation AS Lokatie,
          (SELECT count(*) FROM Tbl_ProjectCourseRel
           WHERE pcrProject = prID AND pcrRelationType = 0 AND (pcrActive OR pcrEndDate >= pcdDate)) AS Deelnemers
      FROM Tbl_ProjectCourseDates JOIN Tbl_ProjectCourse ON prID = pcdProject',
     NULL,
     'pcdDate BETWEEN',
     NULL);
