-- The demo user sees the current-account entry and the cash menu.
UPDATE SISINI_ACESSO SET P_FIN_CCC = 'S', P_FIN_CXA = 'S' WHERE USUARIO = 'DEMO';
