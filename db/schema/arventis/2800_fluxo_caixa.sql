-- Cash-flow dashboard: it only reads. The older title columns that the writers of
-- the older generation fill (and the dashboard reads for their titles without a
-- status), the book of issued cheques, and the index of the due-date windows.
-- Columns and the cheque book are created as the account settlement creates them,
-- so either file may come first.

ALTER TABLE fin_receita_fatura
  ADD COLUMN IF NOT EXISTS SIT_TITULO CHAR(1);

ALTER TABLE fin_despesa
  ADD COLUMN IF NOT EXISTS RAZAO_SOCIAL VARCHAR(150);

ALTER TABLE fin_despesa_duplicata
  ADD COLUMN IF NOT EXISTS RAZAO_SOCIAL VARCHAR(150),
  ADD COLUMN IF NOT EXISTS OPERACAO_FINANCEIRA VARCHAR(30);

-- The company's issued cheques, one per cheque number of an account.
CREATE TABLE IF NOT EXISTS FIN_CHQ_TALAOCHEQUE (
  NR_TALAO INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  CONTA_CORRENTE VARCHAR(30),
  FANTASIA_BANCO VARCHAR(60),
  NR_CHQ VARCHAR(20),
  DT_EM DATE,
  DT_VCTO DATE,
  RAZAO_SOCIAL VARCHAR(150),
  TIPO_RS VARCHAR(60),
  ESPECIE_RS VARCHAR(60),
  CRS INT,
  vSAQUE DECIMAL(15,2),
  NR_DUPLICATA INT,
  SIT_CHQ CHAR(1),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  UNIQUE KEY UX_TALAO_CHEQUE (CONTA_CORRENTE, NR_CHQ),
  KEY IX_TALAO_VENCIMENTO (DT_VCTO, SIT_REG)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Invoices by due date: the period of the figures and the due windows of the lists.
-- (The trade bills have theirs already.)
CREATE INDEX IF NOT EXISTS IX_FATURA_VCTO ON fin_receita_fatura (DT_VCTO);

-- Each account's balance on a day, read from the index alone.
CREATE INDEX IF NOT EXISTS IX_MOVE_SALDO ON fin_conta_move (cCTA, SIT_REG, DT_MOVE, vDEPO, vSAQUE);
