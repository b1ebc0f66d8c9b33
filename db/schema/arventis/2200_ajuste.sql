-- Title adjustment: the justification and the new due date stay with each adjustment.
ALTER TABLE fin_ajuste
  ADD COLUMN IF NOT EXISTS JUSTIFICATIVA VARCHAR(255),
  ADD COLUMN IF NOT EXISTS DT_VCTO_NOVO DATE;

-- Adjustment types and their reasons (reference rows, kept by the seed).
CREATE TABLE IF NOT EXISTS fin_ajuste_idtipo (
  IDtAJUSTE INT NOT NULL PRIMARY KEY,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fin_ajuste_idtipo
  ADD COLUMN IF NOT EXISTS TIPO_AJUSTE VARCHAR(60);

CREATE TABLE IF NOT EXISTS fin_ajuste_justificativa (
  jAjuste INT NOT NULL PRIMARY KEY,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fin_ajuste_justificativa
  ADD COLUMN IF NOT EXISTS JUSTIFICATIVA_AJUSTE VARCHAR(120),
  ADD COLUMN IF NOT EXISTS IDtAjuste INT;

CREATE INDEX IF NOT EXISTS IX_AJUSTE_JUSTIFICATIVA_TIPO ON fin_ajuste_justificativa (IDtAjuste, SIT_REG);

-- Models of invoice notes (read only; kept by the fiscal module).
CREATE TABLE IF NOT EXISTS fiscalztr_modelodocfiscal_fatura (
  mDFat INT NOT NULL PRIMARY KEY,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fiscalztr_modelodocfiscal_fatura
  ADD COLUMN IF NOT EXISTS MODELO_NFFATURA VARCHAR(60);

-- Date of the fiscal document of an expense, a date filter of the title search.
ALTER TABLE fin_despesa
  ADD COLUMN IF NOT EXISTS DT_DF DATE;

CREATE INDEX IF NOT EXISTS IX_DUPLICATA_VCTO ON fin_despesa_duplicata (DT_VCTO);
