-- Reference texts of the current-account screen's filters. Movement kinds and
-- cash-operation kinds carry fixed codes (1 deposit, 2 withdrawal, 3 transfer;
-- 1 cash movement, 2 bank reconciliation, 3 settlement control); the deposit and
-- withdrawal rows are those the settlement chain writes (deposit type 9 of species
-- 4, withdrawal type 9 of species 2). Rows an installation may have renamed are
-- left as they are.

INSERT IGNORE INTO fin_conta_move_arqidtipo (IDtMove, TIPO_MOVE, SIT_REG) VALUES
  (1, 'DEPOSITO', 'E'),
  (2, 'SAQUE', 'E'),
  (3, 'TRANSFERENCIA', 'E');

INSERT IGNORE INTO FIN_CONTA_MOVE_DEPO_IDESPECIE (IDeDEPO, ESPECIE_DEPO, SIT_REG) VALUES
  (1, 'DINHEIRO', 'E'),
  (2, 'CHEQUE', 'E'),
  (3, 'CARTAO', 'E'),
  (4, 'CREDITO EM CONTA', 'E');

INSERT IGNORE INTO FIN_CONTA_MOVE_DEPO_IDTIPO (IDtDEPO, TIPO_DEPO, IDeDEPO, SIT_REG) VALUES
  (1, 'DEPOSITO EM DINHEIRO', 1, 'E'),
  (2, 'DEPOSITO EM CHEQUE', 2, 'E'),
  (3, 'CREDITO DE CARTAO', 3, 'E'),
  (9, 'RECEBIMENTO DE TITULO', 4, 'E');

INSERT IGNORE INTO FIN_CONTA_MOVE_SAQUE_IDESPECIE (IDeSAQUE, ESPECIE_SAQUE, SIT_REG) VALUES
  (1, 'DINHEIRO', 'E'),
  (2, 'DEBITO EM CONTA', 'E'),
  (3, 'CHEQUE', 'E');

INSERT IGNORE INTO FIN_CONTA_MOVE_SAQUE_IDTIPO (IDtSAQUE, TIPO_SAQUE, IDeSAQUE, SIT_REG) VALUES
  (1, 'SAQUE EM DINHEIRO', 1, 'E'),
  (3, 'CHEQUE COMPENSADO', 3, 'E'),
  (9, 'PAGAMENTO DE TITULO', 2, 'E');

INSERT IGNORE INTO fin_conta_move_transf_idespecie (IDeTRANSF, ESPECIE_TRANSF, SIT_REG) VALUES
  (1, 'ENTRE CONTAS', 'E'),
  (2, 'CAIXA CENTRAL', 'E');

INSERT IGNORE INTO fin_conta_move_transf_idtipo (IDtTRANSF, TIPO_TRANSF, IDeTRANSF, SIT_REG) VALUES
  (1, 'TRANSFERENCIA ENTRE CONTAS', 1, 'E'),
  (2, 'DEPOSITO DO COFRE', 2, 'E'),
  (3, 'SAQUE PARA O COFRE', 2, 'E');

INSERT IGNORE INTO FIN_CONTA_OPCX_IDTIPO (IDtOPCX, TIPO_OPCX, SIT_REG) VALUES
  (1, 'MOVIMENTAÇÃO CAIXA', 'E'),
  (2, 'CONCILIAÇÃO BANCARIA', 'E');

INSERT IGNORE INTO fin_conta_opcx_caixa_idtipo (IDtCaixa, TIPO_CAIXA, SIT_REG) VALUES
  (1, 'CAIXA INTERNO', 'E'),
  (2, 'CAIXA CENTRAL', 'E');

INSERT IGNORE INTO fin_conta_opcx_conciliacao_idtipo (IDtCbca, TIPO_Cbca, SIT_REG) VALUES
  (1, 'EXTRATO BANCARIO', 'E');

INSERT IGNORE INTO FIN_CONTA_OPCX_BAIXA_IDTIPO (IDtBX, TIPO_BAIXA, SIT_REG) VALUES
  (3, 'TRANSFERENCIA', 'E');
