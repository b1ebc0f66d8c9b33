-- The statuses the finance query's status lists offer: the bills' and the
-- invoices'. The bill states its colours tell apart that the shared status table
-- does not name go into the bills' list itself.
INSERT IGNORE INTO ztr_status_duplicata (SPS, STATUS, SIT_REG) VALUES
  (732, 'DUPLICATA VENCIDA EM COBRANÇA-DCC', 'E'),
  (733, 'DUPLICATA VENCIDA OU PROTESTADA', 'E'),
  (734, 'DUPLICATA PAGA AGUARDANDO ACERTO DE CONTA', 'E'),
  (945, 'DUPLICATA PAGA ATRAVES DO DCC', 'E');

INSERT IGNORE INTO ztr_status_duplicata (SPS, STATUS, SIT_REG)
SELECT SPS, STATUS, 'E' FROM ztr_status
WHERE SPS IN (730, 731, 732, 733, 734, 933, 943, 944, 945) AND STATUS IS NOT NULL;

INSERT IGNORE INTO ztr_status_fatura (SPS, STATUS, SIT_REG)
SELECT SPS, STATUS, 'E' FROM ztr_status
WHERE SPS IN (790, 791, 792, 793, 794, 940, 941) AND STATUS IS NOT NULL;
