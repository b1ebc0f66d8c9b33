-- Federal rates, one row for all companies: the default IOF of the exchange screen.
INSERT INTO confarv_aliquotas_federais (pIOF, SIT_REG) VALUES (0.3800, 'E');
