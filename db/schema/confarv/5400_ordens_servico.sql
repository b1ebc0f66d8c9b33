-- Days a return protocol may wait for the VEN to be asked for (Dias_Svem) or
-- informed (Dias_Ivem), by company.
CREATE TABLE IF NOT EXISTS confarv_ctrlprod (
  NR_CTRLPROD INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cRSS INT NOT NULL,
  Dias_Svem INT,
  Dias_Ivem INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_CONFARV_CTRLPROD_EMPRESA (cRSS, SIT_REG)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE confarv_derec ADD COLUMN IF NOT EXISTS DIAS_RMX INT;
