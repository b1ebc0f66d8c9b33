-- The change limit of a payment in cash: a shortfall of at most five cents.
INSERT INTO ARVENTIS_PARAMETROS (ID_PARAMETRO, TROCOMAXIMO) VALUES (1, 0.05)
ON DUPLICATE KEY UPDATE ID_PARAMETRO = ID_PARAMETRO;
