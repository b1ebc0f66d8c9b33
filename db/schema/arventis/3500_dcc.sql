-- The collections desk's overdue lists read the live titles in due-date order and
-- stop at their limit: an index by row state and due date gives that order (the
-- title's key, its last column, breaks the ties). The fiscal document of an
-- invoice's note is what its list can also be narrowed by.
CREATE INDEX IF NOT EXISTS IX_FATURA_DCC ON fin_receita_fatura (SIT_REG, DT_VCTO);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_DCC ON fin_despesa_duplicata (SIT_REG, DT_VCTO);

ALTER TABLE fin_receita_nffatura
  ADD COLUMN IF NOT EXISTS NR_DF INT,
  ADD COLUMN IF NOT EXISTS DT_DF DATE;
