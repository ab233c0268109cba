-- This month's deliveries, some inspected and some still waiting, and the production that they are for.

INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TrType, TransCode, TrNo, TrManualRef, TrDate, ArrivalDate,
                        SuppID, Approved) VALUES
    ('MAIN', 1, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0001', 'DN 88412', '{recent-12}', '{recent-13}', 'S100', 1),
    ('MAIN', 2, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0002', 'CF-20931', '{recent-8}', '{recent-8}', 'S200', 1),
    ('MAIN', 3, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0003', 'TI 5507', '{recent-4}', '{recent-5}', 'S300', 1),
    ('MAIN', 4, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0004', 'LS 240117', '{recent-2}', '{recent-2}', 'S400', 1),
    ('MAIN', 5, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0005', 'DN 88590', '{recent-1}', '{recent-1}', 'S100', 1),
    ('MAIN', 6, 'FILMS', {period}, 'GR', 1, 'GR{yymm}0006', 'CF-21004', '{today}', '{today}', 'S200', 0);

INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID, Remarks) VALUES
    ('MAIN', 1, 1, 1, 'RM-LDPE', 'RM-QA', 200, 'BAG', 'Five pallets'),
    ('MAIN', 2, 1, 1, 'RM-PET12', 'RM-QA', 480, 'KG', 'Four rolls'),
    ('MAIN', 2, 2, 1, 'RM-BOPP20', 'RM-QA', 360, 'KG', 'Three rolls'),
    ('MAIN', 3, 1, 1, 'RM-INK', 'RM-QA', 120, 'KG', 'Six drums'),
    ('MAIN', 3, 2, 1, 'RM-ADH', 'RM-QA', 50, 'KG', ''),
    ('MAIN', 4, 1, 1, 'RM-EVOH', 'RM-QA', 100, 'KG', 'Keep dry'),
    ('MAIN', 5, 1, 1, 'RM-LLDPE', 'RM-QA', 80, 'BAG', 'Two pallets'),
    ('MAIN', 5, 2, 1, 'RM-SLIP', 'RM-QA', 150, 'KG', ''),
    ('MAIN', 5, 3, 1, 'PK-CARTON', 'RM-STOCK', 600, 'PCS', 'Needs no inspection'),
    ('MAIN', 6, 1, 1, 'RM-PET12', 'RM-QA', 240, 'KG', 'Weight to be confirmed');

-- One sheet is approved, one waits for the quality manager, one was voided, and one is being filled in.
INSERT INTO INItemInspectSheet (LaNo, Date_, OrderNo, OrderLineNo, QtySmpl, QtyAccepted, QtyRejected, Approved, Printed,
                                Void_, Remark1, Remark2, Remark3) VALUES
    ('QC{yymm}0001', '{recent-11}', 'GR{yymm}0001', 1, 5, 196, 4, 1, 1, 0,
     'Released to extrusion', 'Torn bags, resin wet', 'The carrier has signed for the damage.'),
    ('QC{yymm}0002', '{recent-7}', 'GR{yymm}0002', 1, 5, 480, 0, 0, 0, 0, '', '', ''),
    ('QC{yymm}0003', '{recent-7}', 'GR{yymm}0002', 2, 5, 360, 0, 0, 0, 1, '', '', 'Samples taken from the wrong rolls.'),
    ('QC{yymm}0004', '{recent-3}', 'GR{yymm}0003', 1, 3, 120, 0, 0, 0, 0, '', '', 'Solids are still in the oven.');

UPDATE INItemInspectSheet
SET TrType = 'QC', PeriodID = h.PeriodID, Created_by = 'QC1', Changed_by = 'QC1',
    InspectionDate = INItemInspectSheet.Date_, SuppID = h.SuppID, ReceiptDate = h.TrDate, ArrivalDate = h.ArrivalDate,
    ItemID = l.ItemID, Qty = l.QT, UnitID = l.UnitID, Type_ = s.Type_, TplID = s.TplID, Size_ = s.Size_
FROM INTransHdr h
JOIN INTransDtl l ON l.SiteID = h.SiteID AND l.Sys = h.Sys
JOIN INItemSpec s ON s.ItemID = l.ItemID
WHERE h.TrNo = INItemInspectSheet.OrderNo AND l.LineNo = INItemInspectSheet.OrderLineNo;

INSERT INTO INItemInspectSheetDtl (LaNo, Seq, No_, Label1, Label2, InspectionStd, Changed_by)
    SELECT s.LaNo, t.Seq, t.No_, t.Label1, t.Label2, t.InspectionStd, 'QC1'
    FROM INItemInspectSheet s JOIN INItemSpecDtl t ON t.ItemID = s.ItemID AND t.UseIS = 1;

-- Sheet, line, five samples.
UPDATE INItemInspectSheetDtl
SET Sample1 = found.column3, Sample2 = found.column4, Sample3 = found.column5, Sample4 = found.column6,
    Sample5 = found.column7
FROM (VALUES ('QC{yymm}0001', 1, 'OK', 'OK', 'Torn', 'OK', 'OK'),
             ('QC{yymm}0001', 3, '2.02', '1.98', '2.05', '2.01', '1.97'),
             ('QC{yymm}0001', 4, '0.921', '0.920', '0.921', '0.922', '0.921'),
             ('QC{yymm}0001', 5, '0.02', '0.01', '0.19', '0.02', '0.02'),
             ('QC{yymm}0001', 6, '0', '1', '2', '0', '0'),
             ('QC{yymm}0002', 1, 'OK', 'OK', 'OK', 'OK', 'OK'),
             ('QC{yymm}0002', 3, '12.1', '11.9', '12.0', '12.2', '12.0'),
             ('QC{yymm}0002', 4, '1051', '1051', '1052', '1051', '1050'),
             ('QC{yymm}0002', 5, '52', '52', '50', '54', '52'),
             ('QC{yymm}0004', 1, '10', '10', '11', '', ''),
             ('QC{yymm}0004', 2, '21', '20', '22', '', '')) AS found
WHERE LaNo = found.column1 AND Seq = found.column2;

INSERT INTO INItemInspectSheetApproval (LaNo, ApproverNo, ApproverID, GroupNo, Approved)
    SELECT s.LaNo, u.ApproverNo, u.ApproverID, u.GroupNo, 0
    FROM INItemInspectSheet s JOIN VQApprovalSetUser u ON u.ApprovalSet = 'QC';
UPDATE INItemInspectSheetApproval SET Approved = 1, ApprovedDate = '{recent-10} 10:20:00' WHERE LaNo = 'QC{yymm}0001';
UPDATE INItemInspectSheetApproval SET Approved = 1, ApprovedDate = '{recent-6} 15:05:00'
    WHERE LaNo = 'QC{yymm}0002' AND ApproverNo = 1;

-- The transfer that the first sheet's approval made.
INSERT INTO INTransHdr (SiteID, Sys, EntityID, PeriodID, TrType, TransCode, TrNo, TrManualRef, TrDate, POS_StationID,
                        Approved) VALUES
    ('MAIN', 7, 'FILMS', {period}, 'LT', 20, 'LT00000007', 'QC{yymm}0001', '{recent-11}', '9', 1);
INSERT INTO INTransDtl (SiteID, Sys, LineNo, Transcode, ItemID, LocationID, QT, UnitID) VALUES
    ('MAIN', 7, 1, 20, 'RM-LDPE', 'RM-QA', -196, 'BAG'),
    ('MAIN', 7, 2, 20, 'RM-LDPE', 'RM-STOCK', 196, 'BAG');

UPDATE INTransDtl SET Description = (SELECT i.Description FROM INItem i WHERE i.ItemID = INTransDtl.ItemID);

-- Production requests, and the orders made from them. Status: 2 planned, 3 released, 4 started, 5 closed.

INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_UseBaseComp1', 'G', 'G', '1');

INSERT INTO MF_PRTransHdr (SiteID, Sys, PeriodID, TrNoSeq, TrManualRef, TrDate, ItemID, QT, UnitID, BaseComp1,
                           BaseComp2, Approved) VALUES
    ('MAIN', 1, {period}, 'PR{yymm}0001', 'Hilltop, week order', '{recent-14}', 'FG-SNACK', 2400, 'KG', 'RM-PET12',
     'SF-PE50', 1),
    ('MAIN', 2, {period}, 'PR{yymm}0002', 'Meadow, call-off', '{recent-10}', 'FG-LID', 1200, 'KG', 'RM-EVOH', 'RM-LDPE', 1),
    ('MAIN', 3, {period}, 'PR{yymm}0003', 'Stone Oven', '{recent-9}', 'FG-BREAD', 60000, 'M', 'RM-LDPE', '', 1),
    ('MAIN', 4, {period}, 'PR{yymm}0004', 'Northpier, trial', '{recent-2}', 'FG-POUCH', 20000, 'PCS', 'RM-PET12', '', 0);

INSERT INTO MF_OrderHdr (SiteID, Sys, PeriodID, EntityID, TrType, TrNo, TrManualRef, TrManualRef2, TrDate, ItemID,
                         UnitID, Qty_ordered, BaseComp1, BaseComp2, Approved, Void_, Status)
    SELECT r.SiteID, r.Sys, r.PeriodID, 'FILMS', 'PO', 'PO' || substr(r.TrNoSeq, 3), r.TrManualRef, r.TrNoSeq, r.TrDate,
           r.ItemID, r.UnitID, r.QT, r.BaseComp1, r.BaseComp2, 1, 0, CASE WHEN r.Sys = 3 THEN 3 ELSE 4 END
    FROM MF_PRTransHdr r WHERE r.Approved = 1;

INSERT INTO MF_OrderHdr (SiteID, Sys, PeriodID, EntityID, TrType, TrNo, TrManualRef, TrDate, ItemID, UnitID,
                         Qty_ordered, BaseComp1, BaseComp2, Approved, Void_, Status) VALUES
    ('MAIN', 4, {period}, 'FILMS', 'PO', 'PO{yymm}0004', 'For stock', '{recent-13}', 'SF-PE50', 'KG', 3000, 'RM-LDPE',
     'RM-LLDPE', 1, 0, 5),
    ('MAIN', 5, {period}, 'FILMS', 'PO', 'PO{yymm}0005', 'For stock', '{today}', 'SF-PE50', 'KG', 3000, 'RM-LDPE',
     'RM-LLDPE', 1, 0, 2);

-- The work centers of each order. None names SLIT, so that one work center is still open to every change.
INSERT INTO MF_OrderDtl (SiteID, Sys, LineNo, WCID) VALUES
    ('MAIN', 1, 1, 'PRINT'), ('MAIN', 1, 2, 'LAM'),
    ('MAIN', 2, 1, 'EXT'),
    ('MAIN', 3, 1, 'EXT'), ('MAIN', 3, 2, 'PRINT'),
    ('MAIN', 4, 1, 'EXT'),
    ('MAIN', 5, 1, 'EXT');
