-- Status texts of the order states the order list filters by (736, a unit still
-- to invoice, comes with the customer orders).
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (920, 'OCC PENDENTE', 'E'),
  (921, 'OCC PARCIALMENTE ATENDIDA', 'E'),
  (922, 'OCC ATENDIDA', 'E');
