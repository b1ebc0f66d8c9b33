-- The registry report: the work table of the pending fiscal items. Each screen
-- session (nLOG) keeps its own groups: a rebuild deletes and writes only its own
-- rows, so workstations never see each other's. The receiving and purchase-order
-- numbers are kept for the groupings by them.
CREATE TABLE IF NOT EXISTS zxtemp_relderec (
  idTerd INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  ITEM INT,
  CODPROD INT,
  RAZAO_SOCIAL VARCHAR(150),
  cRS INT,
  PN_CLIENTE VARCHAR(60),
  NOME_PRODUTO VARCHAR(150),
  NR_NFE INT,
  DT_NFE DATE,
  QTDE INT,
  CCSP INT,
  SIT_ITEM VARCHAR(20),
  cSetor INT,
  UF VARCHAR(2),
  SPS INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
ALTER TABLE zxtemp_relderec
  ADD COLUMN IF NOT EXISTS nLOG INT NOT NULL DEFAULT 0,
  ADD COLUMN IF NOT EXISTS RMR INT,
  ADD COLUMN IF NOT EXISTS NR_OCC INT;
CREATE INDEX IF NOT EXISTS IX_RELDEREC_SESSAO ON zxtemp_relderec (nLOG, ITEM);

-- The pending items are read by product, sector and note.
CREATE INDEX IF NOT EXISTS IX_LFRELRETORNO_RECEBIMENTO ON fiscal_lfrelretorno (RMR);
