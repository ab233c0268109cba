-- What Alder Films tests: incoming materials for inspection sheets, its own films for certificates of analysis.

INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES
    ('MF_ItemSpecLabel1', 'G', 'G', 'Composition'),
    ('MF_ItemSpecLabel2', 'G', 'G', 'Formula'),
    ('MF_ItemSpecLabel3', 'G', 'G', 'Roll Direction'),
    ('MF_ItemSpecLabel4', 'G', 'G', 'Size'),
    ('MF_ItemSpecLabel5', 'G', 'G', 'Color'),
    ('MF_ItemSpecLabel8', 'G', 'G', 'Printed Side'),
    ('MF_ItemSpecLabel9', 'G', 'G', 'Ink Colors'),
    ('MF_ItemSpecLabel11', 'G', 'G', 'Registration No'),
    ('RPT_ShowUser', 'G', 'G', '1'),
    ('RPT_ShowUserName', 'G', 'G', '1');

-- Group_: 1 finished goods, 2 material.
INSERT INTO MF_ItemSpecType (TypeID, Description, Group_) VALUES
    (1, 'Finished product', 1),
    (2, 'Raw material', 2),
    (3, 'Packing material', 2),
    (4, 'Semi-finished film', 2);

INSERT INTO INItemSmpl (SmplID, Qty1, Qty2, QT) VALUES
    (1, 0, 50, 2),
    (2, 50.0001, 150, 3),
    (3, 150.0001, 500, 5),
    (4, 500.0001, 3200, 8),
    (5, 3200.0001, 35000, 13),
    (6, 35000.0001, 1000000, 15);

INSERT INTO INItemSpecTpl (TplID, Desc_) VALUES
    (1, 'Resins and masterbatches'),
    (2, 'Bought-in films'),
    (3, 'Inks and adhesives'),
    (4, 'Cores and cartons'),
    (5, 'Films and laminates on the roll'),
    (6, 'Pouches');

-- UseHD: 1 fillable header, 2 caption only, 3 fillable detail.
INSERT INTO INItemSpecTplDtl (TplID, Seq, No_, Label1, Label2, Unit, InspectionMtd, InspectionTool, InspectionStd,
                              UseHD, UseIS, UseAnalyzed) VALUES
    (1, 1, '1', 'Packaging', '', '', 'Visual', '', 'Dry, sealed, labeled', 1, 1, 0),
    (1, 2, '2', 'Physical properties', '', '', '', '', '', 2, 1, 0),
    (1, 3, '2.1', 'Melt flow index', '190 °C, 2.16 kg', 'g/10 min', 'ISO 1133', 'Melt indexer', '1.8 - 2.2', 3, 1, 0),
    (1, 4, '2.2', 'Density', '', 'g/cm³', 'ISO 1183', 'Density column', '0.918 - 0.924', 3, 1, 0),
    (1, 5, '2.3', 'Moisture', '', '%', 'ISO 15512', 'Moisture analyzer', 'max. 0.05', 3, 1, 0),
    (1, 6, '3', 'Contamination', '', 'per kg', 'Visual', 'Light table', 'max. 2', 1, 1, 0),

    (2, 1, '1', 'Roll condition', '', '', 'Visual', '', 'No dents or telescoping', 1, 1, 0),
    (2, 2, '2', 'Dimensions', '', '', '', '', '', 2, 1, 0),
    (2, 3, '2.1', 'Thickness', '', 'µm', 'ISO 4593', 'Thickness gauge', '11.5 - 12.5', 3, 1, 0),
    (2, 4, '2.2', 'Width', '', 'mm', 'ISO 4592', 'Steel rule', '1050 - 1053', 3, 1, 0),
    (2, 5, '3', 'Wetting tension', 'treated side', 'mN/m', 'ISO 8296', 'Test inks', 'min. 48', 1, 1, 0),

    (3, 1, '1', 'Shelf life left', '', 'months', 'Label check', '', 'min. 6', 1, 1, 0),
    (3, 2, '2', 'Viscosity', '25 °C', 's', 'ISO 2431', 'Flow cup', '18 - 24', 1, 1, 0),
    (3, 3, '3', 'Solids', '', '%', 'ISO 3251', 'Drying oven', '28 - 34', 1, 1, 0),

    (4, 1, '1', 'Condition', '', '', 'Visual', '', 'Clean and dry', 1, 1, 0),
    (4, 2, '2', 'Inner size', '', 'mm', 'Measurement', 'Caliper', '76.2 - 76.8', 1, 1, 0),
    (4, 3, '3', 'Crush strength', '', 'N', 'Compression', 'Crush tester', 'min. 900', 1, 1, 0),

    (5, 1, '1', 'Appearance', '', '', 'Visual', 'Light table', 'No gels or wrinkles', 1, 0, 1),
    (5, 2, '2', 'Dimensions', '', '', '', '', '', 2, 0, 1),
    (5, 3, '2.1', 'Thickness', '', 'µm', 'ISO 4593', 'Thickness gauge', '59 - 65', 3, 0, 1),
    (5, 4, '2.2', 'Width', '', 'mm', 'ISO 4592', 'Steel rule', '339 - 341', 3, 0, 1),
    (5, 5, '3', 'Mechanical properties', '', '', '', '', '', 2, 0, 1),
    (5, 6, '3.1', 'Tensile strength', 'machine direction', 'MPa', 'ISO 527-3', 'Tensile tester', 'min. 35', 3, 0, 1),
    (5, 7, '3.2', 'Seal strength', '', 'N/15 mm', 'ASTM F88', 'Tensile tester', 'min. 25', 3, 0, 1),
    (5, 8, '3.3', 'Friction', 'film to film', '', 'ISO 8295', 'Friction tester', '0.15 - 0.30', 3, 0, 1),
    (5, 9, '4', 'Residual solvent', '', 'mg/m²', 'EN 13628-2', 'Gas chromatograph', 'max. 5', 1, 0, 1),
    (5, 10, '5', 'Splices', '', 'per roll', 'Winder log', '', 'max. 2', 1, 0, 0),

    (6, 1, '1', 'Print and appearance', '', '', 'Visual', 'Light booth', 'As approved proof', 1, 0, 1),
    (6, 2, '2', 'Dimensions', '', '', '', '', '', 2, 0, 1),
    (6, 3, '2.1', 'Width', '', 'mm', 'Measurement', 'Steel rule', '128 - 132', 3, 0, 1),
    (6, 4, '2.2', 'Height', '', 'mm', 'Measurement', 'Steel rule', '208 - 212', 3, 0, 1),
    (6, 5, '3', 'Seal strength', '', 'N/15 mm', 'ASTM F88', 'Tensile tester', 'min. 35', 1, 0, 1),
    (6, 6, '4', 'Leak test', '', '', 'ASTM D3078', 'Vacuum chamber', 'No bubbles', 1, 0, 1);

