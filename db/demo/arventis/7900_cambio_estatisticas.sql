-- The demo's stored exchange operation carries the statistics its closing works out
-- from its one title (3.000,00 deposited after 30 days, no clearing days, period
-- rate 2,80): average term 30, floats 0, average interest 2,80.
UPDATE fin_cambio SET Prz_MEDIO = 30.00, FLOAT_MEDIO = 0.00, FLOAT_FACE = 0.00, FLOAT_COMP = 0.00, Juros_Medio = 2.80
WHERE nCAMBIO = 4301;
