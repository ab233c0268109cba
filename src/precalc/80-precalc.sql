-- What the products are made of, what that is bought for, and two pre-calculations. Quantities are in inventory units.

UPDATE INItem SET UseUnit2 = 1, Unit2 = 'BOX' WHERE ItemID = 'FG-POUCH';
UPDATE INItem SET UseUnit2 = 1, Unit2 = 'ROLL' WHERE ItemID = 'FG-BREAD';

-- The fixed scrap is what a machine spoils while it is run in.
INSERT INTO MF_BOM (Parent, BomID, Seq, Rev, Child, QtyPer, ScrapFactor, ScrapFixed, SiteID) VALUES
    ('SF-PE50', 1, 10, 1, 'RM-LDPE', 0.68, 3, 40, 'MAIN'),
    ('SF-PE50', 1, 20, 1, 'RM-LLDPE', 0.3, 3, 0, 'MAIN'),
    ('SF-PE50', 1, 30, 1, 'RM-SLIP', 0.02, 3, 0, 'MAIN'),
    ('FG-SNACK', 1, 10, 1, 'RM-PET12', 0.25, 7, 30, 'MAIN'),
    ('FG-SNACK', 1, 20, 1, 'RM-INK', 0.08, 10, 15, 'MAIN'),
    ('FG-SNACK', 1, 30, 1, 'RM-ADH', 0.03, 5, 0, 'MAIN'),
    ('FG-SNACK', 1, 40, 1, 'SF-PE50', 0.69, 3, 0, 'MAIN'),
    ('FG-SNACK', 1, 50, 1, 'PK-CORE', 0.04, 0, 0, 'MAIN'),
    ('FG-SNACK', 1, 60, 1, 'PK-CARTON', 0.04, 0, 0, 'MAIN'),
    ('FG-LID', 1, 10, 1, 'RM-LDPE', 0.35, 6, 60, 'MAIN'),
    ('FG-LID', 1, 20, 1, 'RM-LLDPE', 0.38, 6, 0, 'MAIN'),
    ('FG-LID', 1, 30, 1, 'RM-EVOH', 0.25, 6, 10, 'MAIN'),
    ('FG-LID', 1, 40, 1, 'RM-SLIP', 0.02, 6, 0, 'MAIN'),
    ('FG-LID', 1, 50, 1, 'PK-CORE', 0.03, 0, 0, 'MAIN'),
    ('FG-BREAD', 1, 10, 1, 'RM-LDPE', 0.0122, 4, 40, 'MAIN'),
    ('FG-BREAD', 1, 20, 1, 'RM-SLIP', 0.0003, 4, 0, 'MAIN'),
    ('FG-BREAD', 1, 30, 1, 'PK-CORE', 0.0005, 0, 0, 'MAIN'),
    ('FG-POUCH', 1, 10, 1, 'RM-BOPP20', 0.0022, 9, 25, 'MAIN'),
    ('FG-POUCH', 1, 20, 1, 'RM-INK', 0.0006, 10, 15, 'MAIN'),
    ('FG-POUCH', 1, 30, 1, 'RM-ADH', 0.0003, 5, 0, 'MAIN'),
    ('FG-POUCH', 1, 40, 1, 'SF-PE50', 0.0085, 5, 0, 'MAIN'),
    ('FG-POUCH', 1, 50, 1, 'PK-CARTON', 0.002, 0, 0, 'MAIN');

-- The standing list has every material. The spot offer has only two resins, so it shows what a missing price does.
INSERT INTO INPriceMaster (PriceID, VersionNo, Description, FromDate, ToDate, SP) VALUES
    ('BUY', 1, 'Supply contracts {year-1}', '{year-1}-01-01', '{year-1}-12-31', 'P'),
    ('BUY', 2, 'Supply contracts {year}', '{year}-01-01', '{year+1}-12-31', 'P'),
    ('SPOT', 1, 'Bayline spot offer', '{today-30}', '{today+60}', 'P');

