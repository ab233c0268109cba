-- Alder Films, a maker of food-packaging film: the master data that the other programs of a suite would keep.
-- The periods and years are there already.

-- The company

INSERT INTO VQSite (SiteID, Description) VALUES
    ('MAIN', 'Riverside film plant'),
    ('WEST', 'Westfield pouch plant');

INSERT INTO VQEntity (EntityID, Description) VALUES
    ('FILMS', 'Alder Films Inc.'),
    ('POUCH', 'Alder Pouches LLC');

INSERT INTO VQSetup (SetupNo, Currency1, Currency2, BaseCompLabel) VALUES (1, 'USD', 'EUR', 'Size');

INSERT INTO MF_Setup (SetupNo, DetailMFCaption1, DetailMFCaption2, DetailMFCaption3, DetailMFCaption4) VALUES
    (1, 'Print Design', 'Film Finish', 'Core Size', 'Winding Direction');

-- Money

INSERT INTO VQCurrency (CurrencyID, Description, LocalSymbol) VALUES
    ('USD', 'US dollar', '$'),
    ('EUR', 'Euro', '€');

INSERT INTO VQXRType (XRType, Description) VALUES
    ('STD', 'Standard rate'),
    ('TAX', 'Tax rate');

INSERT INTO VQXRPeriod (XRPeriod, XRType, Date1, Date2) VALUES
    (1, 'STD', '{year-1}-01-01', '{year-1}-12-31'),
    (2, 'TAX', '{year-1}-01-01', '{year-1}-12-31'),
    (3, 'STD', '{year}-01-01', '{year}-12-31'),
    (4, 'TAX', '{year}-01-01', '{year}-12-31'),
    (5, 'STD', '{year+1}-01-01', '{year+1}-12-31'),
    (6, 'TAX', '{year+1}-01-01', '{year+1}-12-31');

INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2, Rate) VALUES
    (1, 'USD', 'EUR', 1.08),
    (2, 'USD', 'EUR', 1.07),
    (3, 'USD', 'EUR', 1.10),
    (4, 'USD', 'EUR', 1.09),
    (5, 'USD', 'EUR', 1.12),
    (6, 'USD', 'EUR', 1.11);

INSERT INTO VQTopID (TOP_ID, Description, Days) VALUES
    ('COD', 'Cash on delivery', 0),
    ('NET30', 'Net 30 days', 30),
    ('NET60', 'Net 60 days', 60);

-- SystemAcc_ 8 is work in process.
INSERT INTO GLCOA (COAID, Code, LongDesc, EntityID, CurrencyID, SystemAcc_, Blocked) VALUES
    (1, '1310', 'Raw materials', 'FILMS', 'USD', 0, 0),
    (2, '1320', 'Work in process, extrusion', 'FILMS', 'USD', 8, 0),
    (3, '1321', 'Work in process, converting', 'FILMS', 'USD', 8, 0),
    (4, '1325', 'Work in process, pouch making', 'POUCH', 'USD', 8, 0),
    (5, '1330', 'Finished goods', 'FILMS', 'USD', 0, 0),
    (6, '5110', 'Direct labor applied', 'FILMS', 'USD', 0, 0),
    (7, '5120', 'Machine cost applied', 'FILMS', 'USD', 0, 0),
    (8, '5130', 'Factory overhead applied', 'FILMS', 'USD', 0, 0),
    (9, '5140', 'Energy applied', 'FILMS', 'USD', 0, 0),
    (10, '5150', 'Subcontracted work', 'FILMS', 'USD', 0, 0),
    (11, '5190', 'Overhead, old cost model', 'FILMS', 'USD', 0, 1);

-- Where stock is kept

INSERT INTO VQCountry (CountryID) VALUES ('US');

INSERT INTO INWarehouseGroup (WhsGroupID) VALUES ('STORES'), ('FACTORY');

INSERT INTO INWarehouse (ID, Description, Address, City, CountryID, WhsGroupID, SiteID, EntityID) VALUES
    ('RM', 'Raw material store', '40 Mill Road, Dock 1', 'Riverside', 'US', 'STORES', 'MAIN', 'FILMS'),
    ('FG', 'Finished goods store', '40 Mill Road, Dock 4', 'Riverside', 'US', 'STORES', 'MAIN', 'FILMS'),
    ('PROD', 'Production hall', '40 Mill Road', 'Riverside', 'US', 'FACTORY', 'MAIN', 'FILMS'),
    ('TOOL', 'Tool room', '40 Mill Road', 'Riverside', 'US', 'FACTORY', 'MAIN', 'FILMS'),
    ('WEST', 'Westfield hall', '7 Canal Street', 'Westfield', 'US', 'FACTORY', 'WEST', 'POUCH');

