-- Who refers to the rows of the master tables, and to address cards. Refusals are shown in this order.

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'tbl_PraktijkAdres',
    'U kunt dit filiaal niet verwijderen omdat deze nog in de cliëntkaarten wordt gebruikt', * FROM (VALUES
    ('Tbl_ADRES', 'Filiaal'),
    ('Tbl_ConsultDetail', 'Praktijk'),
    ('Tbl_ProjectCourse', 'prFiliaal'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'tbl_PraktijkAdres',
    'U kunt dit filiaal niet verwijderen omdat deze is gebruikt bij facturen', * FROM (VALUES
    ('Tbl_FactuurKop', 'Filiaal'),
    ('Tbl_InkoopKop', 'IKFiliaal'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'tbl_PraktijkAdres',
    'U kunt dit filiaal niet verwijderen omdat deze is gekoppeld aan ingeboekte betalingen', * FROM (VALUES
    ('Tbl_FinDagBoeking', 'fdnFiliaal'),
    ('Tmp_FinBoekingen', 'FiliaalBk'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'lkp_Aanspreek',
    'U kunt deze code niet verwijderen omdat deze nog in cliëntkaarten voorkomt', * FROM (VALUES
    ('Tbl_ADRES', 'Aanspreekcode'),
    ('Tbl_ADRES', 'AanspreekcodeRel'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Lkp_Koppelsoort',
    'U kunt deze koppelcode niet verwijderen omdat deze in gebruik is', * FROM (VALUES
    ('Tbl_KoppelAdres', 'SoortKoppeling'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Lkp_StatusBehandeling',
    'U kunt deze behandelstatus niet verwijderen omdat deze in gebruik is', * FROM (VALUES
    ('Tbl_Project', 'Status'),
    ('Tbl_ProjectCourse', 'prStatus'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'uTblDiagnose',
    'U kunt deze diagnosecode niet verwijderen omdat deze in gebruik is', * FROM (VALUES
    ('Tbl_Project', 'Diagnosecode'),
    ('Tbl_ProjectCourse', 'prProjectType'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_FinProducten',
    'U kunt dit product niet verwijderen omdat deze nog wordt gebruikt in openstaande facturen', * FROM (VALUES
    ('Tbl_FactuurDetail', 'Productcode'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_FinProducten', NULL, * FROM (VALUES
    ('Tbl_ConsultDetail', 'ConsultCode'),
    ('Tbl_ProjectCourseProd', 'pcpProductcode'),
    ('Tbl_InkoopDetail', 'IDProductcode'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_FinProductGroep',
    'U kunt deze productgroep niet verwijderen omdat deze gebruikt wordt in één of meerdere producten', * FROM (VALUES
    ('Tbl_FinProducten', 'fpProductgroep'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_BTW',
    'U kunt deze BTW code niet verwijderen omdat deze in gebruik is in één of meer facturen', * FROM (VALUES
    ('Tbl_FactuurKop', 'facBTWcode0'),
    ('Tbl_FactuurKop', 'facBTWcode1'),
    ('Tbl_FactuurDetail', 'fadBTWcode'),
    ('Tbl_InkoopKop', 'IKfacBTWcode0'),
    ('Tbl_InkoopKop', 'IKfacBTWcode1'),
    ('Tbl_InkoopDetail', 'IDBTWcode'),
    ('Tmp_FinBoekingen', 'BTW1Code'),
    ('Tmp_FinBoekingen', 'BTW2Code'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_BTW',
    'U kunt deze BTW code niet verwijderen omdat deze in gebruik is in de productgegevens ', * FROM (VALUES
    ('Tbl_FinProducten', 'fpBTWcode'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_Rekeningschema',
    'U kunt deze rekening niet verwijderen omdat deze in gebruik is in het grootboek van de actieve periode', * FROM (VALUES
    ('Tbl_FinGrootboek', 'gbRekeningnummer'),
    ('Tbl_InkoopDetail', 'IDRekening'),
    ('Tmp_FinBoekingen', 'Rek0'),
    ('Tmp_FinBoekingen', 'Rek1'),
    ('Tmp_FinBoekingen', 'Rek2'),
    ('Tmp_FinBoekingen', 'BTWrek1'),
    ('Tmp_FinBoekingen', 'BTWrek2'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_Rekeningschema',
    'U kunt deze rekening niet verwijderen omdat deze in gebruik is in de BTW tabel', * FROM (VALUES
    ('Tbl_BTW', 'btwGrootboekTeBet'),
    ('Tbl_BTW', 'btwGrootboekTeVorderen'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_Rekeningschema',
    'U kunt deze rekening niet verwijderen omdat deze in gebruik is in een dagboek ', * FROM (VALUES
    ('Tbl_FinDagboek', 'fdgrootboekrekening'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_Rekeningschema',
    'U kunt deze rekening niet verwijderen omdat deze in gebruik is in een productgroep ', * FROM (VALUES
    ('Tbl_FinProductGroep', 'fpgOmzetRekening'),
    ('Tbl_FinProductGroep', 'fpgInkoopRekening'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_FinDagboek',
    'U kunt dit dagboek niet verwijderen omdat deze gebruikt is bij boekingen', * FROM (VALUES
    ('Tbl_FinDagBoeking', 'fdnDagboek'),
    ('Tmp_FinBoekingen', 'tfbDagboek'));

INSERT INTO scrUpdateRelations (relMaster, relRefusal, relTable, relColumn)
SELECT 'Tbl_ADRES', NULL, * FROM (VALUES
    ('Tbl_FactuurKop', 'Relatie'),
    ('Tbl_FactuurKop', 'RelatieLev'),
    ('Tbl_ConsultDetail', 'RelatieNrC'),
    ('Tbl_Project', 'ClientID'),
    ('Tbl_Project', 'ArtsNr'),
    ('Tbl_ProjectCourseRel', 'pcrRelation'),
    ('Tbl_InkoopKop', 'IKRelatie'));

-- The editor lets go of a product on closed invoices, and of an account of groups that are no longer current.
UPDATE scrUpdateRelations
SET relCondition = '(SELECT Statusnr FROM Tbl_FactuurKop WHERE Factuurnummer = factuurnummerD) < 99'
WHERE relMaster = 'Tbl_FinProducten' AND relTable = 'Tbl_FactuurDetail';

UPDATE scrUpdateRelations SET relCondition = 'fpgCourant' WHERE relTable = 'Tbl_FinProductGroep';

-- An archive has the columns of its live table.
INSERT INTO scrUpdateRelations (relMaster, relTable, relColumn, relArchive)
SELECT relMaster, 'x' || relTable, relColumn, 1 FROM scrUpdateRelations
WHERE relTable IN ('Tbl_FinDagBoeking', 'Tbl_FinGrootboek', 'Tbl_FactuurKop', 'Tbl_FactuurDetail', 'Tbl_Project',
                   'Tbl_ConsultDetail');
