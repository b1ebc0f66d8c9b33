-- The collections desk's overdue lists: live titles read by status and due date,
-- and the fiscal document of an invoice's note that its list can be narrowed by.
CREATE INDEX IF NOT EXISTS IX_FATURA_DCC ON fin_receita_fatura (SIT_REG, SPS, DT_VCTO);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_DCC ON fin_despesa_duplicata (SIT_REG, SPS, DT_VCTO);

ALTER TABLE fin_receita_nffatura
  ADD COLUMN IF NOT EXISTS NR_DF INT,
  ADD COLUMN IF NOT EXISTS DT_DF DATE;