-- LocationType 3 is a production location; goods wait for inspection where QA_ is 1.
INSERT INTO INLocation (LocationID, WarehouseID, Description, LocationType, QA_, Blocked) VALUES
    ('RM-QA', 'RM', 'Incoming goods, awaiting inspection', 0, 1, 0),
    ('RM-STOCK', 'RM', 'Released raw materials', 0, 0, 0),
    ('RM-OLD', 'RM', 'Old resin shed, closed', 0, 0, 1),
    ('FG-QA', 'FG', 'Finished goods, awaiting release', 0, 1, 0),
    ('FG-STOCK', 'FG', 'Finished goods, ready to ship', 0, 0, 0),
    ('WIP-EXT', 'PROD', 'Extrusion floor', 3, 0, 0),
    ('WIP-CONV', 'PROD', 'Printing and converting floor', 3, 0, 0),
    ('TOOLS', 'TOOL', 'Tool racks', 3, 0, 0),
    ('W-STOCK', 'WEST', 'Westfield stock', 0, 0, 0),
    ('W-WIP', 'WEST', 'Pouch making floor', 3, 0, 0);

-- Numbering '1' is by hand.
INSERT INTO VQTrType (TrType, Description, TransCode, Numbering, XRType1, XRType2, SiteID, EntityID) VALUES
    ('GR', 'Goods receipt', 1, '4', 'STD', 'TAX', 'MAIN', 'FILMS'),
    ('FGR', 'Finished-goods receipt', 5, '4', 'STD', 'TAX', 'MAIN', 'FILMS'),
    ('ISS', 'Issue to production', 6, '4', 'STD', 'TAX', 'MAIN', 'FILMS'),
    ('CNV', 'Item conversion', 7, '4', 'STD', 'TAX', 'MAIN', 'FILMS'),
    ('LT', 'Location transfer', 20, '4', 'STD', 'TAX', 'MAIN', 'FILMS');

-- Items

INSERT INTO INUnit (UnitID) VALUES
    ('KG'), ('G'), ('BAG'), ('TON'), ('M'), ('KM'), ('ROLL'), ('PCS'), ('BOX'), ('HR'), ('SHIFT');

INSERT INTO INUnitSet (UnitSetID, Description) VALUES
    ('MASS', 'Weight'),
    ('WEB', 'Running length of film'),
    ('COUNT', 'Pieces'),
    ('TIME', 'Working time');

INSERT INTO INUnitSetDtl (UnitSetID, No_, UnitID, Factor) VALUES
    ('MASS', 1, 'KG', 1),
    ('MASS', 2, 'G', 0.001),
    ('MASS', 3, 'BAG', 25),
    ('MASS', 4, 'TON', 1000),
    ('WEB', 1, 'M', 1),
    ('WEB', 2, 'KM', 1000),
    ('WEB', 3, 'ROLL', 2000),
    ('COUNT', 1, 'PCS', 1),
    ('COUNT', 2, 'BOX', 500),
    ('TIME', 1, 'HR', 1),
    ('TIME', 2, 'SHIFT', 8);

INSERT INTO INItemGroup (ItemGroupID, Description) VALUES
    (10, 'Resins and additives'),
    (20, 'Bought-in films'),
    (30, 'Inks and adhesives'),
    (40, 'Packing materials'),
    (50, 'Semi-finished films'),
    (60, 'Finished goods'),
    (70, 'Services'),
    (80, 'Tools');

INSERT INTO INItemCategory (CategoryID, Description) VALUES
    (1, 'Raw material'),
    (2, 'Plain film'),
    (3, 'Printed laminate'),
    (4, 'Pouch'),
    (5, 'Production aid');

INSERT INTO INGLGroup (ID) VALUES ('RAW'), ('WIP'), ('FG'), ('OTHER');

INSERT INTO INGLGroupDtl (ID, EntityID) SELECT g.ID, e.EntityID FROM INGLGroup g CROSS JOIN VQEntity e;

