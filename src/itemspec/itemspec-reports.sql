-- The reports of item specifications. What a plant has changed in these rows stays.

INSERT INTO VQ_PrintButtonReportFile (ReportID, ReportFile, Label) VALUES
    ('8001301', 'item_specification.html', 'Print'),
    ('8001501', 'item_specification_sheet.html', 'Print')
ON CONFLICT DO NOTHING;

INSERT INTO VQ_PrintButtonParameter (ReportID, ParamName, ParamType, ParamSource, ParamValue) VALUES
    ('8001301', 'ItemID', 'String', 'E', 'INISP:ItemID'),
    ('8001301', 'Site', 'String', 'S', 'CurrentSite'),
    ('8001301', 'Entity', 'String', 'S', 'CurrentEntity'),
    ('8001301', 'Today', 'Date', 'S', 'Today'),
    ('8001501', 'ItemID', 'String', 'E', 'INISP:ItemID'),
    ('8001501', 'Site', 'String', 'S', 'CurrentSite'),
    ('8001501', 'Entity', 'String', 'S', 'CurrentEntity'),
    ('8001501', 'Today', 'Date', 'S', 'Today')
ON CONFLICT DO NOTHING;