-- The shipping carton has no specification yet.
INSERT INTO INItemSpec (ItemID, Type_, TplID, Comp, Color, Date_, Blocked, Obsolete) VALUES
    ('RM-LDPE', 2, 1, 'Low-density polyethylene', 'Natural', '{today-300}', 0, 0),
    ('RM-LLDPE', 2, 1, 'Ethylene-octene copolymer', 'Natural', '{today-300}', 0, 0),
    ('RM-EVOH', 2, 1, 'Ethylene vinyl alcohol', 'Natural', '{today-210}', 0, 0),
    ('RM-SLIP', 2, 1, 'Erucamide and silica in LDPE', 'Off-white', '{today-300}', 0, 0),
    ('RM-PET12', 2, 2, 'Oriented polyester', 'Clear', '{today-280}', 0, 0),
    ('RM-BOPP20', 2, 2, 'Oriented polypropylene', 'Clear', '{today-280}', 0, 0),
    ('RM-INK', 2, 3, 'Polyurethane, solvent based', 'Process colors', '{today-190}', 0, 0),
    ('RM-ADH', 2, 3, 'Two-part polyurethane', 'Amber', '{today-190}', 0, 0),
    ('RM-TOL', 2, 3, 'Toluene', 'Clear', '{today-700}', 1, 1),
    ('PK-CORE', 3, 4, 'Spiral-wound board', 'Brown', '{today-250}', 0, 0),
    ('SF-PE50', 4, 5, 'LDPE / LLDPE', 'Clear', '{today-150}', 0, 0);

