-- Federal rates, one row for all companies: the default IOF of the exchange screen.
INSERT INTO confarv_aliquotas_federais (pIOF, SIT_REG)
SELECT 0.3800, 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM confarv_aliquotas_federais WHERE SIT_REG = 'E');
