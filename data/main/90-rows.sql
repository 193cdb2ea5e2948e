-- What a new practice starts with.

INSERT INTO Tbl_About VALUES ('2.4', '2025-01-01', 1);
INSERT INTO ScrGeneral VALUES ('2024-12-31', 0);

-- The build gives this user the initial password.
INSERT INTO Lkp_Users (Gebruiker, courant) VALUES ('Beheerder', 1);

INSERT INTO Scr_Logo (Report, Header, DetailTxt1, DetailTxt2, Footer) VALUES (
    'standard',
    'Naam van uw praktijk',
    'Straatnaam 1' || char(13, 10) || '1234 AB  Plaatsnaam',
    'KvK-nummer 00000000' || char(13, 10) || 'Btw-nummer NL000000000B00',
    'Telefoon 000 - 000 00 00  ·  info@uwpraktijk.example');

INSERT INTO tbl_PraktijkAdres VALUES
    ('Praktijk', 'Straatnaam 1', 'Plaatsnaam', 'NL00 BANK 0000 0000 00', 'Met vriendelijke groet', 1, 1);

INSERT INTO lkp_Aanspreek VALUES
    (0, '',      '',        '',  1),
    (1, 'Dhr.',  'heer',    'M', 1),
    (2, 'Mevr.', 'mevrouw', 'V', 1),
    (3, 'Fam.',  'familie', '',  1);

-- The choices for Geslacht in the master-data editor.
INSERT INTO scrStamList VALUES (5, ''), (5, 'M'), (5, 'V');

-- Code 0 has no text: the address card passes by the related person while the kind is blank.
INSERT INTO Lkp_Koppel VALUES
    (0, '',               ''),
    (1, 'Partner',        'en'),
    (2, 'Gezinslid',      'en'),
    (3, 'Contactpersoon', 't.a.v.');

INSERT INTO Lkp_Koppelsoort VALUES
    ('Factuuradres', 'fac', 1),
    ('Huisarts',     'doc', 1),
    ('Verwijzer',    'doc', 1),
    ('Familie',      'REP', 1),
    ('Werkgever',    'REP', 1);

INSERT INTO Lkp_Communicatie VALUES ('Telefoon', 1), ('Mobiel', 2), ('E-mail', 3), ('Telefoon werk', 4);

INSERT INTO Lkp_StatusBehandeling VALUES
    (1, 'Lopend',     'Is begonnen en loopt nog',   1, 1, 1),
    (2, 'Gepland',    'Moet nog beginnen',          1, 1, 0),
    (8, 'Afgebroken', 'Is voortijdig gestopt',      0, 1, 0),
    (9, 'Afgerond',   'Is volgens plan afgesloten', 0, 1, 0);

INSERT INTO uTblDiagnose VALUES ('ALG', 'Algemeen', 1);

INSERT INTO Tbl_Rekeningschema (RekeningNummer, OmschrijvingPost, Balans_VW, standaard, Betaalrek, Courant) VALUES
    ( 100, 'Inventaris',                  'B',  0, 0, 1),
    ( 110, 'Afschrijving inventaris',     'B',  0, 0, 1),
    ( 400, 'Eigen vermogen',              'B',  1, 0, 1),
    ( 410, 'Privé-opnamen',               'B',  0, 0, 1),
    ( 420, 'Privé-stortingen',            'B',  0, 0, 1),
    ( 700, 'Leningen',                    'B',  0, 0, 1),
    (1000, 'Kas',                         'B',  0, 1, 1),
    (1100, 'Bank',                        'B',  1, 1, 1),
    (1150, 'Spaarrekening',               'B',  0, 1, 1),
    (1200, 'Kruisposten',                 'B',  0, 0, 1),
    (1300, 'Debiteuren',                  'B',  0, 0, 1),
    (1600, 'Crediteuren',                 'B',  0, 0, 1),
    (1800, 'Te betalen btw hoog',         'B',  0, 0, 1),
    (1810, 'Te betalen btw laag',         'B',  0, 0, 1),
    (1820, 'Te vorderen btw hoog',        'B',  0, 0, 1),
    (1830, 'Te vorderen btw laag',        'B',  0, 0, 1),
    (1850, 'Af te dragen btw',            'B',  0, 0, 1),
    (4000, 'Algemene kosten',             'RR', 1, 0, 1),
    (4100, 'Huisvesting',                 'RR', 0, 0, 1),
    (4200, 'Kantoorkosten',               'RR', 0, 0, 1),
    (4210, 'Telefoon en internet',        'RR', 0, 0, 1),
    (4300, 'Reiskosten',                  'RR', 0, 0, 1),
    (4400, 'Opleiding en vakliteratuur',  'RR', 0, 0, 1),
    (4500, 'Reclame',                     'RR', 0, 0, 1),
    (4600, 'Verzekeringen en contributie','RR', 0, 0, 1),
    (4700, 'Afschrijvingskosten',         'RR', 0, 0, 1),
    (4800, 'Bankkosten en rente',         'RR', 0, 0, 1),
    (7000, 'Inkoop',                      'RR', 0, 0, 1),
    (8000, 'Omzet behandelingen',         'RR', 1, 0, 1),
    (8100, 'Omzet cursussen',             'RR', 0, 0, 1),
    (8200, 'Omzet artikelen',             'RR', 0, 0, 1),
    (8300, 'Overige opbrengsten',         'RR', 0, 0, 1),
    (8400, 'Afrondingsverschillen btw',   'RR', 0, 0, 1);

