-- The reports of inspection sheets. What a plant has changed in these rows stays.

INSERT INTO VQ_PrintButtonReportFile (ReportID, ReportFile, Label) VALUES
    ('8001204', 'inspection_sheet.html', 'Print'),
    ('8001205', 'inspection_accepted.html', 'Accepted'),
    ('8001206', 'inspection_rejected.html', 'Rejected')
ON CONFLICT DO NOTHING;

INSERT INTO VQ_PrintButtonParameter (ReportID, ParamName, ParamType, ParamSource, ParamValue)
    SELECT r.ReportID, p.column1, p.column2, p.column3, p.column4
    FROM VQ_PrintButtonReportFile r
    CROSS JOIN (VALUES ('LaNo', 'String', 'E', 'INIIS:LaNo'),
                       ('Site', 'String', 'S', 'CurrentSite'),
                       ('Entity', 'String', 'S', 'CurrentEntity'),
                       ('TrType', 'String', 'E', 'INIIS:TrType'),
                       ('Today', 'Date', 'S', 'Today')) AS p
    WHERE r.ReportID IN ('8001204', '8001205', '8001206')
ON CONFLICT DO NOTHING;
