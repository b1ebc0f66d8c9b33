-- The demo company's supplier purchase orders classified in the expense-code
-- catalogue the posting screen keeps (adm_estatistica_despesa_despcod): the goods
-- bought under "COMPRAS DE MERCADORIAS", the consumption order under "MATERIAL DE
-- ESCRITORIO" and the outside repair under "SERVIÇOS DE TERCEIROS". The order's own
-- classification columns, which the purchase-request maintenance shows, follow its
-- statistics code.
--
-- The demo's administrative cost centre keeps a name of its own: the seed already
-- names its cost centre 99 "ADMINISTRATIVO", and a list picked by name would always
-- find that one.
UPDATE adm_estatistica_centrocusto SET CENTRO_CUSTO = 'ADMINISTRAÇÃO' WHERE CCC = 1601;

UPDATE FIN_OCF SET CCSP = 1620 WHERE NR_OCF IN (5501, 5601);
UPDATE FIN_OCF SET CCSP = 1607 WHERE NR_OCF IN (5502, 5602);
UPDATE FIN_OCF SET CCSP = 1615 WHERE NR_OCF = 5503;

UPDATE FIN_OCF A
JOIN adm_estatistica E ON E.CCSP = A.CCSP
JOIN adm_estatistica_despesa_despcod D ON D.TPD = E.TPD
SET A.TPD = D.TPD, A.CCC = D.CCC, A.GRD = D.GRD, A.cGD = D.cGD
WHERE A.NR_OCF IN (5501, 5502, 5503, 5601, 5602);
