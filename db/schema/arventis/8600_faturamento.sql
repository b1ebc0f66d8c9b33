-- The billing query screen (form 257). The suite's billing writes the billing
-- files (a file and the service orders it bills) and their status texts; this
-- program only reads them. The returned units, billed documents and fiscal
-- exits it joins gain the columns its lists read.
CREATE TABLE IF NOT EXISTS fatlog_arqrelfat (
  IDFat INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  vRECEITA DECIMAL(15,2),
  vVDA DECIMAL(15,2),
  vSERV DECIMAL(15,2),
  vFRETE DECIMAL(15,2),
  vSEGURO DECIMAL(15,2),
  vOUTROS DECIMAL(15,2),
  vDESC DECIMAL(15,2),
  pIPI DECIMAL(15,4),
  vIPI DECIMAL(15,2),
  vPIS DECIMAL(15,2),
  vCOFINS DECIMAL(15,2),
  vICMS_Cred DECIMAL(15,2),
  vIPI_Cred DECIMAL(15,2),
  pICMS DECIMAL(15,4),
  vICMS DECIMAL(15,2),
  vISS DECIMAL(15,2),
  pISS DECIMAL(15,4),
  pCSLL DECIMAL(15,4),
  vCSLL DECIMAL(15,2),
  pIRPJ DECIMAL(15,4),
  vIRPJ DECIMAL(15,2),
  SPS INT,
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_ARQRELFAT_STATUS (SPS, SIT_REG, DT_EM)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per service order a billing file bills.
CREATE TABLE IF NOT EXISTS fatlog_arqrelfat_serv (
  IDFat INT NOT NULL,
  NR_OS INT NOT NULL,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (IDFat, NR_OS),
  KEY IX_ARQRELFAT_SERV_OS (NR_OS)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The billing statuses (714 awaiting billing, 719 billed), apart from ztr_status.
CREATE TABLE IF NOT EXISTS ztr_status_fatserv (
  SPS INT NOT NULL PRIMARY KEY,
  STATUS VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- What the lists read of a returned unit beside the columns it already has.
ALTER TABLE fiscal_lfrelretorno
  ADD COLUMN IF NOT EXISTS CFOP VARCHAR(4),
  ADD COLUMN IF NOT EXISTS CCSP INT,
  ADD COLUMN IF NOT EXISTS CTRL_INTERNO VARCHAR(10),
  ADD COLUMN IF NOT EXISTS SERIE_PECA VARCHAR(60),
  ADD COLUMN IF NOT EXISTS DM VARCHAR(10),
  ADD COLUMN IF NOT EXISTS SIT_ITEM VARCHAR(20);
CREATE INDEX IF NOT EXISTS IX_LFRELRETORNO_PRODUTO ON fiscal_lfrelretorno (CODPROD);

-- A billed fiscal document as the fiscal billing list reads it.
ALTER TABLE fatlog_fatfiscal
  ADD COLUMN IF NOT EXISTS SPS INT,
  ADD COLUMN IF NOT EXISTS vTotServ DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vTotVda DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS CCSP INT,
  ADD COLUMN IF NOT EXISTS CUS INT,
  ADD COLUMN IF NOT EXISTS DT_EM DATE,
  ADD COLUMN IF NOT EXISTS HR_EM TIME;
