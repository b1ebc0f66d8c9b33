-- The code texts of the NF-e layout that the own NF-e views show beside their
-- codes: presence indicator, printed-form layout, emission type, purpose and
-- destination of the operation. An installation's own rows are kept.
INSERT IGNORE INTO fiscalztr_nfe_indpres (indPres, INDICADOR_PRESENCA, SIT_REG) VALUES
  (0, '0-NÃO SE APLICA', 'E'),
  (1, '1-OPERAÇÃO PRESENCIAL', 'E'),
  (2, '2-OPERAÇÃO NÃO PRESENCIAL, PELA INTERNET', 'E'),
  (3, '3-OPERAÇÃO NÃO PRESENCIAL, TELEATENDIMENTO', 'E'),
  (4, '4-NFC-E EM OPERAÇÃO COM ENTREGA A DOMICÍLIO', 'E'),
  (5, '5-OPERAÇÃO PRESENCIAL, FORA DO ESTABELECIMENTO', 'E'),
  (9, '9-OPERAÇÃO NÃO PRESENCIAL, OUTROS', 'E');

INSERT IGNORE INTO fiscalztr_nfe_danfe (tpImp, TIPO_IMPRESSAO, SIT_REG) VALUES
  (0, '0-SEM GERAÇÃO DE DANFE', 'E'),
  (1, '1-DANFE NORMAL, RETRATO', 'E'),
  (2, '2-DANFE NORMAL, PAISAGEM', 'E'),
  (3, '3-DANFE SIMPLIFICADO', 'E'),
  (4, '4-DANFE NFC-E', 'E'),
  (5, '5-DANFE NFC-E EM MENSAGEM ELETRÔNICA', 'E');

INSERT IGNORE INTO fiscalztr_nfe_tpemis (tpEmis, TIPODE_EMISSAONFe, SIT_REG) VALUES
  (1, '1-EMISSÃO NORMAL', 'E'),
  (2, '2-CONTINGÊNCIA FS-IA', 'E'),
  (4, '4-CONTINGÊNCIA EPEC', 'E'),
  (5, '5-CONTINGÊNCIA FS-DA', 'E'),
  (6, '6-CONTINGÊNCIA SVC-AN', 'E'),
  (7, '7-CONTINGÊNCIA SVC-RS', 'E');

INSERT IGNORE INTO fiscalztr_nfe_finalidade (finNFe, NOME_FINNFe, SIT_REG) VALUES
  (1, '1-NF-E NORMAL', 'E'),
  (2, '2-NF-E COMPLEMENTAR', 'E'),
  (3, '3-NF-E DE AJUSTE', 'E'),
  (4, '4-DEVOLUÇÃO DE MERCADORIA', 'E');

INSERT IGNORE INTO fiscalztr_nfe_iddest (idDest, DESTINO_OPERACAO, SIT_REG) VALUES
  (1, '1-OPERAÇÃO INTERNA', 'E'),
  (2, '2-OPERAÇÃO INTERESTADUAL', 'E'),
  (3, '3-OPERAÇÃO COM EXTERIOR', 'E');
