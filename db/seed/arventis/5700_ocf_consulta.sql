-- The status filter of the supplier purchase-order query offers the statuses an
-- order's supplier-order link takes, with the texts the result list shows.
INSERT IGNORE INTO ztr_status_fatura (SPS, STATUS, SIT_REG) VALUES
  (770, 'OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO', 'E'),
  (772, 'OCF REPROVADA PELO FINANCEIRO', 'E'),
  (774, 'OCF APROVADA PELO FINANCEIRO', 'E'),
  (776, 'OCF REPARO EXTERNO APROVADA PELO FINANCEIRO', 'E'),
  (382, 'REPARO EXTERNO LIBERADO PELO FINANCEIRO', 'E');
