-- The NF-e consultation shows a received NF-e's key with its check digit and
-- numeric code, as it does an own one's.
ALTER TABLE fiscal_arqlf_nfe_terceiro_chave
  ADD COLUMN IF NOT EXISTS cDV VARCHAR(2),
  ADD COLUMN IF NOT EXISTS cNF VARCHAR(10);