-- ItemType: 1 material, 2 manufactured, 3 service, 4 tool.
INSERT INTO INItem (ItemID, Description, Size_, ItemType, ItemGroupID, CategoryID, GL_GroupID,
                    UnitSetID, Inventory_Unit, Purchase_Unit, StdCost, LotControl) VALUES
    ('RM-LDPE', 'LDPE resin, film grade', 'MFI 2.0', 1, 10, 1, 'RAW', 'MASS', 'KG', 'BAG', 1.45, 1),
    ('RM-LLDPE', 'LLDPE resin, octene', 'MFI 1.0', 1, 10, 1, 'RAW', 'MASS', 'KG', 'BAG', 1.60, 1),
    ('RM-EVOH', 'EVOH barrier resin', '32 mol%', 1, 10, 1, 'RAW', 'MASS', 'KG', 'KG', 8.90, 1),
    ('RM-SLIP', 'Slip and antiblock masterbatch', '5%', 1, 10, 1, 'RAW', 'MASS', 'KG', 'KG', 3.20, 1),
    ('RM-PET12', 'PET film, corona treated', '12 µm x 1050 mm', 1, 20, 1, 'RAW', 'MASS', 'KG', 'KG', 2.35, 1),
    ('RM-BOPP20', 'BOPP film, clear', '20 µm x 1050 mm', 1, 20, 1, 'RAW', 'MASS', 'KG', 'KG', 2.10, 1),
    ('RM-INK', 'Gravure ink, process colors', '', 1, 30, 1, 'RAW', 'MASS', 'KG', 'KG', 6.80, 1),
    ('RM-ADH', 'Solventless laminating adhesive', '', 1, 30, 1, 'RAW', 'MASS', 'KG', 'KG', 5.40, 1),
    ('RM-TOL', 'Toluene thinner, withdrawn', '', 1, 30, 1, 'RAW', 'MASS', 'KG', 'KG', 1.30, 1),
    ('PK-CORE', 'Paper core', '76 mm', 1, 40, 1, 'RAW', 'COUNT', 'PCS', 'PCS', 0.85, 0),
    ('PK-CARTON', 'Shipping carton', '600 x 400 mm', 1, 40, 1, 'RAW', 'COUNT', 'PCS', 'PCS', 1.10, 0),
    ('SF-PE50', 'PE sealant film', '50 µm x 1050 mm', 2, 50, 2, 'WIP', 'MASS', 'KG', 'KG', 2.05, 1),
    ('FG-SNACK', 'Printed snack laminate, PET/PE', '62 µm x 340 mm', 2, 60, 3, 'FG', 'MASS', 'KG', 'KG', 4.60, 1),
    ('FG-LID', 'Barrier lidding film', '70 µm x 420 mm', 2, 60, 2, 'FG', 'MASS', 'KG', 'KG', 5.25, 1),
    ('FG-BREAD', 'Bread wrap film', '30 µm x 450 mm', 2, 60, 2, 'FG', 'WEB', 'M', 'ROLL', 0.04, 1),
    ('FG-POUCH', 'Stand-up coffee pouch, 250 g', '130 x 210 mm', 2, 60, 4, 'FG', 'COUNT', 'PCS', 'BOX', 0.09, 1),
    ('SV-METAL', 'Vacuum metallizing, subcontracted', '', 3, 70, 5, 'OTHER', 'MASS', 'KG', 'KG', 0.75, 0),
    ('TL-DIE', 'Blown-film die', '250 mm', 4, 80, 5, 'OTHER', 'COUNT', 'PCS', 'PCS', 18500, 1),
    ('TL-CYL', 'Gravure cylinder, snack design', '1100 mm', 4, 80, 5, 'OTHER', 'COUNT', 'PCS', 'PCS', 640, 1),
    ('TL-KNIFE', 'Circular slitting knife', '105 mm', 4, 80, 5, 'OTHER', 'COUNT', 'PCS', 'PCS', 48, 1);

UPDATE INItem SET ValueMtd = 'STD', Production_unit = Inventory_Unit, Purchase_Ccy = 'USD';
UPDATE INItem SET Supply_ = 1 WHERE ItemType = 2;
UPDATE INItem SET Purchase_Ccy = 'EUR' WHERE ItemID = 'RM-EVOH';
UPDATE INItem SET Blocked = 1 WHERE ItemID = 'RM-TOL';
UPDATE INItem SET ItemIDFG = 'FG-SNACK' WHERE ItemID = 'SF-PE50';
UPDATE INItem SET Cust_ItemID = 'HS-4410', Cust_Desc = 'Sea salt chips 150 g' WHERE ItemID = 'FG-SNACK';
UPDATE INItem SET Supp_ItemID = 'LD-2020F', Supp_Desc = 'LDPE 2020F natural' WHERE ItemID = 'RM-LDPE';

-- Suppliers and customers

INSERT INTO APSupplier (SuppID, SuppName, Address, City, State, Phones) VALUES
    ('S100', 'Bayline Polymers', '1200 Channel Drive', 'Port Ellis', 'TX', '555-0110'),
    ('S200', 'Clearspan Films', '18 Foundry Lane', 'Marlow', 'OH', '555-0121'),
    ('S300', 'Tinta Inks and Adhesives', '301 Depot Street', 'Fairmont', 'IL', '555-0132'),
    ('S400', 'Köhler Barriereharze GmbH', 'Hafenstraße 9', 'Neustadt', '', '555-0143'),
    ('S500', 'Brightcoat Metallizing', '77 Quarry Road', 'Riverside', 'OH', '555-0154');

INSERT INTO ARGLGroup (ID) VALUES ('TRADE');

INSERT INTO ARGLGroupDtl (ID, EntityID) VALUES ('TRADE', 'FILMS'), ('TRADE', 'POUCH');

