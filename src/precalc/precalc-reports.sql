-- The report of a cost pre-calculation. What a plant has changed in these rows stays.

INSERT INTO VQ_PrintButtonReportFile (ReportID, ReportFile, Label) VALUES
    ('8001401', 'cost_precalculation.html', 'Print')
ON CONFLICT DO NOTHING;

INSERT INTO VQ_PrintButtonParameter (ReportID, ParamName, ParamType, ParamSource, ParamValue) VALUES
    ('8001401', 'Site', 'String', 'E', 'INPC:SiteID'),
    ('8001401', 'Sys', 'Number', 'E', 'INPC:Sys'),
    ('8001401', 'Entity', 'String', 'E', 'INPC:EntityID'),
    ('8001401', 'Today', 'Date', 'S', 'Today')
ON CONFLICT DO NOTHING;
