-- The billing query's billed-document and fiscal billing lists. The suite's
-- shipping writes the service lines of a shipping protocol (their item situation
-- and return status) and the two reference lists the fiscal billing list filters
-- by; this program only reads them.
CREATE TABLE IF NOT EXISTS derec_rmx_serv (
  ARV_ID BIGINT AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  RMX INT NOT NULL,
  SIT_ITEM VARCHAR(20),
  StDEV INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_RMX_SERV_RMX (RMX, SIT_ITEM, StDEV)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS OSZTR_SITITEM (
  SIT_ITEM VARCHAR(20) NOT NULL PRIMARY KEY,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS osztr_stdev (
  StDEV INT NOT NULL PRIMARY KEY,
  ST_DEV VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The billed documents by row state, status and billing date; their billing links
-- by document.
CREATE INDEX IF NOT EXISTS IX_FATFISCAL_STATUS ON fatlog_fatfiscal (SIT_REG, SPS, DT_EM);
