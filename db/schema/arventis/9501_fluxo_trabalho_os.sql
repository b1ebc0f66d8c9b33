-- The fiscal document of a service order's entry: the manual's workflow grid
-- finds it by the order's RMR and shows its number and date.
ALTER TABLE FISCAL_ARQLF
  ADD COLUMN IF NOT EXISTS RMR INT,
  ADD COLUMN IF NOT EXISTS NR_DF INT,
  ADD COLUMN IF NOT EXISTS DT_DF DATE;
CREATE INDEX IF NOT EXISTS IX_ARQLF_RMR ON FISCAL_ARQLF (RMR);