INSERT INTO INPriceList (PriceID, VersionNo, ItemID, TOP_ID, UnitID, CurrencyID, Price) VALUES
    ('BUY', 2, 'RM-LDPE', '', 'BAG', 'USD', 37.5),
    ('BUY', 2, 'RM-LDPE', 'COD', 'BAG', 'USD', 36.5),
    ('BUY', 2, 'RM-LLDPE', '', 'BAG', 'USD', 41),
    ('BUY', 2, 'RM-LLDPE', 'COD', 'BAG', 'USD', 40),
    ('BUY', 2, 'RM-EVOH', '', 'KG', 'EUR', 8.4),
    ('BUY', 2, 'RM-SLIP', '', 'KG', 'USD', 3.25),
    ('BUY', 2, 'RM-PET12', '', 'KG', 'USD', 2.42),
    ('BUY', 2, 'RM-BOPP20', '', 'KG', 'USD', 2.05),
    ('BUY', 2, 'RM-INK', '', 'KG', 'USD', 7.1),
    ('BUY', 2, 'RM-ADH', '', 'KG', 'USD', 5.55),
    ('BUY', 2, 'PK-CORE', '', 'PCS', 'USD', 0.88),
    ('BUY', 2, 'PK-CARTON', '', 'PCS', 'USD', 1.15),
    ('SPOT', 1, 'RM-LDPE', '', 'TON', 'USD', 1390),
    ('SPOT', 1, 'RM-LLDPE', '', 'TON', 'USD', 1540);

INSERT INTO INPriceList (PriceID, VersionNo, ItemID, TOP_ID, UnitID, CurrencyID, Price)
    SELECT 'BUY', 1, ItemID, '', Inventory_Unit, 'USD', StdCost FROM INItem WHERE ItemType = 1;

INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_PriceID', 'G', 'G', 'BUY'), ('MF_TOPID', 'G', 'G', 'NET30');

-- Two sales orders (52) that are still to be made.
INSERT INTO PSTransHdr (SiteID, Sys, PeriodID, TransCode, TrNo, TrManualRef, TrDate, CustBillTo, Approved) VALUES
    ('MAIN', 201, {period}, 52, 'SO{yymm}0201', 'HS-88213', '{recent-6}', 'C100', 1),
    ('MAIN', 202, {period}, 52, 'SO{yymm}0202', 'NP-2240', '{recent-2}', 'C400', 1);
INSERT INTO PSTransDtl (SiteID, Sys, LineNo, ItemID, Description, QT, UnitID) VALUES
    ('MAIN', 201, 1, 'FG-SNACK', 'Sea salt chips 150 g, repeat', 4000, 'KG'),
    ('MAIN', 202, 1, 'FG-POUCH', 'Dark roast 250 g', 100000, 'PCS');

-- The first is costed and waits for its second approval; the other is yet to be simulated.
INSERT INTO INCostPreCalc (SiteID, Sys, EntityID, PeriodID, TrType, TrNo, TrDate, TrTime, ItemID, Qty, Qty2, CustID, TOPID,
                           SONo, ManualRef, XRPeriod, PriceID, VersionNo, TOPID2, UsePriceListView, Created_by) VALUES
    ('MAIN', 1, 'FILMS', {period}, 'CPC', 'CPC{yymm}0001', '{recent-5}', '09:20:00', 'FG-SNACK', 4000, 0, 'C100', 'NET30',
     'SO{yymm}0201', 'Repeat order', 3, 'BUY', 2, 'NET30', 1, 'QC1'),
    ('MAIN', 2, 'FILMS', {period}, 'CPC', 'CPC{yymm}0002', '{recent-1}', '14:05:00', 'FG-POUCH', 100000, 200, 'C400', 'NET60',
     'SO{yymm}0202', 'Not simulated yet', 3, 'BUY', 2, 'NET30', 1, 'ADMIN');

INSERT INTO INCostPreCalcDtl (SiteID, Sys, LineNo, ItemID, RouID, Desc_, QtyRou)
    SELECT d.SiteID, d.Sys, 1, d.ItemID, r.RouID, r.Description, CAST(r.QtyRou AS INTEGER)
    FROM INCostPreCalc d JOIN MF_Routing r ON r.ItemID = d.ItemID AND r.RouID = 1;

INSERT INTO INCostPreCalcApproval (SiteID, Sys, ApproverNo, ApproverID, GroupNo, Approved)
    SELECT d.SiteID, d.Sys, u.ApproverNo, u.ApproverID, u.GroupNo, 0
    FROM INCostPreCalc d JOIN VQApprovalSetUser u ON u.ApprovalSet = 'QC';
