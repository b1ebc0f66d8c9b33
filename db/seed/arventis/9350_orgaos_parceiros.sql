-- Statuses of the partners and restriction bodies; an installation may have
-- written its own texts already.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (864, 'PARCEIRO ATIVO', 'E'),
  (865, 'PARCEIRO BLOQUEADO', 'E'),
  (866, 'ORGAO DE RESTRIÇÃO ATIVO', 'E'),
  (867, 'ORGAO DE RESTRIÇÃO BLOQUEADO', 'E');
