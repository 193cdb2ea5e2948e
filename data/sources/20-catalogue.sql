INSERT INTO ScrRptCategorie VALUES (20, 'Facturen', 0);

-- The login puts the installation's invoice template in this row.
INSERT INTO scrRptRapporten (Categorie, Item, Rapportnaam, Rapporttitel) VALUES (20, 30, 'invoice01.rpt', 'Factuur');
