-- The stock module's parts as the OAC screen lists them: code, name, unit, sale
-- and resale prices with their currency, the stock balance, title and group.
CREATE TABLE IF NOT EXISTS ESTOQUE (
  C_PECA INT NOT NULL PRIMARY KEY,
  NOME_PECA VARCHAR(150),
  uCOM VARCHAR(6),
  PRECO_VDA DECIMAL(15,2),
  PRECO_RVDA DECIMAL(15,2),
  MOEDA_VDA VARCHAR(30),
  qtd_saldo DECIMAL(15,4),
  CTIT INT,
  CGRP INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_ESTOQUE_NOME (NOME_PECA),
  KEY IX_ESTOQUE_TITULO (CTIT),
  KEY IX_ESTOQUE_GRUPO (CGRP)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
