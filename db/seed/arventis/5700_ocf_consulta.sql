-- The status filter of the supplier purchase-order query offers the statuses an
-- order's supplier-order link takes, with the texts the result list shows. Rows an
-- installation may edit: added only when their code is missing.
INSERT INTO ztr_status_fatura (SPS, STATUS, SIT_REG)
SELECT n.SPS, n.STATUS, 'E' FROM (
  SELECT 770 AS SPS, 'OCF AGUARDANDO LIBERAÇÃO DO FINANCEIRO' AS STATUS UNION ALL
  SELECT 772, 'OCF REPROVADA PELO FINANCEIRO' UNION ALL
  SELECT 774, 'OCF APROVADA PELO FINANCEIRO' UNION ALL
  SELECT 776, 'OCF REPARO EXTERNO APROVADA PELO FINANCEIRO' UNION ALL
  SELECT 382, 'REPARO EXTERNO LIBERADO PELO FINANCEIRO') n
WHERE NOT EXISTS (SELECT 1 FROM ztr_status_fatura z WHERE z.SPS = n.SPS);
