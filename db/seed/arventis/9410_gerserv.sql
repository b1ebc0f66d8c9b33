-- The print staging's lock row.
INSERT IGNORE INTO IMPRCORREIO_TRAVA (ID) VALUES (1);
