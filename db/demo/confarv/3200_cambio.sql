-- Cheque clearing terms of the demo company: below 5.000,00 one day, from it on two.
INSERT INTO parametros_financeiro (NR_PARAMETRO, vInfCheqBC, Prz_InfCheqComp, Prz_SupCheqComp, SIT_REG) VALUES
  (1, 5000.00, 1, 2, 'E')
ON DUPLICATE KEY UPDATE vInfCheqBC = VALUES(vInfCheqBC), Prz_InfCheqComp = VALUES(Prz_InfCheqComp),
  Prz_SupCheqComp = VALUES(Prz_SupCheqComp), SIT_REG = VALUES(SIT_REG);
