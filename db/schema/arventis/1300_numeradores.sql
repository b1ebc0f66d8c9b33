-- The numbers handed out as "last plus one" (GERAR_NUMERO): one counter row per
-- keyword, locked by the save that takes a number until it commits, so that
-- workstations saving at once queue on one row instead of deadlocking on a gap
-- of the numbered table. ULTIMO is the last number handed out.
CREATE TABLE IF NOT EXISTS ARVENTIS_NUMERADOR (
  PALAVRA VARCHAR(30) NOT NULL PRIMARY KEY,
  ULTIMO INT NOT NULL DEFAULT 0
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
