-- Why goods are rejected or sent back.
INSERT INTO VQReason (ReasonID, Trans, Description) VALUES
    (1, 0, 'Print out of register'),
    (2, 0, 'Seal strength below standard'),
    (3, 0, 'Delamination after curing'),
    (4, 0, 'Wrinkles or telescoped roll'),
    (5, 0, 'Colour differs from the approved proof'),
    (1, 1, 'Damaged in transit'),
    (2, 1, 'Wrong artwork delivered'),
    (1, 2, 'Film thickness out of tolerance'),
    (2, 2, 'Ink past its shelf life');
