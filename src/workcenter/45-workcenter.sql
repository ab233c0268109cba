-- Where the film is made, on what, and with which tools. Capacities are in hours.

INSERT INTO MF_WorkCenter (WCID, Description, SiteID, EntityID, CalID, LocationID, WIP_Acc, CapDay, CapWeek,
                           LbRateID, WCRateID, TrType, Remarks) VALUES
    ('EXT', 'Blown-film extrusion', 'MAIN', 'FILMS', 'PLANT', 'WIP-EXT', 2, 24, 120, 'LB-EXT', 'WC-EXT', 'PO',
     'Runs through the night; purge before clear films.'),
    ('PRINT', 'Gravure printing', 'MAIN', 'FILMS', 'PLANT', 'WIP-CONV', 3, 16, 80, 'LB-PRINT', 'WC-CONV', 'PO', ''),
    ('LAM', 'Laminating', 'MAIN', 'FILMS', 'PLANT', 'WIP-CONV', 3, 16, 80, 'LB-CONV', 'WC-CONV', 'PO',
     'Laminates cure for 48 hours before slitting.'),
    ('SLIT', 'Slitting and rewinding', 'MAIN', 'FILMS', 'PLANT', 'WIP-CONV', 3, 16, 80, 'LB-CONV', 'WC-CONV', 'PO', ''),
    ('POUCH', 'Pouch making', 'WEST', 'POUCH', 'PLANT', 'W-WIP', 4, 8, 40, 'LB-POUCH', 'WC-POUCH', 'POW', '');

INSERT INTO MF_Machine (McID, Description, WCID, CapDay, CapWeek, SetupRateID, McRateID, MchGroupID, Blocked_,
                        Remarks) VALUES
    ('EXT-1', 'Three-layer blown-film line', 'EXT', 24, 120, 'SU-EXT', 'MC-EXT', 'BLOWN', 0, ''),
    ('EXT-2', 'Five-layer barrier line', 'EXT', 22, 110, 'SU-EXT', 'MC-EXT', 'BLOWN', 0, 'The only line for EVOH.'),
    ('PRINT-1', 'Eight-color gravure press', 'PRINT', 16, 80, 'SU-PRINT', 'MC-PRINT', 'GRAVURE', 0, ''),
    ('LAM-1', 'Solventless laminator', 'LAM', 16, 80, 'SU-CONV', 'MC-LAM', 'LAM', 0, ''),
    ('SLIT-1', 'Duplex slitter', 'SLIT', 16, 80, 'SU-CONV', 'MC-SLIT', 'SLIT', 0, ''),
    ('SLIT-2', 'Turret slitter', 'SLIT', 16, 80, 'SU-CONV', 'MC-SLIT', 'SLIT', 0, ''),
    ('SLIT-3', 'Doctor rewinder', 'SLIT', 8, 40, 'SU-CONV', 'MC-SLIT', '', 1, 'Waiting for a new brake.'),
    ('POUCH-1', 'Stand-up pouch machine', 'POUCH', 8, 40, 'SU-CONV', 'MC-POUCH', 'POUCH', 0, '');

INSERT INTO MF_MchSubstitute (McID, No, McSubID, WCID, Description, Equivalence) VALUES
    ('EXT-1', 1, 'EXT-2', 'EXT', 'Five-layer barrier line', 85),
    ('SLIT-1', 1, 'SLIT-2', 'SLIT', 'Turret slitter', 120),
    ('SLIT-1', 2, 'SLIT-3', 'SLIT', 'Doctor rewinder', 40),
    ('SLIT-2', 1, 'SLIT-1', 'SLIT', 'Duplex slitter', 80);

-- Type_: 2 hours used, 4 quantity produced. Method: 1 the least remaining life first, 2 the most.
INSERT INTO MF_Tool (ToolID, Description, Type_, Method, UseWH, WhLocationID, UnitSetID, LifeUnit) VALUES
    ('TL-DIE', 'Blown-film die, 250 mm', 2, 2, 0, 'WIP-EXT', 'TIME', 'HR'),
    ('TL-CYL', 'Gravure cylinder, snack design', 4, 1, 1, 'TOOL', 'WEB', 'KM'),
    ('TL-KNIFE', 'Circular slitting knife', 4, 1, 0, 'TOOLS', 'WEB', 'KM');

-- Each copy of a tool is a lot of its item. The last cylinder and the last two knives are not registered yet.
INSERT INTO INLot (ItemID, LotID, LocationID) VALUES
    ('TL-DIE', 'DIE-01', 'WIP-EXT'),
    ('TL-DIE', 'DIE-02', 'TOOLS'),
    ('TL-CYL', 'CYL-4410-C', 'TOOLS'),
    ('TL-CYL', 'CYL-4410-M', 'TOOLS'),
    ('TL-CYL', 'CYL-4410-Y', 'TOOLS'),
    ('TL-CYL', 'CYL-4410-K', 'TOOLS'),
    ('TL-KNIFE', 'KN-101', 'WIP-CONV'),
    ('TL-KNIFE', 'KN-102', 'WIP-CONV'),
    ('TL-KNIFE', 'KN-103', 'TOOLS'),
    ('TL-KNIFE', 'KN-104', 'TOOLS'),
    ('TL-KNIFE', 'KN-105', 'TOOLS');

INSERT INTO MF_ToolDtl (ToolID, ToolNo, Life, Remain, Refurb, MaxRefurb, RefurbNo, Status, Warnpct, WarnLife) VALUES
    ('TL-DIE', 'DIE-01', 8000, 3120, 500, 6, 2, 0, 10, 800),
    ('TL-DIE', 'DIE-02', 8000, 7650, 500, 6, 0, 0, 10, 800),
    ('TL-CYL', 'CYL-4410-C', 1500, 640, 100, 3, 1, 0, 20, 300),
    ('TL-CYL', 'CYL-4410-M', 1500, 640, 100, 3, 1, 0, 20, 300),
    ('TL-CYL', 'CYL-4410-Y', 1500, 1210, 100, 3, 2, 0, 20, 300),
    ('TL-KNIFE', 'KN-101', 900, 415.5, 50, 10, 4, 0, 15, 135),
    ('TL-KNIFE', 'KN-102', 900, 122, 50, 10, 7, 0, 15, 135),
    ('TL-KNIFE', 'KN-103', 900, 0, 50, 10, 10, 1, 15, 135);

INSERT INTO MF_ToolKit (ToolKitID, Description) VALUES
    ('KIT-EXT', 'Die and edge-trim knives for blown film'),
    ('KIT-SNACK', 'Cylinders of the snack design'),
    ('KIT-SLIT', 'Slitting knives');

INSERT INTO MF_ToolKitDtl (ToolkitID, ToolID) VALUES
    ('KIT-EXT', 'TL-DIE'),
    ('KIT-EXT', 'TL-KNIFE'),
    ('KIT-SNACK', 'TL-CYL'),
    ('KIT-SLIT', 'TL-KNIFE');
