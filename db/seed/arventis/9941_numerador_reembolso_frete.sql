-- The counter row of the freight refund's invoice number, before a save locks it.
INSERT IGNORE INTO ARVENTIS_NUMERADOR (PALAVRA, ULTIMO) VALUES ('REEMBOLSO FRETE', 0);
