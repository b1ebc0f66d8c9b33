-- A counter row for every keyword: a row must exist before a save locks it (a
-- lock on a missing row is a gap lock). The number starts above the table's
-- greatest key on first use, so the seed leaves ULTIMO at 0 and never lowers it.
INSERT IGNORE INTO ARVENTIS_NUMERADOR (PALAVRA, ULTIMO) VALUES
  ('OS', 0), ('TEMPRMX', 0), ('TEMPRMX_CTRLEPF', 0), ('FENTRADA', 0), ('VENDA', 0), ('RSVENDA', 0),
  ('COTVENDA', 0), ('FLUXO', 0), ('PREFISCAL', 0), ('PREFATURA', 0), ('RECEITA', 0), ('REGRA FISCAL', 0),
  ('ENVIO', 0), ('CTRLEPF', 0), ('FORNECEDOR', 0), ('PARTICIPANTE', 0), ('CHKLIST', 0), ('RME', 0),
  ('VCODPROD', 0), ('ENTRADA', 0), ('XMLAUTO', 0), ('LFSERVICO', 0), ('LCDF', 0), ('BAIXA', 0),
  ('DESPESA', 0), ('DUPLICATA', 0), ('FATURA', 0), ('IND_SOLPRODUCAO', 0), ('RMR', 0), ('VDASERV', 0),
  ('ESTOQUE CENTRAL', 0), ('OIST', 0), ('SCPRA', 0), ('PCFOR', 0), ('DEVCPRA', 0), ('SBCKP', 0),
  ('RMERC', 0), ('CRSTT', 0), ('LOG', 0), ('COLETA', 0), ('TEMPVDA', 0), ('IVTO', 0), ('CRS', 0),
  ('BOLETO', 0), ('VNRXML', 0), ('TRANSF', 0), ('PENDENCIA', 0);
