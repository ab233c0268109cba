-- The certificate of analysis; the second row only names the button that prints it again.
-- What a plant has changed in these rows stays.

INSERT INTO VQ_PrintButtonReportFile (ReportID, ReportFile, Label) VALUES
    ('8001201', 'certificate.html', 'Print'),
    ('8001201R', 'certificate.html', 'Reprint')
ON CONFLICT DO NOTHING;

INSERT INTO VQ_PrintButtonParameter (ReportID, ParamName, ParamType, ParamSource, ParamValue) VALUES
    ('8001201', 'CaNo', 'Number', 'E', 'INICAH:CaNo'),
    ('8001201', 'Site', 'String', 'S', 'CurrentSite'),
    ('8001201', 'Entity', 'String', 'S', 'CurrentEntity'),
    ('8001201', 'TrType', 'String', 'E', 'INICAH:TrType'),
    ('8001201', 'Today', 'Date', 'S', 'Today')
ON CONFLICT DO NOTHING;
