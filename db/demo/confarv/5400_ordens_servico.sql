-- Days a return protocol of the demo company may wait for the VEN.
INSERT INTO confarv_ctrlprod (cRSS, Dias_Svem, Dias_Ivem, SIT_REG)
SELECT 1, 3, 3, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM confarv_ctrlprod WHERE cRSS = 1);
