-- The link of a pre-invoice to the sale it covers. It has no key of its own (rows are
-- found by the pre-invoice's number); a cluster replicates rows by their key, so it
-- takes an invisible generated one, as the other keyless tables do.
CREATE TABLE IF NOT EXISTS FIN_RECEITA_RELFAT_COM (
  ARV_ID BIGINT NOT NULL AUTO_INCREMENT INVISIBLE PRIMARY KEY,
  NR_FAT INT,
  NR_VDA INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_RELFAT_COM_FAT (NR_FAT)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
