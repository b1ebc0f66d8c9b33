-- Names that must be unique among the live rows, kept by the database so that
-- workstations saving the same name at once cannot both pass the check. A
-- deleted row ("X") leaves the key, so its name can be used again. The columns
-- are invisible: the suite's other modules that write these tables without a
-- column list are not affected.

-- Internal cash accounts of redemptions and agreements.
ALTER TABLE FIN_CTACXA_CADASTRO ADD COLUMN IF NOT EXISTS NOME_VIVO VARCHAR(15)
  AS (IF(SIT_REG = 'E', CONTA_INTERNA, NULL)) VIRTUAL INVISIBLE;
CREATE UNIQUE INDEX IF NOT EXISTS UX_CTACXA_NOME_VIVO ON FIN_CTACXA_CADASTRO (NOME_VIVO);

-- Cash registers.
ALTER TABLE FIN_CONTA_CTACXA_ARQUIVO ADD COLUMN IF NOT EXISTS NOME_VIVO VARCHAR(15)
  AS (IF(SIT_REG = 'E', NOME_CXA, NULL)) VIRTUAL INVISIBLE;
CREATE UNIQUE INDEX IF NOT EXISTS UX_CAIXA_NOME_VIVO ON FIN_CONTA_CTACXA_ARQUIVO (NOME_VIVO);

-- Instalment terms: one live term per count and days (the days past the count
-- do not count).
ALTER TABLE FINZTR_OPFI_PRAZO_FATURA ADD COLUMN IF NOT EXISTS PRAZO_VIVO VARCHAR(80)
  AS (IF(SIT_REG = 'E', CONCAT_WS('|', IFNULL(Tpar, '-'),
         IF(Tpar >= 1, IFNULL(PRAZO_1, '-'), ''), IF(Tpar >= 2, IFNULL(PRAZO_2, '-'), ''),
         IF(Tpar >= 3, IFNULL(PRAZO_3, '-'), ''), IF(Tpar >= 4, IFNULL(PRAZO_4, '-'), ''),
         IF(Tpar >= 5, IFNULL(PRAZO_5, '-'), ''), IF(Tpar >= 6, IFNULL(PRAZO_6, '-'), '')), NULL)) VIRTUAL INVISIBLE;
CREATE UNIQUE INDEX IF NOT EXISTS UX_PRAZO_VIVO ON FINZTR_OPFI_PRAZO_FATURA (PRAZO_VIVO);
