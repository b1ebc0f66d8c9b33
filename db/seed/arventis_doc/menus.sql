-- Procedures and process steps of the help, information and launcher windows.
INSERT INTO arventis_doc_ast_procedimento (CFS, NOME_PROCEDIMENTO, PRC, SIT_REG) VALUES
  (12, 'AJUDA DO SISTEMA', 1201, 'E'),
  (562, 'FORMULARIOS', 56201, 'E'),
  (574, 'INFORMACOES DO SISTEMA', 57401, 'E');

-- Step 9989 turns the help window into the status explorer.
INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (9988, 'AJUDA GERAL DO SISTEMA', 1201, 'AJUDA GERAL DO SISTEMA ARVENTIS', 'E'),
  (9989, 'CONSULTAR STATUS-SPS', 1201, 'CONSULTA DOS STATUS DO PROCESSO', 'E');
