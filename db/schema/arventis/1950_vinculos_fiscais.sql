-- Fiscal and service-order links that a reversal of a billing takes back: the
-- company's fiscal documents and their items, the items returned under a receiving
-- protocol with the service order opened for each, and the service orders'
-- availability. The suite's fiscal, receiving and service-order modules keep these
-- tables; the columns here are those the finance screens read or set. The item
-- tables keep the shape the payment forecast gave them.
ALTER TABLE FISCAL_ARQLF
  ADD COLUMN IF NOT EXISTS SPS INT,
  ADD COLUMN IF NOT EXISTS SIT_REG CHAR(1) NOT NULL DEFAULT 'E';

CREATE TABLE IF NOT EXISTS fiscal_arqlf_relnota (
  nRelNota INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  NR_FISCAL INT NOT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_RELNOTA_FISCAL (NR_FISCAL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE fiscal_arqlf_relnota
  ADD COLUMN IF NOT EXISTS ITEM INT,
  ADD COLUMN IF NOT EXISTS SPS INT;

CREATE TABLE IF NOT EXISTS fiscal_lfrelretorno (
  nRelRetorno INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  NR_FISCAL INT NOT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_LFRELRETORNO_FISCAL (NR_FISCAL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE fiscal_lfrelretorno
  ADD COLUMN IF NOT EXISTS NR_OS INT,
  ADD COLUMN IF NOT EXISTS RMR INT,
  ADD COLUMN IF NOT EXISTS SIT_FAT CHAR(1),
  ADD COLUMN IF NOT EXISTS SPS INT;
CREATE INDEX IF NOT EXISTS IX_LFRELRETORNO_OS ON fiscal_lfrelretorno (NR_OS);

CREATE TABLE IF NOT EXISTS OS_DISPONIVEL (
  NR_OS INT NOT NULL PRIMARY KEY,
  PSE INT,
  SDISP CHAR(1),
  SIT_OS INT,
  SIT_FAT CHAR(1),
  RMX INT,
  SRE CHAR(1),
  NR_FISCAL INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
