-- How each product is made. Quantities are in the item's production unit.

INSERT INTO MF_Routing (sys, RouID, ItemID, Description, UptoQty, QtyRou, MfLocationID) VALUES
    (1, 1, 'FG-SNACK', 'Print, laminate and slit', 9999999999, 2000, 'WIP-CONV'),
    (2, 2, 'FG-SNACK', 'Short runs, on the turret slitter', 500, 500, 'WIP-CONV'),
    (3, 1, 'SF-PE50', 'Blow the sealant film', 9999999999, 5000, 'WIP-EXT'),
    (4, 1, 'FG-LID', 'Blow, slit and pack', 9999999999, 3000, 'WIP-EXT'),
    (5, 1, 'FG-BREAD', 'Blow and slit', 9999999999, 200000, 'WIP-EXT'),
    (6, 1, 'FG-POUCH', 'Print, metallize, laminate and form', 9999999999, 50000, 'W-WIP');

-- Tasktype: 1 machine, 2 non-machine, 4 subcontract.
INSERT INTO MF_RoutingDtl (Sys2, Sys, OperNo, Rev, Description, Tasktype, WCID) VALUES
    (1, 1, 10, 1, 'Print in six colors', 1, 'PRINT'),
    (2, 1, 20, 1, 'Laminate to the sealant film', 1, 'LAM'),
    (3, 1, 20, 2, 'Laminate with the fast-curing adhesive', 1, 'LAM'),
    (4, 1, 30, 1, 'Slit to 340 mm', 1, 'SLIT'),
    (5, 2, 10, 1, 'Print in six colors', 1, 'PRINT'),
    (6, 2, 20, 1, 'Laminate to the sealant film', 1, 'LAM'),
    (7, 2, 30, 1, 'Slit to 340 mm', 1, 'SLIT'),
    (8, 3, 10, 1, 'Blow and treat the film', 1, 'EXT'),
    (9, 4, 10, 1, 'Blow the five-layer film', 1, 'EXT'),
    (10, 4, 20, 1, 'Slit to 420 mm', 1, 'SLIT'),
    (11, 4, 30, 1, 'Wrap the rolls and stack them on pallets', 2, 'SLIT'),
    (12, 5, 10, 1, 'Blow the film', 1, 'EXT'),
    (13, 5, 20, 1, 'Slit to 450 mm', 1, 'SLIT'),
    (14, 6, 10, 1, 'Print the outer web', 1, 'PRINT'),
    (15, 6, 20, 1, 'Metallize at Brightcoat', 4, 'PRINT'),
    (16, 6, 30, 1, 'Laminate to the sealant film', 1, 'LAM'),
    (17, 6, 40, 1, 'Form and seal the pouches', 1, 'POUCH');

UPDATE MF_RoutingDtl SET Date_Effective = '{year-1}-01-01', SubConResultType = 1, SubConRate = 0, RateFactor = 1;
UPDATE MF_RoutingDtl SET Date_Expired = '{today-61}' WHERE Sys2 = 2;
UPDATE MF_RoutingDtl SET Date_Effective = '{today-60}' WHERE Sys2 = 3;

-- SubConResultType 2: the rate is per piece made.
UPDATE MF_RoutingDtl
    SET SubConSuppID = 'S500', SubConItemID = 'SV-METAL', SubConResultType = 2, SubConCurrID = 'USD', SubConRate = 0.004
    WHERE Sys2 = 15;

-- ProdRate is units per hour; times are in minutes.
INSERT INTO MF_RoutingDtlMch (Sys3, Sys2, McID, ProdRate, SetTime, WaitTime, Yield, QtyMan, WeightF, ToolkitID) VALUES
    (1, 1, 'PRINT-1', 400, 90, 30, 96, 2, 100, 'KIT-SNACK'),
    (2, 2, 'LAM-1', 500, 45, 2880, 98, 1, 100, NULL),
    (3, 3, 'LAM-1', 600, 40, 1440, 98, 1, 100, NULL),
    (4, 4, 'SLIT-1', 400, 20, 15, 99, 1, 60, 'KIT-SLIT'),
    (5, 4, 'SLIT-2', 480, 15, 15, 99, 1, 40, 'KIT-SLIT'),
    (6, 5, 'PRINT-1', 300, 90, 30, 92, 2, 100, 'KIT-SNACK'),
    (7, 6, 'LAM-1', 500, 40, 1440, 96, 1, 100, NULL),
    (8, 7, 'SLIT-2', 480, 15, 15, 99, 1, 100, 'KIT-SLIT'),
    (9, 8, 'EXT-1', 300, 60, 30, 97, 1, 100, 'KIT-EXT'),
    (10, 9, 'EXT-2', 240, 120, 30, 95, 2, 100, 'KIT-EXT'),
    (11, 10, 'SLIT-1', 400, 20, 15, 99, 1, 100, 'KIT-SLIT'),
    (12, 11, NULL, 0, 0, 0, 100, 2, 100, NULL),
    (13, 12, 'EXT-1', 20000, 60, 30, 97, 1, 100, 'KIT-EXT'),
    (14, 13, 'SLIT-2', 30000, 15, 15, 99, 1, 100, 'KIT-SLIT'),
    (15, 14, 'PRINT-1', 60000, 90, 30, 96, 2, 100, NULL),
    (16, 16, 'LAM-1', 75000, 40, 1440, 98, 1, 100, NULL),
    (17, 17, 'POUCH-1', 6000, 45, 10, 97, 1, 100, NULL);

UPDATE MF_RoutingDtlMch SET QtyMch = 1, FixedLT = 0, TrfLot = 0, TrfLotQty = 0;
UPDATE MF_RoutingDtlMch SET CycleTime = 60.0 / ProdRate WHERE ProdRate > 0;
-- Packing takes an hour and a half a lot, and no machine.
UPDATE MF_RoutingDtlMch SET FixedLT = 1, CycleTime = 90 WHERE Sys3 = 12;
UPDATE MF_RoutingDtlMch SET TrfLot = 1, TrfLotQty = 500 WHERE Sys3 = 1;
