-- The saves the transaction runner committed, one row per save written in the
-- save's own transaction: when the answer to a COMMIT is lost (the link or the
-- node died), the runner looks its save's token up on a new connection to know
-- whether the save is stored, and a save run again with the same token can never
-- be stored twice. Rows older than a day are pruned by the workstations.
CREATE TABLE IF NOT EXISTS ARV_GRAVACAO (
  FICHA CHAR(32) CHARACTER SET ascii NOT NULL PRIMARY KEY,
  ESTACAO VARCHAR(64) NOT NULL,
  MOMENTO DATETIME NOT NULL DEFAULT CURRENT_TIMESTAMP,
  KEY IX_ARV_GRAVACAO_MOMENTO (MOMENTO)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
