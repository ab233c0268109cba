-- Who worked when: the employees, the machine shift log of this month, and the manpower of the plant's calendar.

INSERT INTO VQEmployee (EmployeeID, EmpName, Block_) VALUES
    ('E101', 'Marek Novak', 0),
    ('E102', 'Grace Okafor', 0),
    ('E103', 'Luis Herrera', 0),
    ('E104', 'Hannah Weiss', 0),
    ('E105', 'Samir Haddad', 0),
    ('E106', 'Mei Tanaka', 0),
    ('E107', 'Owen Pryce', 0),
    ('E090', 'Walter Finch', 1);

-- No machine has the same shift twice, since early in a month these days are all the same one.
INSERT INTO MF_Shift (Sys, DateID, McID, TimeID, CostID) VALUES
    (1, '{recent-3}', 'EXT-2', 'EARLY', 'LB-EXT'),
    (2, '{recent-3}', 'EXT-2', 'LATE', 'LB-EXT'),
    (3, '{recent-2}', 'PRINT-1', 'EARLY', 'LB-PRINT'),
    (4, '{recent-2}', 'LAM-1', 'LATE', 'LB-CONV'),
    (5, '{recent-1}', 'SLIT-1', 'EARLY', 'LB-CONV'),
    (6, '{recent-1}', 'EXT-1', 'NIGHT', 'LB-EXT'),
    (7, '{today}', 'EXT-1', 'EARLY', 'LB-EXT'),
    (8, '{today}', 'POUCH-1', 'DAY', 'LB-POUCH');

INSERT INTO MF_ShiftDtl (Sys, seq, EmployeeID, Remark) VALUES
    (1, 1, 'E101', 'Shift leader'),
    (2, 1, 'E103', ''),
    (3, 1, 'E104', 'Changed cylinders twice'),
    (3, 2, 'E105', ''),
    (4, 1, 'E106', ''),
    (5, 1, 'E105', ''),
    (6, 1, 'E103', ''),
    (7, 1, 'E101', 'Shift leader'),
    (7, 2, 'E102', 'In training'),
    (8, 1, 'E107', '');

-- Machine usage has been booked on the first entry.
INSERT INTO MF_MCHTransHdr (SiteID, Sys, TrDate, McID, Shift, Labor)
    SELECT 'MAIN', 901, DateID, McID, TimeID, CostID FROM MF_Shift WHERE Sys = 1;

INSERT INTO MF_CalendarDtlActQty (CalID, SiteID, DateID, Seq, LineNo, WCID, Qty_)
    SELECT CalID, SiteID, DateID, Seq, 1, 'EXT', 2 FROM MF_CalendarDtl
    WHERE TimeID IN ('EARLY', 'LATE', 'NIGHT') AND DateID <= '{today}';

INSERT INTO MF_CalendarDtlActQty (CalID, SiteID, DateID, Seq, LineNo, WCID, Qty_)
    SELECT CalID, SiteID, DateID, Seq, 2, 'PRINT', 3 FROM MF_CalendarDtl
    WHERE TimeID IN ('EARLY', 'LATE') AND DateID <= '{today}';
