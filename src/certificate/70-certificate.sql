-- What was made for this month's production requests, what was shipped of it, and the certificates so far.

UPDATE INLocation SET LotRequired = 1 WHERE WarehouseID = 'FG';

INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES
    ('MF_ExtraFieldLabel1', 'G', 'G', 'Registration No'),
    ('MF_ExtraFieldTable1', 'G', 'G', 'INItemSpec'),
    ('MF_ExtraFieldColumn1', 'G', 'G', 'RegNo');

-- Three sales orders (52), and two shipments (53) of the first.
INSERT INTO PSTransHdr (SiteID, Sys, PeriodID, TransCode, TrNo, TrDate, CustBillTo, Approved) VALUES
    ('MAIN', 101, {period}, 52, 'SO{yymm}0101', '{recent-14}', 'C100', 1),
    ('MAIN', 102, {period}, 52, 'SO{yymm}0102', '{recent-11}', 'C200', 1),
    ('MAIN', 103, {period}, 52, 'SO{yymm}0103', '{recent-10}', 'C300', 1),
    ('MAIN', 104, {period}, 53, 'SH{yymm}0001', '{recent-4}', 'C100', 1),
    ('MAIN', 105, {period}, 53, 'SH{yymm}0002', '{recent-1}', 'C100', 1);
INSERT INTO PSTransDtl (SiteID, Sys, LineNo, ItemID, QT, UnitID, OrderNo) VALUES
    ('MAIN', 104, 1, 'FG-SNACK', 800, 'KG', 'SO{yymm}0101'),
    ('MAIN', 105, 1, 'FG-SNACK', 600, 'KG', 'SO{yymm}0101');
INSERT INTO MF_PRTransDtl (SiteID, Sys, LineNo, OrderNo) VALUES
    ('MAIN', 1, 1, 'SO{yymm}0101'),
    ('MAIN', 2, 1, 'SO{yymm}0102'),
    ('MAIN', 3, 1, 'SO{yymm}0103');

-- Finished-goods receipts (5), the issues of the two shipments (6), and item conversions (7).
INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TrType, TransCode, TrNo, TrManualRef, TrManualRef2, TrDate,
                        OrderNo, Mf, Approved) VALUES
    ('MAIN', 8, 'FILMS', {period}, 'FGR', 5, 'FGR{yymm}0001', 'Pallets 1 to 2', '', '{recent-7}', 'PO{yymm}0001', 1, 1),
    ('MAIN', 9, 'FILMS', {period}, 'FGR', 5, 'FGR{yymm}0002', 'Pallets 3 to 4', '', '{recent-5}', 'PO{yymm}0001', 1, 1),
    ('MAIN', 10, 'FILMS', {period}, 'FGR', 5, 'FGR{yymm}0003', 'First run', '', '{recent-3}', 'PO{yymm}0002', 1, 1),
    ('MAIN', 11, 'FILMS', {period}, 'FGR', 5, 'FGR{yymm}0004', 'Second run', '', '{recent-1}', 'PO{yymm}0002', 1, 1),
    ('MAIN', 12, 'FILMS', {period}, 'ISS', 6, 'SH{yymm}0001', 'HS order 77120', 'Truck 12', '{recent-4}', '', 0, 1),
    ('MAIN', 13, 'FILMS', {period}, 'ISS', 6, 'SH{yymm}0002', 'HS order 77120', 'Truck 7', '{recent-1}', '', 0, 1),
    ('MAIN', 14, 'FILMS', {period}, 'CNV', 7, 'CNV{yymm}0001', 'Pouch trial', 'Northpier', '{recent-3}', '', 0, 1),
    ('MAIN', 15, 'FILMS', {period}, 'CNV', 7, 'CNV{yymm}0002', 'Rewinding', '', '{recent-2}', '', 0, 1);

INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID) VALUES
    ('MAIN', 8, 1, 5, 'FG-SNACK', 'FG-STOCK', 820, 'KG'),
    ('MAIN', 9, 1, 5, 'FG-SNACK', 'FG-STOCK', 790, 'KG'),
    ('MAIN', 10, 1, 5, 'FG-LID', 'FG-STOCK', 610, 'KG'),
    ('MAIN', 11, 1, 5, 'FG-LID', 'FG-STOCK', 420, 'KG'),
    ('MAIN', 12, 1, 6, 'FG-SNACK', 'FG-STOCK', -800, 'KG'),
    ('MAIN', 13, 1, 6, 'FG-SNACK', 'FG-STOCK', -600, 'KG'),
    ('MAIN', 14, 1, 6, 'FG-SNACK', 'FG-STOCK', -45, 'KG'),
    ('MAIN', 14, 2, 7, 'FG-POUCH', 'FG-STOCK', 5000, 'PCS'),
    ('MAIN', 15, 1, 6, 'FG-LID', 'FG-STOCK', -130, 'KG'),
    ('MAIN', 15, 2, 7, 'FG-LID', 'FG-STOCK', 110, 'KG'),
    ('MAIN', 15, 3, 7, 'SF-PE50', 'WIP-CONV', 18, 'KG');
UPDATE INTransDtl SET Description = (SELECT i.Description FROM INItem i WHERE i.ItemID = INTransDtl.ItemID)
    WHERE coalesce(Description, '') = '';

