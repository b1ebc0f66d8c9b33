-- The billing pendency of the receivables report: its three work tables, kept apart
-- per screen session (nLOG of zxtemp_log), so that two workstations rebuilding at
-- once each keep their own rows.
CREATE TABLE IF NOT EXISTS zxtemp_relfin_detalhe (
  nLOG INT NOT NULL DEFAULT 0,
  NR_FATURA INT NOT NULL,
  MES CHAR(2),
  ANO CHAR(4),
  RAZAO_SOCIAL VARCHAR(150),
  IDtRS INT,
  cRS INT,
  cMZ INT,
  CCSP INT,
  vFAT DECIMAL(15,2),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (nLOG, NR_FATURA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zxtemp_relfin (
  IDRFIN INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  nLOG INT NOT NULL DEFAULT 0,
  MES CHAR(2),
  ANO CHAR(4),
  RAZAO_SOCIAL VARCHAR(150),
  IDtRS INT,
  cRS INT,
  cMZ INT,
  CCSP INT,
  vFAT DECIMAL(15,2),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS zxtemp_relfin_titulo (
  nLOG INT NOT NULL DEFAULT 0,
  MES CHAR(2) NOT NULL,
  ANO CHAR(4) NOT NULL,
  vSubtotal DECIMAL(15,2),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (nLOG, ANO, MES)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Tables the suite made before the sessions were kept apart have neither the session
-- column nor the keys. Their rows were the last rebuild of whichever workstation, no
-- screen session's: they go, and the keys come.
ALTER TABLE zxtemp_relfin_detalhe ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 FIRST;
ALTER TABLE zxtemp_relfin ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 AFTER IDRFIN;
ALTER TABLE zxtemp_relfin_titulo ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 FIRST;
DELETE FROM zxtemp_relfin_detalhe WHERE nLOG = 0;
DELETE FROM zxtemp_relfin WHERE nLOG = 0;
DELETE FROM zxtemp_relfin_titulo WHERE nLOG = 0;
ALTER TABLE zxtemp_relfin_detalhe DROP INDEX IF EXISTS `PRIMARY`, ADD PRIMARY KEY (nLOG, NR_FATURA);
ALTER TABLE zxtemp_relfin_titulo DROP INDEX IF EXISTS `PRIMARY`, ADD PRIMARY KEY (nLOG, ANO, MES);
CREATE INDEX IF NOT EXISTS IX_RELFIN_SESSAO ON zxtemp_relfin (nLOG, ANO, MES);
-- The sums are money: exact decimals, whatever type an older table gave them.
ALTER TABLE zxtemp_relfin_detalhe MODIFY COLUMN vFAT DECIMAL(15,2);
ALTER TABLE zxtemp_relfin MODIFY COLUMN vFAT DECIMAL(15,2);
ALTER TABLE zxtemp_relfin_titulo MODIFY COLUMN vSubtotal DECIMAL(15,2);

-- The invoice's own date, which the report's "FATURA" date filter reads.
ALTER TABLE fin_receita_fatura ADD COLUMN IF NOT EXISTS DT_DUPLI DATE;
-- The invoices of one issue month, the rebuild's date filter and grouping.
CREATE INDEX IF NOT EXISTS IX_RECEITA_FATURA_EMISSAO ON fin_receita_fatura (DT_EM);
