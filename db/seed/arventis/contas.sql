-- Account types and species, cash-register types, currencies, the central bank's
-- list of banks and the status texts of accounts, cash registers and cashiers.
INSERT INTO FIN_CONTA_IDTIPO (IDtCTA, TIPO_CONTA, SIT_REG) VALUES
  (1, 'CONTA CORRENTE', 'E'),
  (2, 'CONTA POUPANCA', 'E'),
  (3, 'CONTA INVESTIMENTO', 'E'),
  (4, 'CAIXA INTERNO', 'E'),
  (5, 'CONTA RESGATE', 'E'),
  (6, 'CONTA CONVENIO', 'E'),
  (7, 'CARTAO DE CREDITO', 'E');

-- Species 1 to 3 preset the holder kind: 1 partners and family, 2 the company,
-- 3 an employee (the species of internal accounts).
INSERT INTO FIN_CONTA_IDESPECIE (IDeCTA, ESPECIE_CONTA, CTB, SIT_REG) VALUES
  (1, 'PESSOA FISICA', 'B', 'E'),
  (2, 'PESSOA JURIDICA', 'B', 'E'),
  (3, 'INTERNA', 'I', 'E');

INSERT INTO FIN_CONTA_CTACXA_ARQUIVO_IDTIPO (IDtCXA, TIPO_CAIXA, SIT_REG) VALUES
  (1, 'CENTRAL', 'E'),
  (2, 'COFRE', 'E'),
  (3, 'INTERNO', 'E'),
  (4, 'VENDA', 'E');

INSERT INTO fin_moeda (cMO, MOEDA_ORIGINAL, NOME_MOEDA, SIGLA, INDICE, TIPO_MOEDA, SIT_REG) VALUES
  (1, 'REAL', 'REAL', 'R$', 1.0000, 'NACIONAL', 'E'),
  (2, 'DOLAR AMERICANO', 'DOLAR AMERICANO', 'US$', 5.4312, 'ESTRANGEIRA', 'E'),
  (3, 'EURO', 'EURO', 'EUR', 5.8731, 'ESTRANGEIRA', 'E'),
  (4, 'PESO ARGENTINO', 'PESO ARGENTINO', 'ARS', 0.0055, 'ESTRANGEIRA', 'E'),
  (5, 'LIBRA ESTERLINA', 'LIBRA ESTERLINA', 'GBP', 6.8920, 'ESTRANGEIRA', 'E');

INSERT INTO FINZTR_BANCO_CENTRAL (NR_BCO, FANTASIA_BANCO, TAR_DEVCHQ, MULTA_DEVCHQ, SIT_REG) VALUES
  (1, 'BANCO DO BRASIL', 17.50, 0.00, 'E'),
  (33, 'BANCO SANTANDER', 18.00, 0.00, 'E'),
  (41, 'BANRISUL', 16.00, 0.00, 'E'),
  (70, 'BRB BANCO DE BRASILIA', 15.00, 0.00, 'E'),
  (77, 'BANCO INTER', 0.00, 0.00, 'E'),
  (104, 'CAIXA ECONOMICA FEDERAL', 17.00, 0.00, 'E'),
  (237, 'BANCO BRADESCO', 18.50, 0.00, 'E'),
  (260, 'NU PAGAMENTOS', 0.00, 0.00, 'E'),
  (341, 'BANCO ITAU UNIBANCO', 18.50, 0.00, 'E'),
  (422, 'BANCO SAFRA', 19.00, 0.00, 'E'),
  (745, 'BANCO CITIBANK', 20.00, 0.00, 'E'),
  (748, 'BANCO COOPERATIVO SICREDI', 12.00, 0.00, 'E'),
  (756, 'BANCO COOPERATIVO SICOOB', 12.00, 0.00, 'E');

INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (758, 'OPERADOR DE CAIXA ATIVO', 'E'),
  (759, 'OPERADOR DE CAIXA BLOQUEADO', 'E'),
  (783, 'CAIXA CADASTRADO', 'E'),
  (784, 'CAIXA ENCERRADO', 'E'),
  (785, 'CONTA ABERTA', 'E'),
  (786, 'CONTA ENCERRADA', 'E');

-- Party types and registration classes the account and cashier screens read.
INSERT INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES
  (3, 'FUNCIONARIO', 'E'),
  (7, 'SOCIO', 'E'),
  (8, 'INSTITUICAO FINANCEIRA', 'E'),
  (10, 'EMPRESA', 'E'),
  (30, 'RS DIA DIA', 'E'),
  (40, 'FAMILIA', 'E');

INSERT INTO SIS_RS_IDCADASTRO (IDcRS, CADASTRO, SIT_REG) VALUES
  (1, 'UNICO', 'E'),
  (3, 'MATRIZ', 'E'),
  (4, 'FILIAL', 'E');
