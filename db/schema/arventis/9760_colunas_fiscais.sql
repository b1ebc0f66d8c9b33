-- The fiscal register's and the returned items' columns that the suite's other
-- modules keep and no statement here reads yet: the step of a document, its
-- import tax total, and the received item's keys and numbers.
ALTER TABLE FISCAL_ARQLF
  ADD COLUMN IF NOT EXISTS PSE INT,
  ADD COLUMN IF NOT EXISTS vTotIIMPORT DECIMAL(15,2);
ALTER TABLE fiscal_lfrelretorno
  ADD COLUMN IF NOT EXISTS IDRNF INT,
  ADD COLUMN IF NOT EXISTS IDpRNF INT,
  ADD COLUMN IF NOT EXISTS ITEM INT,
  ADD COLUMN IF NOT EXISTS SUBITEM INT;
