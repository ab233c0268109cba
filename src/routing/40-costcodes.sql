-- The plant's hourly rates. Type_: 1 labor, 2 machine, 3 work center, 4 activity.

INSERT INTO MF_CostCode (CostID, Description, Type_, CostAccount, SiteID, EntityID) VALUES
    ('LB-EXT', 'Extrusion operator', 1, '1320', 'MAIN', 'FILMS'),
    ('LB-PRINT', 'Press operator', 1, '1321', 'MAIN', 'FILMS'),
    ('LB-CONV', 'Converting operator', 1, '1321', 'MAIN', 'FILMS'),
    ('LB-POUCH', 'Pouch line operator', 1, '1325', 'WEST', 'POUCH'),
    ('MC-EXT', 'Blown-film line, running', 2, '1320', 'MAIN', 'FILMS'),
    ('MC-PRINT', 'Gravure press, running', 2, '1321', 'MAIN', 'FILMS'),
    ('MC-LAM', 'Laminator, running', 2, '1321', 'MAIN', 'FILMS'),
    ('MC-SLIT', 'Slitter, running', 2, '1321', 'MAIN', 'FILMS'),
    ('MC-POUCH', 'Pouch machine, running', 2, '1325', 'WEST', 'POUCH'),
    ('SU-EXT', 'Blown-film line, set-up and purge', 2, '1320', 'MAIN', 'FILMS'),
    ('SU-PRINT', 'Gravure press, make-ready', 2, '1321', 'MAIN', 'FILMS'),
    ('SU-CONV', 'Converting machines, set-up', 2, '1321', 'MAIN', 'FILMS'),
    ('WC-EXT', 'Extrusion overhead', 3, '1320', 'MAIN', 'FILMS'),
    ('WC-CONV', 'Printing and converting overhead', 3, '1321', 'MAIN', 'FILMS'),
    ('WC-POUCH', 'Pouch making overhead', 3, '1325', 'WEST', 'POUCH'),
    ('AC-CLEAN', 'Cleaning between jobs', 4, '1321', 'MAIN', 'FILMS');

-- Last year's rates, and those of this year and the next.
WITH rates (CostID, Earlier, Present) AS (VALUES
    ('LB-EXT', 26.50, 28.00),
    ('LB-PRINT', 29.00, 30.00),
    ('LB-CONV', 23.00, 24.00),
    ('LB-POUCH', 21.00, 22.00),
    ('MC-EXT', 80.00, 85.00),
    ('MC-PRINT', 115.00, 120.00),
    ('MC-LAM', 58.00, 60.00),
    ('MC-SLIT', 30.00, 32.00),
    ('MC-POUCH', 42.00, 45.00),
    ('SU-EXT', 52.00, 55.00),
    ('SU-PRINT', 72.00, 75.00),
    ('SU-CONV', 28.00, 30.00),
    ('WC-EXT', 17.00, 18.00),
    ('WC-CONV', 14.00, 15.00),
    ('WC-POUCH', 11.50, 12.00))
INSERT INTO MF_CostCodeDtl (CostID, VersionNo, Rate)
    SELECT CostID, 1, Earlier FROM rates UNION ALL SELECT CostID, 2, Present FROM rates;

UPDATE MF_CostCodeDtl SET StartDate = '{year-1}-01-01', EndDate = '{year-1}-12-31' WHERE VersionNo = 1;
UPDATE MF_CostCodeDtl SET StartDate = '{year}-01-01', EndDate = '{year+1}-12-31' WHERE VersionNo = 2;

-- Labor goes to 5110, machines to 5120 and 5140 (energy), overhead to 5130.
INSERT INTO MF_CostCodeAct (CostID, ActualCOAID)
    SELECT c.CostID, a.COAID FROM MF_CostCode c CROSS JOIN GLCOA a
    WHERE (c.Type_ = 1 AND a.Code = '5110') OR (c.Type_ = 2 AND a.Code IN ('5120', '5140'))
       OR (c.Type_ = 3 AND a.Code = '5130');

-- Action: 1 insert, 2 change.
INSERT INTO MF_CostCodeTrail (Sys, CostID, Description, DateTime_DATE, DateTime_TIME, UserID, Action)
    SELECT row_number() OVER (ORDER BY CostID), CostID, Description, '{year-1}-01-02', '09:15:00', 'ADMIN', 1
    FROM MF_CostCode;

INSERT INTO MF_CostCodeTrail (Sys, CostID, Description, DateTime_DATE, DateTime_TIME, UserID, Action)
    SELECT max(Sys) + 1, 'LB-EXT', 'Extrusion operator', '{today-40}', '14:30:00', 'ADMIN', 2 FROM MF_CostCodeTrail;
