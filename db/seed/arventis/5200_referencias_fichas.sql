-- The banks of the list under the code and name the credit files read, the same
-- as the bank's own number and name.
UPDATE FINZTR_BANCO_CENTRAL SET cBCO = NR_BCO, NOME_BANCO = FANTASIA_BANCO
WHERE NR_BCO IN (1, 33, 41, 70, 77, 104, 237, 260, 341, 422, 745, 748, 756)
  AND (cBCO IS NULL OR NOME_BANCO IS NULL);
