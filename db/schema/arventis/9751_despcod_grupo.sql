-- The supplier-order screens classify an order through the purchasing side's
-- expense codes, which carry the expense group as well.
ALTER TABLE finztr_despesa_despcod ADD COLUMN IF NOT EXISTS GRD INT;
