-- The contact search reads code, name and party type of every party register;
-- the registers that the suite's other modules keep get those columns here
-- (the register of banks by party type, and the type column of the authorised
-- clients), so the search needs no look at the catalogue while it runs.
CREATE TABLE IF NOT EXISTS SIS_RS_BANCO (
  CRS INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  RAZAO_SOCIAL VARCHAR(100),
  FANTASIA VARCHAR(100),
  IDtRS INT,
  IDcRS INT,
  CMZ INT,
  CNPJ VARCHAR(18),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE SIS_RS_RAZAOAUTO ADD COLUMN IF NOT EXISTS IDtRS INT;
