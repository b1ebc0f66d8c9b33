-- The demo's two sales registers are free to open: the demo cashier (user DEMO,
-- employee 1, internal account "CAIXA LOJA") opens one of them.
UPDATE FIN_CONTA_CTACXA_ARQUIVO SET SPS = 781 WHERE IDcaixa IN (1, 2) AND SPS = 783;