INSERT INTO Tbl_BTW (Soort, Percentage, btwGrootboekTeBet, btwGrootboekTeVorderen, standaard, Courant) VALUES
    ('hoog', 21, 1800, 1820, 1, 1),
    ('laag',  9, 1810, 1830, 0, 1),
    ('geen',  0,    0,    0, 0, 1);

INSERT INTO Tbl_FinDagboek VALUES
    (  1, 'Kas',       'F', 1000, 1),
    (  2, 'Bank',      'F', 1100, 1),
    ( 10, 'Verkoop',   'V', 1300, 1),
    (999, 'Memoriaal', 'M',    0, 1);

INSERT INTO Tbl_FinProductGroep (fpgCode, fpgOmzetRekening, fpgInkoopRekening, fpgStandard, fpgCourant) VALUES
    ('Behandelingen', 8000, 4000, 1, 1),
    ('Cursussen',     8100, 4000, 0, 1),
    ('Artikelen',     8200, 7000, 0, 1);

INSERT INTO Tbl_FinProducten (Productcode, Omschrijving, Tarief, Per, fpBTWcode, Kostprijs, fpProductgroep, Standaard, Courant) VALUES
    ('CONSULT', 'Consult',                  80, 'uur',  'hoog',  0, 'Behandelingen', 1, 1),
    ('BEH',     'Behandeling (vrijgesteld)', 75, 'uur',  'geen',  0, 'Behandelingen', 0, 1),
    ('CURSUS',  'Cursusgeld',              150, 'keer', 'hoog',  0, 'Cursussen',     0, 1),
    ('BOEK',    'Boek',                     20, 'stuk', 'laag', 12, 'Artikelen',     0, 1);

INSERT INTO Tbl_Factuurstatus (StatusNr, Status, OmschrijvingSts, dagen, VorigeStatus, CycliDagen, KostenPost, FacuurTxt) VALUES
    ( 10, 'Factuurvoorstel',    'Factuurvoorstel',     14,  0,  0,  0, NULL),
    ( 11, 'Factuur',            'Factuur',             14, 10,  0,  0, 'Hierbij breng ik u het volgende in rekening.'),
    ( 12, 'Herinnering',        'Betalingsherinnering', 14, 11, 21,  0,
        'Volgens mijn administratie staat onderstaande factuur nog open. Wellicht is deze aan uw aandacht ontsnapt. Heeft u inmiddels betaald, dan kunt u deze herinnering als niet verzonden beschouwen.'),
    ( 13, 'Aanmaning',          'Aanmaning',           14, 12, 21,  0,
        'Ondanks mijn herinnering heb ik de betaling van onderstaande factuur nog niet ontvangen. Betaalt u niet binnen veertien dagen na ontvangst van deze brief, dan breng ik u € 40,00 aan kosten in rekening.'),
    ( 14, 'Laatste aanmaning',  'Laatste aanmaning',    7, 13, 21, 40,
        'Onderstaande factuur is ondanks mijn aanmaning nog niet betaald. Het bedrag is daarom met kosten verhoogd. Blijft betaling uit, dan geef ik de vordering uit handen.'),
    ( 21, 'Baliefactuur',       'Factuur',              0,  0,  0,  0, 'Deze factuur is direct voldaan.'),
    ( 30, 'Declaratievoorstel', 'Declaratievoorstel',  30,  0,  0,  0, NULL),
    ( 31, 'Declaratie',         'Declaratie',          30, 30,  0,  0, 'Hierbij declareer ik het volgende.'),
    ( 80, 'Offertevoorstel',    'Offertevoorstel',     30,  0,  0,  0, NULL),
    ( 81, 'Offerte',            'Offerte',             30, 80,  0,  0, 'Graag doe ik u het volgende aanbod.'),
    ( 99, 'Afgesloten',         'Factuur',              0,  0,  0,  0, NULL),
    (210, 'Inkoop ontvangen',   'Inkoopfactuur ontvangen',   0, 0, 0, 0, NULL),
    (211, 'Inkoop goedgekeurd', 'Inkoopfactuur goedgekeurd', 0, 0, 0, 0, NULL),
    (220, 'Inkoop afgehandeld', 'Inkoopfactuur afgehandeld', 0, 0, 0, 0, NULL);
