-- Status texts the customer-order reports show: units available to invoice, and
-- the order states the order list filters by.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (736, 'ITEM DISPONIVEL PARA FATURAMENTO', 'E'),
  (920, 'OCC PENDENTE', 'E'),
  (921, 'OCC PARCIALMENTE ATENDIDA', 'E'),
  (922, 'OCC ATENDIDA', 'E');
