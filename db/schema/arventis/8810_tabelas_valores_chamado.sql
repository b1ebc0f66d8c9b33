-- Base values of technical call-outs: per product code and kind ("S" service,
-- "E" sale) the order, sale and service values, with who stored them and when.
-- One live row per code and kind, kept by a unique key over the live rows, so two
-- workstations storing the same new product never add two.
CREATE TABLE IF NOT EXISTS FIN_TABVALFOC (
  NR_TABVALFOC INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CODIGO VARCHAR(30),
  TC CHAR(1),
  vOC DECIMAL(15,2),
  vVDA DECIMAL(15,2),
  vSERV DECIMAL(15,2),
  PN_CLIENTE VARCHAR(60),
  CF_FIN INT,
  DT_CADE DATE,
  DT_ATUA DATE,
  DIR VARCHAR(30),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  FOC_VIVA TINYINT AS (IF(SIT_REG = 'E', 1, NULL)) PERSISTENT,
  UNIQUE KEY UX_TABVALFOC_VIVA (CODIGO, TC, FOC_VIVA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The general service price of a product: who first stored it, when, and its
-- status (884 stored in the include step, 885 in any other); one live row per
-- product, whatever its class.
ALTER TABLE fin_tabvalserv
  ADD COLUMN IF NOT EXISTS CUS INT,
  ADD COLUMN IF NOT EXISTS DT_EM DATE,
  ADD COLUMN IF NOT EXISTS HR_EM TIME,
  ADD COLUMN IF NOT EXISTS SPS INT,
  ADD COLUMN IF NOT EXISTS SERV_VIVA TINYINT AS (IF(SIT_REG = 'E', 1, NULL)) PERSISTENT;
ALTER TABLE fin_tabvalserv ADD UNIQUE INDEX IF NOT EXISTS UX_TABVALSERV_VIVA (CODPROD, SERV_VIVA);
CREATE INDEX IF NOT EXISTS IX_TABVALSERV_STATUS ON fin_tabvalserv (SPS, SIT_REG);