INSERT INTO ARCustomer (CustID, CustName, Address, City, PostCode, Phones, email, GL_GroupID, BlockAR_) VALUES
    ('C100', 'Hilltop Snacks', '5 Orchard Way', 'Greenvale', '43010', '555-0161', 'buying@hilltop.example', 'TRADE', 0),
    ('C200', 'Meadow Dairy', '220 Creamery Road', 'Ashby', '53020', '555-0172', 'qa@meadow.example', 'TRADE', 0),
    ('C300', 'Stone Oven Bakeries', '14 Market Square', 'Dunmore', '18030', '555-0183', 'po@oven.example', 'TRADE', 0),
    ('C400', 'Northpier Coffee', '9 Wharf Street', 'Eastport', '04040', '555-0194', 'hi@northpier.example', 'TRADE', 0),
    ('C500', 'Corner Deli Supply', '63 Elm Street', 'Marlow', '44050', '555-0105', 'shop@deli.example', 'TRADE', 1);

INSERT INTO ARCustTOPID (CustID, TOP_ID) VALUES
    ('C100', 'NET30'), ('C100', 'NET60'), ('C200', 'NET30'), ('C300', 'NET30'), ('C400', 'NET60'), ('C500', 'COD');

-- People. Level 3 holds every right without being given any.

INSERT INTO VQUser (LoginID, Name, UserGroup, Level) VALUES
    ('ADMIN', 'Alex Morgan, administrator', 'ADMIN', 3),
    ('QC1', 'Priya Nair, quality inspector', 'QUALITY', 2),
    ('QC2', 'Tomas Berg, quality manager', 'QUALITY', 2),
    ('CLERK', 'Dana Reyes, clerk', 'OFFICE', 1);

INSERT INTO LoginEntities (LoginID, EntityID) SELECT u.LoginID, e.EntityID FROM VQUser u CROSS JOIN VQEntity e;

INSERT INTO VQApprovalSet (ID, Description) VALUES ('QC', 'Inspector, then quality manager');

INSERT INTO VQApprovalSetDtl (PK, ApprovalSet, Sequential, Partial, Minimal, Group_) VALUES (1, 'QC', 1, 0, 0, 0);

INSERT INTO VQApprovalSetUser (ApprovalSet, ApproverNo, ApproverID, GroupNo) VALUES
    ('QC', 1, 'QC1', 1),
    ('QC', 2, 'QC2', 1);

-- The approvers have every right but those named "Restrict", which take an ability away. Slot n is bit 2^(n-1).
INSERT INTO VQUserRights (LoginID, SecurityName, Mask) VALUES
    ('QC1', 'FCostPreCalc', 1048555), -- slots 1 to 20 but for the empty 3 and 5
    ('QC1', 'FINItemCA', 1),
    ('QC1', 'FINItemInspect', 15),
    ('QC1', 'FINItemSpec', 15),
    ('QC1', 'FMachine1', 3),
    ('QC1', 'form inspectype', 1),
    ('QC1', 'FVQItemTax', 15),
    ('QC1', 'Item Spec Type Security', 15),
    ('QC1', 'SetDefault', 1),
    ('QC1', 'TCABanks', 15),
    ('QC1', 'TCalendar', 127),
    ('QC1', 'TCostCode', 15),
    ('QC1', 'TCostPreCalc', 127),
    ('QC1', 'TINItemCA', 511),
    ('QC1', 'TINItemInspect', 959), -- slots 1 to 10 but for the empty 7
    ('QC1', 'TINItemSmpl', 15),
    ('QC1', 'TINItemSpec', 15),
    ('QC1', 'TINItemSpec2', 63),
    ('QC1', 'TINItemSpecTpl', 127),
    ('QC1', 'TINWarehouse', 15),
    ('QC1', 'TINWherehouseGroup', 15),
    ('QC1', 'TMFEmployee', 15),
    ('QC1', 'TMFNumbering', 15),
    ('QC1', 'TMFRoutingHdr', 4095),
    ('QC1', 'TMFShift', 15),
    ('QC1', 'TMFTRType', 15),
    ('QC1', 'TScenario', 127),
    ('QC1', 'TTime', 15),
    ('QC1', 'TToolkit', 15),
    ('QC1', 'TVQReason', 15),
    ('QC1', 'TWorkCenter', 15);

INSERT INTO VQUserRights (LoginID, SecurityName, Mask)
    SELECT 'QC2', SecurityName, Mask FROM VQUserRights WHERE LoginID = 'QC1';

-- The clerk has Access, and nothing else.
INSERT INTO VQUserRights (LoginID, SecurityName, Mask)
    SELECT 'CLERK', SecurityName, 1 FROM VQUserRights WHERE LoginID = 'QC1';
