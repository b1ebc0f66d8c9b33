-- The month lists of the card and partner-expense screens read the names of the
-- live rows from MES_ES; the date helpers keep reading MES by MES_NR.
ALTER TABLE ZTR_MES
  ADD COLUMN IF NOT EXISTS MES_ES VARCHAR(20),
  ADD COLUMN IF NOT EXISTS SIT_REG CHAR(1) NOT NULL DEFAULT 'E';
