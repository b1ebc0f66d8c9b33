-- Two tickets the demo user filed on the ticket screen, both waiting for the
-- support team: a fault to correct and a request for guidance.
INSERT IGNORE INTO ARVENTIS_RCFI (RCFI, IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM,
                                  SPS, SIT_REG) VALUES
  (9460, 1, 3, 224, 9943, 'ALTA', 'SESSAO NAO ABRE APOS QUEDA DE ENERGIA',
   'AO ENTRAR NO SISTEMA DEPOIS DA QUEDA DE ENERGIA A SESSAO FICOU PRESA NA ESTACAO.', 1, '2024-03-05', '10:15:00',
   970, 'E'),
  (9461, 3, 3, 224, 2033, 'BAIXA', 'COMO TROCAR A SENHA',
   'PRECISO DE ORIENTACAO PARA ATUALIZAR A SENHA DE ACESSO.', 1, '2024-03-06', '16:40:00', 970, 'E');

-- The support team's analyst signs in as SUPORTE, password "demo", at level 5:
-- he lists the open tickets and concludes them.
INSERT IGNORE INTO SIS_SRS_USUARIO (CUS, NOME, IDtRS, cRS, SIT_REG) VALUES (72, 'ANALISTA SUPORTE TECNICO', 3, 1, 'E');
INSERT INTO SISINI_ACESSO (USUARIO, ACESSO, CUS, NA_SHA, DT_ATUA, P_SIS, P_FIN, SIT_REG)
SELECT 'SUPORTE', 'fakg', 72, 5, NULL, 'S', 'S', 'E' FROM DUAL
WHERE NOT EXISTS (SELECT 1 FROM SISINI_ACESSO WHERE USUARIO = 'SUPORTE');
