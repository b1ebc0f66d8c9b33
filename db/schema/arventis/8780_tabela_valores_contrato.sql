-- The contract price screen: what it shows of a chosen contract (fiscal operation,
-- the type's model, the service account of a supplier's contract) and what its
-- contract search narrows by. The suite's contract module keeps these tables.
ALTER TABLE IF EXISTS adm_contrato
  ADD COLUMN IF NOT EXISTS IDtOpFiscal INT,
  ADD COLUMN IF NOT EXISTS cCSF INT;
-- The list of a head office's contracts goes by its code.
CREATE INDEX IF NOT EXISTS IX_CONTRATO_MATRIZ ON adm_contrato (CMZ, IDtRS);

ALTER TABLE IF EXISTS adm_contrato_idtipo ADD COLUMN IF NOT EXISTS mCTRATO INT;

CREATE TABLE IF NOT EXISTS adm_contrato_modelo (
  mCTRATO INT NOT NULL PRIMARY KEY,
  MODELO_CTRATO VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS fiscalztr_idoper (
  IDtOpFiscal INT NOT NULL PRIMARY KEY,
  TIPO_OPFISCAL VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Service accounts of outside-repair work, which a supplier's contract names.
CREATE TABLE IF NOT EXISTS os_ctrlepf_ztrccsf (
  cCSF INT NOT NULL PRIMARY KEY,
  CONTA_SERFOR VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
