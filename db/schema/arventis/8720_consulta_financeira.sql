-- The finance query (form 247): the reference lists its filters read where no
-- earlier file creates them, the receivables flag of the statistics codes, and
-- the indexes its conditions stand on in the instalment and settlement tables.
CREATE TABLE IF NOT EXISTS ztr_status_duplicata (
  SPS INT NOT NULL PRIMARY KEY,
  STATUS VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS finztr_receita_arrecadacao (
  CAR INT NOT NULL PRIMARY KEY,
  NOME_ARRECADACAO VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS finztr_receita_reccod (
  cCR INT NOT NULL PRIMARY KEY,
  NOME_RECCOD VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS fatlog_fatfiscal_idtipo (
  IDtFAT INT NOT NULL PRIMARY KEY,
  TIPO_FATURAMENTO VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- "S": a statistics code the receivables offer.
ALTER TABLE adm_estatistica ADD COLUMN IF NOT EXISTS SELR CHAR(1);

-- The dates the date filter compares, and the payment columns of the settlements.
CREATE INDEX IF NOT EXISTS IX_FATURA_EMISSAO ON fin_receita_fatura (DT_EM);
CREATE INDEX IF NOT EXISTS IX_FATURA_PPGTO ON fin_receita_fatura (DT_PPGTO);
CREATE INDEX IF NOT EXISTS IX_FATURA_FORMA ON fin_receita_fatura (fOPFI);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_EMISSAO ON fin_despesa_duplicata (DT_EM);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_PPGTO ON fin_despesa_duplicata (DT_PPGTO);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_DUPLI ON fin_despesa_duplicata (DT_DUPLI);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_FORMA ON fin_despesa_duplicata (fOPFI);
CREATE INDEX IF NOT EXISTS IX_FATURA_BAIXA_PAGO ON fin_receita_fatura_baixa (DT_PAGO);
CREATE INDEX IF NOT EXISTS IX_DUPLICATA_BAIXA_PAGO ON fin_despesa_duplicata_baixa (DT_PAGO);
CREATE INDEX IF NOT EXISTS IX_BAIXA_PAGO ON fin_conta_opcx_baixa (DT_PAGO);
CREATE INDEX IF NOT EXISTS IX_BAIXA_VALOR_PAGO ON fin_conta_opcx_baixa (vTotPAGO);
