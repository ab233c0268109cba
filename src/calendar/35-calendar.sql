-- Shift types, three weeks of the working calendars, and the planning scenarios.

INSERT INTO MF_Time (TimeID, Description, Work) VALUES
    ('EARLY', 'Early shift', 1),
    ('LATE', 'Late shift', 1),
    ('NIGHT', 'Night shift', 1),
    ('DAY', 'Day work', 1),
    ('MAINT', 'Planned maintenance', 0),
    ('HOLIDAY', 'Public holiday', 0);

INSERT INTO MF_Calendar (CalID, Description) VALUES
    ('PLANT', 'Film plant, three shifts'),
    ('WEST', 'Pouch plant, day work');

INSERT INTO VQConfig (Name, Kind, Scope, Value) VALUES ('MF_CalID', 'G', 'G', 'PLANT');

-- The early shifts give the working days, from which the other lines are made.
INSERT INTO MF_CalendarDtl (CalID, DateID, WeekID, Seq) VALUES
    ('PLANT', '{monday-7}', '{week-7}', 1),
    ('PLANT', '{monday-6}', '{week-6}', 1),
    ('PLANT', '{monday-5}', '{week-5}', 1),
    ('PLANT', '{monday-4}', '{week-4}', 1),
    ('PLANT', '{monday-3}', '{week-3}', 1),
    ('PLANT', '{monday}', '{week}', 1),
    ('PLANT', '{monday+1}', '{week+1}', 1),
    ('PLANT', '{monday+2}', '{week+2}', 1),
    ('PLANT', '{monday+3}', '{week+3}', 1),
    ('PLANT', '{monday+4}', '{week+4}', 1),
    ('PLANT', '{monday+7}', '{week+7}', 1),
    ('PLANT', '{monday+8}', '{week+8}', 1),
    ('PLANT', '{monday+9}', '{week+9}', 1),
    ('PLANT', '{monday+10}', '{week+10}', 1),
    ('PLANT', '{monday+11}', '{week+11}', 1);

UPDATE MF_CalendarDtl SET TimeID = 'EARLY', Start_ = '06:00:00', End_ = '14:00:00', Hour_ = 8;

INSERT INTO MF_CalendarDtl (CalID, DateID, WeekID, Seq, TimeID, Start_, End_, Hour_)
    SELECT CalID, DateID, WeekID, 2, 'LATE', '14:00:00', '22:00:00', 8 FROM MF_CalendarDtl WHERE Seq = 1;

INSERT INTO MF_CalendarDtl (CalID, DateID, WeekID, Seq, TimeID, Start_, End_, Hour_)
    SELECT CalID, DateID, WeekID, 3, 'NIGHT', '22:00:00', '06:00:00', 8 FROM MF_CalendarDtl WHERE Seq = 1;

INSERT INTO MF_CalendarDtl (CalID, DateID, WeekID, Seq, TimeID, Start_, End_, Hour_)
    SELECT 'WEST', DateID, WeekID, 1, 'DAY', '07:30:00', '16:00:00', 8.5 FROM MF_CalendarDtl WHERE Seq = 1;

INSERT INTO MF_CalendarDtl (CalID, DateID, WeekID, Seq, TimeID, Start_, End_, Hour_) VALUES
    ('PLANT', '{monday+5}', '{week+5}', 1, 'MAINT', '08:00:00', '12:00:00', 4);

UPDATE MF_CalendarDtl SET SiteID = CASE CalID WHEN 'WEST' THEN 'WEST' ELSE 'MAIN' END,
                          YearID = CAST(substr(CAST(DateID AS TEXT), 1, 4) AS INTEGER);

INSERT INTO MF_Scenario (SceID, Description, Start_, End_, Status, SiteID) VALUES
    ('BUD{year-1}', 'Budget {year-1}', '{year-1}-01-01', '{year-1}-12-31', 1, 'MAIN'),
    ('BUD{year}', 'Budget {year}', '{year}-01-01', '{year}-12-31', 0, 'MAIN'),
    ('ROLLING', 'Rolling plan for the next six months', '{monday}', '{monday+181}', 0, 'MAIN');

INSERT INTO MF_ScenarioPlanPeriod (SceID, Seq, LDays, PerNo) VALUES
    ('BUD{year-1}', 1, 28, 13),
    ('BUD{year}', 1, 7, 12),
    ('BUD{year}', 2, 28, 10),
    ('ROLLING', 1, 1, 14),
    ('ROLLING', 2, 7, 8),
    ('ROLLING', 3, 28, 4);
