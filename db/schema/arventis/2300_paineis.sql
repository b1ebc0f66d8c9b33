-- The control panels and the detail query read the purchases behind a payable
-- and the supplier's NF-e they received (kept by the suite's purchasing and
-- fiscal modules), and the posting's fiscal-document date.
CREATE TABLE IF NOT EXISTS COMPRA (
  nCPRA INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  NR_DESPESA INT,
  RMR INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_COMPRA_DESPESA (NR_DESPESA),
  KEY IX_COMPRA_RMR (RMR)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS FISCAL_ARQLF_NFe_TERCEIRO (
  NR_FISCAL INT NOT NULL PRIMARY KEY,
  NR_DF INT,
  DT_DF DATE,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fin_despesa
  ADD COLUMN IF NOT EXISTS DT_DF DATE;

-- The searches by due window and by party.
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_VCTO ON fin_despesa_duplicata (DT_VCTO);
CREATE INDEX IF NOT EXISTS IX_FATURA_VCTO ON fin_receita_fatura (DT_VCTO);
CREATE INDEX IF NOT EXISTS IX_DESPESA_PARTE ON fin_despesa (IDtRS, cRS);
CREATE INDEX IF NOT EXISTS IX_RECEITA_PARTE ON fin_receita (IDtRS, cRS);
