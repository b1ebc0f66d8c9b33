-- Card payments of a payable's bills, as the posted payable's payment grid
-- joins them (by the bill and the card movement).
CREATE TABLE IF NOT EXISTS fin_opfi_despesa_ccredito (
  ARV_ID BIGINT AUTO_INCREMENT PRIMARY KEY INVISIBLE,
  NR_duplicata INT,
  NR_CCREDITODEB INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_DESPESA_CCREDITO_DUPLICATA (NR_duplicata)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- The payable's own fiscal document number, as its bill list shows it with DT_DF.
ALTER TABLE FIN_DESPESA
  ADD COLUMN IF NOT EXISTS NR_DF INT;
