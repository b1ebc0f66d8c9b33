-- Title settlement and bank reconciliation: the selection work tables with what
-- each marked title is paid with, the reference tables of the settlement chain's
-- type codes, and the indexes the open-title list and the batch grids read by.

ALTER TABLE zxtemp_receita_fatura_baixa
  ADD COLUMN IF NOT EXISTS CUS INT,
  ADD COLUMN IF NOT EXISTS DT_EM DATE,
  ADD COLUMN IF NOT EXISTS HR_EM TIME,
  ADD COLUMN IF NOT EXISTS SIT_REG CHAR(1) NOT NULL DEFAULT 'E';

ALTER TABLE zxtemp_despesa_duplicata_baixa
  ADD COLUMN IF NOT EXISTS vMulta DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vJuros DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vOutros DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vDesc DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vAcre DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vAjuste DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS CUS INT,
  ADD COLUMN IF NOT EXISTS DT_EM DATE,
  ADD COLUMN IF NOT EXISTS HR_EM TIME,
  ADD COLUMN IF NOT EXISTS SIT_REG CHAR(1) NOT NULL DEFAULT 'E';

CREATE INDEX IF NOT EXISTS IX_ZXFATURA_LOTE ON zxtemp_receita_fatura_baixa (nLOG);
CREATE INDEX IF NOT EXISTS IX_ZXDUPLICATA_LOTE ON zxtemp_despesa_duplicata_baixa (nLOG);

-- The bill's value in its own currency and its accumulated adjustment.
ALTER TABLE fin_despesa_duplicata
  ADD COLUMN IF NOT EXISTS DT_DUPLI DATE,
  ADD COLUMN IF NOT EXISTS vAJUSTE DECIMAL(15,2),
  ADD COLUMN IF NOT EXISTS vDuplictaMO DECIMAL(15,2);

CREATE INDEX IF NOT EXISTS IX_DUPLICATA_STATUS ON fin_despesa_duplicata (SPS, SIT_REG);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_VALOR ON fin_despesa_duplicata (vDUPLICATA);
CREATE INDEX IF NOT EXISTS IX_FATURA_VALOR ON fin_receita_fatura (vFATURA);

-- The account-type list of the settlement offers the types flagged 'B' (bank).
ALTER TABLE FIN_CONTA_IDTIPO
  ADD COLUMN IF NOT EXISTS SEL CHAR(1);

-- Texts of the chain's type codes (kept by the suite; read here).
CREATE TABLE IF NOT EXISTS FIN_CONTA_OPCX_IDTIPO (
  IDtOPCX INT NOT NULL PRIMARY KEY,
  TIPO_OPCX VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS FIN_CONTA_OPCX_BAIXA_IDTIPO (
  IDtBX INT NOT NULL PRIMARY KEY,
  TIPO_BAIXA VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Models of the fiscal invoice notes behind a posting.
CREATE TABLE IF NOT EXISTS fiscalztr_modelodocfiscal_fatura (
  mDFat INT NOT NULL PRIMARY KEY,
  MODELO_NFFATURA VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- An adjustment met at a settlement names it, so that reversing the settlement
-- takes the adjustment back.
ALTER TABLE fin_ajuste
  ADD COLUMN IF NOT EXISTS nBAIXA INT;
CREATE INDEX IF NOT EXISTS IX_AJUSTE_BAIXA ON fin_ajuste (nBAIXA);
