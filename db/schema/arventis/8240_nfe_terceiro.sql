-- The received NF-e view: the XML imports that bring a supplier's NF-e in (by
-- the goods receipt they belong to), the check digit and numeric code of a
-- received NF-e's access key, and the look-ups of the goods-receipt grid.
CREATE TABLE IF NOT EXISTS fiscal_arqxml_entrada (
  VNRXML INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  RMR INT,
  NR_FISCAL INT,
  CHAVE VARCHAR(60),
  CUS INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_ARQXML_ENTRADA_RMR (RMR),
  KEY IX_ARQXML_ENTRADA_FISCAL (NR_FISCAL)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

ALTER TABLE fiscal_arqlf_nfe_terceiro_chave
  ADD COLUMN IF NOT EXISTS cDV INT,
  ADD COLUMN IF NOT EXISTS cNF VARCHAR(10);

CREATE INDEX IF NOT EXISTS IX_LFRELESTQVDA_IDPROD ON fiscal_lfrelestqvda (IDPROD);
