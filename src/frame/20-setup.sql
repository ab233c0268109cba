-- The transaction types. Numbering: 1 manual, 2 continuous, 4 by month (QC24030001).
INSERT INTO MF_TrType (TrType, TrName, Transcode, Numbering, CL, ApprovalSet, XRType, UseOrder, SiteID, EntityID) VALUES
    ('PO', 'Production order', 1, 4, 4, 'QC', 'STD', 0, 'MAIN', 'FILMS'),
    ('POW', 'Pouch plant order', 1, 4, 4, 'QC', 'STD', 0, 'WEST', 'POUCH'),
    ('SVC', 'Subcontracted work', 2, 1, 0, 'QC', 'STD', 0, 'MAIN', 'FILMS'),
    ('PR', 'Production request', 3, 4, 4, 'QC', 'STD', 1, 'MAIN', 'FILMS'),
    ('HRS', 'Operator hours', 4, 2, 6, 'QC', 'STD', 1, 'MAIN', 'FILMS'),
    ('CPC', 'Cost pre-calculation', 7, 4, 4, 'QC', 'STD', 0, 'MAIN', 'FILMS'),
    ('COA', 'Certificate of analysis', 8, 4, 4, 'QC', 'STD', 0, 'MAIN', 'FILMS'),
    ('QC', 'Incoming inspection', 10, 4, 4, 'QC', '', 0, 'MAIN', 'FILMS');

-- Goods that pass inspection move to the released stock.
UPDATE MF_TrType SET CreateLocTrf_ = 1, RCP_Create = 'LT', ISS_Create = 'RM-STOCK' WHERE TrType = 'QC';

INSERT INTO MF_TrTypeUsers (TrType, LoginID)
    SELECT t.TrType, u.LoginID FROM MF_TrType t CROSS JOIN VQUser u WHERE t.Numbering = 4 OR u.Level = 3;

-- A counter skips the numbers that documents have, so the files that add some need not advance it.
INSERT INTO MF_Numbering (TrType, SeqSet, NextNo) SELECT TrType, '{yymm}', 1 FROM MF_TrType WHERE Numbering = 4;
INSERT INTO MF_Numbering (TrType, SeqSet, NextNo) VALUES ('HRS', '', 1284);

-- The values of the four extra fields

INSERT INTO MF_Detail1 (ID, Description) VALUES
    ('HS-SALT', 'Hilltop sea salt chips, 8 colors'),
    ('MD-YOG', 'Meadow yogurt lid, 4 colors'),
    ('NP-DARK', 'Northpier dark roast, 6 colors');

INSERT INTO MF_Detail2 (ID, Description) VALUES
    ('GLOSS', 'High gloss'),
    ('MATT', 'Matt varnish'),
    ('METAL', 'Vacuum metallized');

INSERT INTO MF_Detail3 (ID, Description) VALUES
    ('3IN', 'Paper core, 76 mm'),
    ('6IN', 'Paper core, 152 mm');

INSERT INTO MF_Detail4 (ID, Description) VALUES
    ('IN', 'Print wound inside'),
    ('OUT', 'Print wound outside');

-- Taxes. CalculateFrom: 1 the unit price, 2 that and the taxes before.

INSERT INTO VQTaxType (TypeID, Description, DefaultRate) VALUES
    ('DUTY', 'Import duty', 6.5),
    ('PLASTIC', 'Plastic packaging levy', 2),
    ('SALES', 'Sales tax', 7.25);

INSERT INTO VQItemTax (ItemID, SeqNo, TypeID, CalculateFrom)
    SELECT ItemID, 1, 'PLASTIC', 1 FROM INItem WHERE ItemGroupID = 60;
INSERT INTO VQItemTax (ItemID, SeqNo, TypeID, CalculateFrom)
    SELECT ItemID, 2, 'SALES', 2 FROM INItem WHERE ItemGroupID = 60;
INSERT INTO VQItemTax (ItemID, SeqNo, TypeID, CalculateFrom) VALUES ('RM-EVOH', 1, 'DUTY', 1);

INSERT INTO VQProjects (ProjectID, Description, GroupID, Closed) VALUES
    ('MONO-PE', 'Recyclable all-PE pouch', 'R&D', 0),
    ('THIN-LID', 'Thinner lidding film', 'R&D', 0),
    ('SLITTER2', 'Second slitter start-up', 'PLANT', 1);

INSERT INTO VQExceptionLog (Sys, EventDate, EventStatus, EventStr, Module, Menu, Submenu) VALUES
    (1, '{today} 07:42:10', 0, 'Supervisor (QC1) approve transaction no QC{yymm}0001', 'MF', 'Transaction', 'Inspection Sheet'),
    (2, '{today} 08:05:37', 0, 'Supervisor (QC2) approve transaction no QC{yymm}0001', 'MF', 'Transaction', 'Inspection Sheet'),
    (3, '{today} 08:31:02', 0, 'Supervisor (QC1) create transaction no COA{yymm}0001', 'MF', 'Transaction', 'Certificate Of Analysis');
