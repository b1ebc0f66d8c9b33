-- The finance parameters the cheque clearing date reads.
CREATE TABLE IF NOT EXISTS parametros_financeiro (
  NR_PARAMETRO INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  vInfCheqBC DECIMAL(15,2),
  Prz_InfCheqComp INT,
  Prz_SupCheqComp INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