INSERT INTO INTransLot (SiteID, Sys, LineNo, LotID, QT, UnitID, ManualRef, Remarks) VALUES
    ('MAIN', 8, 1, 'SN-101', 820, 'KG', '', ''),
    ('MAIN', 9, 1, 'SN-102', 400, 'KG', '', ''),
    ('MAIN', 9, 1, 'SN-103', 390, 'KG', '', ''),
    ('MAIN', 10, 1, 'LD-201', 610, 'KG', '', ''),
    ('MAIN', 11, 1, 'LD-202', 420, 'KG', '', ''),
    ('MAIN', 14, 2, 'PC-301', 3000, 'PCS', 'Boxes 1 to 6', 'Sealed at 165 °C'),
    ('MAIN', 14, 2, 'PC-302', 2000, 'PCS', 'Boxes 7 to 10', 'Sealed at 175 °C'),
    ('MAIN', 15, 2, 'LD-201R', 110, 'KG', 'Rolls 1 to 4', 'Rewound on 152 mm cores');

-- The machines and shifts that made the first three receipts.
INSERT INTO MF_MCHTransHdr (SiteID, Sys, TrDate, McID, Shift) VALUES
    ('MAIN', 101, '{recent-7}', 'SLIT-1', 'EARLY'),
    ('MAIN', 102, '{recent-5}', 'SLIT-2', 'LATE'),
    ('MAIN', 103, '{recent-3}', 'SLIT-1', 'EARLY');
INSERT INTO MF_MCHTransDtl (SiteID, Sys, LineNo, TrNoRcp) VALUES
    ('MAIN', 101, 1, 'FGR{yymm}0001'),
    ('MAIN', 102, 1, 'FGR{yymm}0002'),
    ('MAIN', 103, 1, 'FGR{yymm}0003');

-- One certificate from each kind of source (UseOrder): the first is approved and printed, the second waits for the
-- quality manager, the third is being filled in, and the fourth has no results yet.
INSERT INTO INItemCaHdr (CaNo, TrNo, Date_, UseOrder, RequestNo, OrderNo, INNo, INLineNo, INLotID, ItemID, Approved,
                         Printed, Void_, Str1, Str2, Str3, Remark) VALUES
    (1, 'COA{yymm}0001', '{recent-5}', 0, 'PR{yymm}0001', '', '', 0, '', 'FG-SNACK', 1, 1, 0,
     '150 °C', '3 bar', '0.5 s', 'Suitable for direct contact with dry and fatty foods.'),
    (2, 'COA{yymm}0002', '{recent-3}', 1, '', 'PO{yymm}0002', '', 0, '', 'FG-LID', 0, 0, 0,
     '175 °C', '4 bar', '1.0 s', 'Seal tested against the customer''s PP cup.'),
    (3, 'COA{yymm}0003', '{recent-2}', 2, '', '', 'CNV{yymm}0001', 2, 'PC-301', 'FG-POUCH', 0, 0, 0, '', '', '', ''),
    (4, 'COA{yymm}0004', '{recent-1}', 3, '', '', 'FGR{yymm}0003', 1, '', 'FG-LID', 0, 0, 0, '', '', '', '');

UPDATE INItemCaHdr
SET TrType = 'COA', PeriodID = {period}, Created_by = 'QC1', Changed_by = 'QC1', Desc_ = i.Description,
    Unit = i.Inventory_Unit, CategoryID = i.CategoryID, Type_ = s.Type_, TplID = s.TplID, CustID = s.CustID,
    Comp = s.Comp, FormulaRND = s.FormulaRND
FROM INItem i JOIN INItemSpec s ON s.ItemID = i.ItemID
WHERE i.ItemID = INItemCaHdr.ItemID;

INSERT INTO INItemCaDtl (CaNo, Seq, No_, Label1, Label2, Unit, InspectionStd, Changed_by)
    SELECT c.CaNo, t.Seq, t.No_, t.Label1, t.Label2, t.Unit, t.InspectionStd, 'QC1'
    FROM INItemCaHdr c JOIN INItemSpecDtl t ON t.ItemID = c.ItemID AND t.UseAnalyzed = 1;

-- Certificate, line, result.
UPDATE INItemCaDtl SET Result_ = found.column3
FROM (VALUES (1, 1, 'Conforms'), (1, 3, '62.4'), (1, 4, '340.2'), (1, 6, '41'), (1, 7, '33.5'), (1, 8, '0.22'),
             (1, 9, '2.8'),
             (2, 1, 'Conforms'), (2, 3, '70.8'), (2, 4, '420.0'), (2, 6, '38'), (2, 7, '11.2'), (2, 8, '0.19'),
             (2, 9, 'Not detected'),
             (3, 1, 'Conforms'), (3, 3, '130.5'), (3, 4, '209.8')) AS found
WHERE CaNo = found.column1 AND Seq = found.column2;

INSERT INTO INItemCaHdrApproval (CaNo, ApproverNo, ApproverID, GroupNo, Approved)
    SELECT c.CaNo, u.ApproverNo, u.ApproverID, u.GroupNo, 0
    FROM INItemCaHdr c JOIN VQApprovalSetUser u ON u.ApprovalSet = 'QC';
UPDATE INItemCaHdrApproval SET Approved = 1, ApprovedDate = '{recent-5} 16:10:00' WHERE CaNo = 1;
UPDATE INItemCaHdrApproval SET Approved = 1, ApprovedDate = '{recent-2} 09:40:00' WHERE CaNo = 2 AND ApproverNo = 1;
