-- The CT-e views show the company's municipal registration beside its CNPJ and
-- state registration when it issued the document.
ALTER TABLE SIS_RS_EMPRESA ADD COLUMN IF NOT EXISTS CCM VARCHAR(20);