UPDATE INCostPreCalcApproval SET Approved = 1, ApprovedDate = '{recent-5} 09:45:00' WHERE Sys = 1 AND ApproverNo = 1;

-- As Simulate Cost gives them, which tests/precalc/demo_figures.ks checks.
INSERT INTO INCostPreCalcResult (SiteID, Sys, LineNo, Level_, Parent, ParentSeq, Child, Seq, Type_, UnitID,
                                 QtyReq, ScrapFactor, ScrapFixed, ScrapQty, QTReq,
                                 ChildCost, MatCost, MatCost2, LBCost, OVHCost, TotalCost, TotalCost2) VALUES
    ('MAIN', 1, 1, 1, 'FG-SNACK', 0, 'FG-SNACK', 0, 2, 'KG', 4000, 0, 0, 0, 4000,
     0, 0, 0, 1254.5279, 2742.0518, 3996.5797, 3996.5797),
    ('MAIN', 1, 2, 1, 'FG-SNACK', 0, 'RM-PET12', 10, 1, 'KG', 1000, 7, 30, 100, 1100,
     2.42, 2662, 2585, 0, 0, 2662, 2585),
    ('MAIN', 1, 3, 1, 'FG-SNACK', 0, 'RM-INK', 20, 1, 'KG', 320, 10, 15, 47, 367,
     7.1, 2605.7, 2495.6, 0, 0, 2605.7, 2495.6),
    ('MAIN', 1, 4, 1, 'FG-SNACK', 0, 'RM-ADH', 30, 1, 'KG', 120, 5, 0, 6, 126,
     5.55, 699.3, 680.4, 0, 0, 699.3, 680.4),
    ('MAIN', 1, 5, 1, 'FG-SNACK', 0, 'SF-PE50', 40, 2, 'KG', 2760, 3, 0, 82.8, 2842.8,
     0, 0, 0, 301.534, 1079.2144, 1380.7484, 1380.7484),
    ('MAIN', 1, 6, 2, 'SF-PE50', 40, 'RM-LDPE', 10, 1, 'KG', 1933.104, 3, 40, 97.99312, 2031.09712,
     1.5, 3046.6457, 2945.0908, 0, 0, 3046.6457, 2945.0908),
    ('MAIN', 1, 7, 2, 'SF-PE50', 40, 'RM-LLDPE', 20, 1, 'KG', 852.84, 3, 0, 25.5852, 878.4252,
     1.64, 1440.6173, 1405.4803, 0, 0, 1440.6173, 1405.4803),
    ('MAIN', 1, 8, 2, 'SF-PE50', 40, 'RM-SLIP', 30, 1, 'KG', 56.856, 3, 0, 1.70568, 58.56168,
     3.25, 190.3255, 187.3974, 0, 0, 190.3255, 187.3974),
    ('MAIN', 1, 9, 1, 'FG-SNACK', 0, 'PK-CORE', 50, 1, 'PCS', 160, 0, 0, 0, 160,
     0.88, 140.8, 136, 0, 0, 140.8, 136),
    ('MAIN', 1, 10, 1, 'FG-SNACK', 0, 'PK-CARTON', 60, 1, 'PCS', 160, 0, 0, 0, 160,
     1.15, 184, 176, 0, 0, 184, 176);

UPDATE INCostPreCalc
    SET MatCost = 10969.3885, LabCost = 1556.0619, OHCost = 3821.2662, TotalCost = 16346.7166,
        MatCost2 = 10610.9685, LabCost2 = 1556.0619, OHCost2 = 3821.2662, TotalCost2 = 15988.2966,
        OHMCost = 3145.2179, OHWCost = 676.0483, OHMDiscPct = 5, OHMDiscAmt = 157.2609,
        MatNetAmt = 10969.3885, LabNetAmt = 1556.0619, OHMNetAmt = 2987.957, OHWNetAmt = 676.0483, OHNetAmt = 3664.0053,
        NetTotalCost = 16189.4557, NetCostPerUnit = 4.0474, EstPctMargin = 25, EstSPricePerUnit = 5.0593
    WHERE Sys = 1;
