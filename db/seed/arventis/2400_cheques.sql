-- Status texts of cheque sheets and the party types the cheque screens list.
INSERT IGNORE INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (729, 'PARCELA XML LANCADA', 'E'),
  (741, 'CHEQUE BLOQUEADO', 'E'),
  (742, 'CHEQUE LIBERADO', 'E'),
  (748, 'CHEQUE SUSTADO', 'E');

INSERT IGNORE INTO SIS_RS_IDTIPO (IDtRS, TIPO_RS, SIT_REG) VALUES
  (1, 'CLIENTE', 'E'),
  (4, 'FORNECEDOR', 'E');
