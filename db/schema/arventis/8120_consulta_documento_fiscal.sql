-- What the fiscal-document search reads of the fiscal file beyond the lookups:
-- the head office of the document's party and its entry date, with the indexes
-- its list filters by (the numbers of the NF-e number tables and the access keys
-- are indexed already), and the flag that enables a model for the search.
ALTER TABLE FISCAL_ARQLF
  ADD COLUMN IF NOT EXISTS CMZ INT,
  ADD COLUMN IF NOT EXISTS DT_NFE DATE;

CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_EMISSAO ON FISCAL_ARQLF (DT_EM);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_ENTRADA ON FISCAL_ARQLF (DT_NFE);
CREATE INDEX IF NOT EXISTS IX_FISCAL_ARQLF_MATRIZ ON FISCAL_ARQLF (CMZ);

ALTER TABLE fiscalztr_modelodocfiscal ADD COLUMN IF NOT EXISTS SEL CHAR(1);
