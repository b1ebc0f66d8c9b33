-- Sign-in, main window, password change and session release: their procedures
-- and steps, and the subject the session-release screen offers for module 3.
INSERT INTO arventis_doc_ast (AST, ASSUNTO, SIT_REG) VALUES
  (301, 'ACESSO AO SISTEMA FINANCEIRO', 'E');

INSERT INTO arventis18_modulo_ast (CMS, AST, SIT_REG) VALUES (3, 301, 'E');

INSERT INTO arventis_doc_ast_topico (TOP, NOME_TOPICO, AST, SIT_REG) VALUES
  (30101, 'ENTRADA E SESSAO DO USUARIO', 301, 'E');

INSERT INTO arventis_doc_ast_procedimento (CFS, NOME_PROCEDIMENTO, PRC, TOP, SIT_REG) VALUES
  (474, 'ACESSO AO SISTEMA', 99703, 30101, 'E'),
  (325, 'ABERTURA FINANCEIRO', 98403, 30101, 'E'),
  (482, 'CADASTRO DE SENHA', 48201, 30101, 'E'),
  (483, 'RCFI LOG', 48301, 30101, 'E');

INSERT INTO arventis_doc_pse_processo (PSE, SEL, PRC, PROCESSO, SIT_REG) VALUES
  (9909, 'ENTRAR NO SISTEMA', 99703, 'VALIDACAO DO USUARIO E DA SENHA', 'E'),
  (9943, 'ABRIR SESSAO', 98403, 'ABERTURA DA SESSAO DO USUARIO', 'E'),
  (2033, 'ATUALIZAR SENHA', 48201, 'ATUALIZACAO DA SENHA DO USUARIO', 'E'),
  (2023, 'LIBERAR LOG ABERTO', 48301, 'LIBERACAO DE SESSAO ABERTA', 'E');
