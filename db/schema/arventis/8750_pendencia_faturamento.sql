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
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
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
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Tables the suite made before the sessions were kept apart have no session
-- column: their rows become session 0's, which no screen session has.
ALTER TABLE zxtemp_relfin_detalhe ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 FIRST;
ALTER TABLE zxtemp_relfin ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 AFTER IDRFIN;
ALTER TABLE zxtemp_relfin_titulo ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0 FIRST;
CREATE INDEX IF NOT EXISTS IX_RELFIN_DETALHE_SESSAO ON zxtemp_relfin_detalhe (nLOG, NR_FATURA);
CREATE INDEX IF NOT EXISTS IX_RELFIN_SESSAO ON zxtemp_relfin (nLOG, ANO, MES);
CREATE INDEX IF NOT EXISTS IX_RELFIN_TITULO_SESSAO ON zxtemp_relfin_titulo (nLOG, ANO, MES);

-- The invoice's own date, which the report's "FATURA" date filter reads.
ALTER TABLE fin_receita_fatura ADD COLUMN IF NOT EXISTS DT_DUPLI DATE;
-- The invoices of one issue month, the rebuild's date filter and grouping.
CREATE INDEX IF NOT EXISTS IX_RECEITA_FATURA_EMISSAO ON fin_receita_fatura (DT_EM);
