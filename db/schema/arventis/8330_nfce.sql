-- The NFC-e views read the dispatch record of a fiscal document (who sent its
-- goods and when) and the check digit and number of a received access key. The
-- suite's shipping and fiscal modules keep these tables.
CREATE TABLE IF NOT EXISTS derec_expedicao (
  IDexpedicao INT AUTO_INCREMENT PRIMARY KEY,
  NR_FISCAL INT NOT NULL,
  CF_SPRNF INT,
  DT_SPRNF DATE,
  HR_SPRNF TIME,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_EXPEDICAO_FISCAL (NR_FISCAL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fiscal_arqlf_nfe_terceiro_chave
  ADD COLUMN IF NOT EXISTS cDV INT,
  ADD COLUMN IF NOT EXISTS cNF VARCHAR(8);

CREATE INDEX IF NOT EXISTS IX_RECEITA_FISCAL ON fin_receita (NR_FISCAL);
