-- The least that a plant fresh from "korva init" needs to inspect a receipt, on SQLite or PostgreSQL.
-- It names two users, who must be added first: QC1, who inspects, and QC2, who approves after QC1. Their logins
-- stand in two places only, the approval set's approvers and the rights at the end; a plant with other logins writes
-- its own there. docs/plant.md tells how to load it, and docs/tables.md lists every column.

BEGIN;

-- Periods. "korva init" made this year's; this adds the year after the last, with the ids that follow.

INSERT INTO VQPeriod (PeriodID, Description, StartDate, EndDate, YearID, MonthCode)
    SELECT latest.id + m.column1, m.column2 || ' ' || latest.y,
           date(latest.y || '-' || m.column3 || '-01'),
           date(latest.y || '-' || m.column3 || '-'
                || (m.column4 + CASE WHEN m.column1 = 2 AND latest.y % 4 = 0 THEN 1 ELSE 0 END)),
           latest.y, m.column1
    FROM (SELECT max(PeriodID) AS id, max(YearID) + 1 AS y FROM VQPeriod) AS latest
    CROSS JOIN (VALUES (1, 'January', '01', 31), (2, 'February', '02', 28), (3, 'March', '03', 31),
                       (4, 'April', '04', 30), (5, 'May', '05', 31), (6, 'June', '06', 30),
                       (7, 'July', '07', 31), (8, 'August', '08', 31), (9, 'September', '09', 30),
                       (10, 'October', '10', 31), (11, 'November', '11', 30), (12, 'December', '12', 31)) AS m;

-- Items. Factor is how many of the set's base unit a unit holds.
-- ItemType: 1 material, 2 manufactured, 3 service, 4 tool.

INSERT INTO INUnit (UnitID) VALUES ('KG'), ('BAG');
INSERT INTO INUnitSet (UnitSetID, Description) VALUES ('MASS', 'Weight');
INSERT INTO INUnitSetDtl (UnitSetID, No_, UnitID, Factor) VALUES ('MASS', 1, 'KG', 1), ('MASS', 2, 'BAG', 25);

INSERT INTO INItemGroup (ItemGroupID, Description) VALUES (10, 'Resins');
INSERT INTO INGLGroup (ID) VALUES ('RAW');
INSERT INTO INGLGroupDtl (ID, EntityID) VALUES ('RAW', 'MAIN');

INSERT INTO INItem (ItemID, Description, ItemType, ItemGroupID, GL_GroupID, UnitSetID, Inventory_Unit, Purchase_Unit,
                    ValueMtd, StdCost) VALUES
    ('RESIN', 'Polyethylene resin', 1, 10, 'RAW', 'MASS', 'KG', 'BAG', 'STD', 1.45);

-- Locations. Goods wait for inspection where QA_ is 1.

INSERT INTO INWarehouse (ID, Description, SiteID, EntityID) VALUES ('STORE', 'Material store', 'MAIN', 'MAIN');
INSERT INTO INLocation (LocationID, WarehouseID, Description, QA_) VALUES
    ('QA', 'STORE', 'Awaiting inspection', 1),
    ('STOCK', 'STORE', 'Released', 0);

-- The type of the transfer (TransCode 20) that an approved sheet makes. Both its kinds of exchange rate need a rate
-- on the sheet's date, even in a plant of one currency.

INSERT INTO VQXRType (XRType, Description) VALUES ('STD', 'Standard rate');
INSERT INTO VQXRPeriod (XRPeriod, XRType, Date1, Date2) VALUES (1, 'STD', '2000-01-01', '2099-12-31');
-- Each rate period wants a row from the home currency to itself, whichever that is.
INSERT INTO VQXRate (XRPeriod, Ccy1, Ccy2, Rate) SELECT 1, Currency1, Currency1, 1 FROM VQSetup WHERE SetupNo = 1;
INSERT INTO VQTrType (TrType, Description, TransCode, XRType1, XRType2, SiteID, EntityID) VALUES
    ('LT', 'Location transfer', 20, 'STD', 'STD', 'MAIN', 'MAIN');

-- An approval set: first QC1, then QC2 (the first of the two places of the logins). See docs/approval.md.

INSERT INTO VQApprovalSet (ID, Description) VALUES ('QC', 'Inspector, then manager');
INSERT INTO VQApprovalSetDtl (PK, ApprovalSet, Sequential, Partial, Minimal, Group_) VALUES (1, 'QC', 1, 0, 0, 0);
INSERT INTO VQApprovalSetUser (ApprovalSet, ApproverNo, ApproverID, GroupNo) VALUES
    ('QC', 1, 'QC1', 1),
    ('QC', 2, 'QC2', 1);

-- An approved goods receipt (TransCode 1) into the QA location, dated on the first day of the plant's first period.

INSERT INTO APSupplier (SuppID, SuppName) VALUES ('S1', 'Bayline Polymers');
INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TransCode, TrNo, TrDate, ArrivalDate, SuppID, Approved)
    SELECT 'MAIN', 1, 'MAIN', PeriodID, 1, 'GR0001', StartDate, StartDate, 'S1', 1
    FROM VQPeriod WHERE StartingPeriod = 1;
INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, Description, LocationID, QT, UnitID) VALUES
    ('MAIN', 1, 1, 1, 'RESIN', 'Polyethylene resin', 'QA', 40, 'BAG');

-- The rest can be entered in the windows instead.

-- Set-up > Transaction Types: inspection sheets (Transcode 10), numbered by month, whose goods go to STOCK.
INSERT INTO MF_TrType (TrType, TrName, Transcode, Numbering, CL, ApprovalSet, CreateLocTrf_, RCP_Create, ISS_Create,
                       SiteID, EntityID) VALUES
    ('QC', 'Incoming inspection', 10, 4, 4, 'QC', 1, 'LT', 'STOCK', 'MAIN', 'MAIN');
INSERT INTO MF_TrTypeUsers (TrType, LoginID) SELECT 'QC', LoginID FROM VQUser;

-- Item Specifications: how many samples to take, and what to test.
INSERT INTO INItemSmpl (SmplID, Qty1, Qty2, QT) VALUES (1, 0, 1000000, 3);
INSERT INTO MF_ItemSpecType (TypeID, Description, Group_) VALUES (1, 'Raw material', 2);
INSERT INTO INItemSpecTpl (TplID, Desc_) VALUES (1, 'Resins');
INSERT INTO INItemSpecTplDtl (TplID, Seq, No_, Label1, Unit, InspectionStd, UseHD, UseIS) VALUES
    (1, 1, '1', 'Moisture', '%', 'max. 0.05', 1, 1);
INSERT INTO INItemSpec (ItemID, Type_, TplID) VALUES ('RESIN', 1, 1);
INSERT INTO INItemSpecDtl (ItemID, Seq, No_, Label1, Unit, InspectionStd, UseHD, UseIS)
    SELECT 'RESIN', Seq, No_, Label1, Unit, InspectionStd, UseHD, UseIS FROM INItemSpecTplDtl WHERE TplID = 1;

-- Ctrl+F8 in the list of inspection sheets and in their form (the second place of the logins). The nth right is
-- bit 2^(n-1); docs/rights.md gives the masks of the usual jobs.
INSERT INTO VQUserRights (LoginID, SecurityName, Mask) VALUES
    ('QC1', 'TINItemInspect', 959), ('QC1', 'FINItemInspect', 15),
    ('QC2', 'TINItemInspect', 959), ('QC2', 'FINItemInspect', 15);

COMMIT;
