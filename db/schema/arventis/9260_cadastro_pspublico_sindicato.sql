-- The public-service-provider and union registers as their registry screens
-- keep them: the fax and the site beside the main phone and the e-mail.
ALTER TABLE SIS_RS_PSPUBLICO
  ADD COLUMN IF NOT EXISTS FAX VARCHAR(20),
  ADD COLUMN IF NOT EXISTS SITE VARCHAR(100);
ALTER TABLE SIS_RS_SINDICATO
  ADD COLUMN IF NOT EXISTS FAX VARCHAR(20),
  ADD COLUMN IF NOT EXISTS SITE VARCHAR(100);
-- A new union's CNPJ is looked up among all its rows before the insert.
CREATE INDEX IF NOT EXISTS IX_SINDICATO_CNPJ ON SIS_RS_SINDICATO (CNPJ);
