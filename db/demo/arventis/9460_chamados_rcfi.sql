-- Two tickets the demo user filed on the ticket screen, both waiting for the
-- support team: a fault to correct and a request for guidance.
INSERT IGNORE INTO ARVENTIS_RCFI (RCFI, IDtRCFI, cMS, CFS, PSE, PRI, TITULO_RCFI, DETALHE_RCFI, CUS, DT_EM, HR_EM,
                                  SPS, SIT_REG) VALUES
  (9460, 1, 3, 224, 9943, 'ALTA', 'SESSAO NAO ABRE APOS QUEDA DE ENERGIA',
   'AO ENTRAR NO SISTEMA DEPOIS DA QUEDA DE ENERGIA A SESSAO FICOU PRESA NA ESTACAO.', 1, '2024-03-05', '10:15:00',
   970, 'E'),
  (9461, 3, 3, 224, 2033, 'BAIXA', 'COMO TROCAR A SENHA',
   'PRECISO DE ORIENTACAO PARA ATUALIZAR A SENHA DE ACESSO.', 1, '2024-03-06', '16:40:00', 970, 'E');

-- The support team's user who concludes them (SUPORTE) is the demo's level-5 user.