INSERT INTO INItemSpec (ItemID, Type_, TplID, CustID, Comp, FormulaRND, RollDirection, Color, Side, ColorCount, RegNo,
                        Date_, Blocked, Obsolete, Remarks) VALUES
    ('FG-SNACK', 1, 5, 'C100', 'PET 12 / ink / adhesive / PE 50', 'L-2207', 'Head first', 'Sea salt blue', 'Reverse',
     '7', 'FC-10442', '{today-120}', 0, 0, 'Cure for 48 hours before slitting. Store below 30 °C, away from sunlight.'),
    ('FG-LID', 1, 5, 'C200', 'PE / EVOH / PE', 'B-1904', 'Sealant inside', 'Clear', '', '', 'FC-10318',
     '{today-95}', 0, 0, 'For chilled dairy products.'),
    ('FG-BREAD', 1, 5, 'C300', 'LDPE', 'M-1711', 'Treated side out', 'Clear', '', '', 'FC-10127',
     '{today-200}', 0, 0, ''),
    ('FG-POUCH', 1, 6, 'C400', 'PET 12 / metallized BOPP 20 / PE 50', 'P-2301', '', 'Matte black', 'Reverse', '4',
     'FC-10509', '{today-45}', 0, 0, 'Degassing valve fitted by the customer.');

UPDATE INItemSpec SET Size_ = (SELECT i.Size_ FROM INItem i WHERE i.ItemID = INItemSpec.ItemID);

INSERT INTO INItemSpecDtl (ItemID, Seq, No_, Label1, Label2, Unit, InspectionMtd, InspectionTool, InspectionStd,
                           UseHD, UseIS, UseAnalyzed)
    SELECT s.ItemID, t.Seq, t.No_, t.Label1, t.Label2, t.Unit, t.InspectionMtd, t.InspectionTool, t.InspectionStd,
           t.UseHD, t.UseIS, t.UseAnalyzed
    FROM INItemSpec s JOIN INItemSpecTplDtl t ON t.TplID = s.TplID;

-- The history starts with the lines as their template gave them.
INSERT INTO INItemSpecDtlHist (ItemID, HistNo, Last_Modified, Seq, No_, Label1, Label2, Unit, InspectionMtd,
                               InspectionTool, InspectionStd, UseHD, UseIS, UseAnalyzed)
    SELECT d.ItemID, d.Seq, CAST(s.Date_ AS TEXT) || ' 09:15:00', d.Seq, d.No_, d.Label1, d.Label2, d.Unit,
           d.InspectionMtd, d.InspectionTool, d.InspectionStd, d.UseHD, d.UseIS, d.UseAnalyzed
    FROM INItemSpecDtl d JOIN INItemSpec s ON s.ItemID = d.ItemID;

-- Where an item's standard differs from its template's: item, line, standard.
UPDATE INItemSpecDtl SET InspectionStd = own.column3
FROM (VALUES ('RM-LLDPE', 3, '0.9 - 1.1'),
             ('RM-EVOH', 3, '1.4 - 1.8'), ('RM-EVOH', 4, '1.17 - 1.21'), ('RM-EVOH', 5, 'max. 0.30'),
             ('RM-SLIP', 3, '2.0 - 5.0'), ('RM-SLIP', 4, '0.95 - 1.05'),
             ('RM-BOPP20', 3, '19 - 21'), ('RM-BOPP20', 5, 'min. 38'),
             ('RM-ADH', 2, '60 - 90'), ('RM-ADH', 3, 'min. 99'),
             ('SF-PE50', 3, '47 - 53'), ('SF-PE50', 4, '1050 - 1055'), ('SF-PE50', 6, 'min. 22'),
             ('FG-SNACK', 1, 'Print as approved proof'), ('FG-SNACK', 7, 'min. 28'),
             ('FG-LID', 3, '66 - 74'), ('FG-LID', 4, '419 - 421'), ('FG-LID', 7, '8 - 14, peelable'),
             ('FG-BREAD', 3, '28 - 32'), ('FG-BREAD', 4, '448 - 452'), ('FG-BREAD', 6, 'min. 20'),
             ('FG-BREAD', 7, 'min. 6')) AS own
WHERE ItemID = own.column1 AND Seq = own.column2;

INSERT INTO INItemSpecDtlHist (ItemID, HistNo, Last_Modified, Seq, No_, Label1, Label2, Unit, InspectionMtd,
                               InspectionTool, InspectionStd, UseHD, UseIS, UseAnalyzed)
    SELECT d.ItemID, 10 + d.Seq, '{today-40} 14:30:00', d.Seq, d.No_, d.Label1, d.Label2, d.Unit,
           d.InspectionMtd, d.InspectionTool, d.InspectionStd, d.UseHD, d.UseIS, d.UseAnalyzed
    FROM INItemSpecDtl d JOIN INItemSpecDtlHist h ON h.ItemID = d.ItemID AND h.Seq = d.Seq
    WHERE d.InspectionStd <> h.InspectionStd;
