-- Internal mail: the sender kinds the new message offers (SEL 'S'; kind 4 is the
-- system's own messages, as the purchase-order approval writes them), the
-- message priorities, the ready-made subjects and the read and archived statuses
-- (925, unread, comes with the shared services).
INSERT INTO sis_correio_idremetente (IDtREMT, TIPO_REMETENTE, SEL, SIT_REG) VALUES
  (1, 'USUARIO SELECIONADO', 'S', 'E'),
  (2, 'RAZÃO SOCIAL', 'S', 'E'),
  (3, 'NOVO CONTATO', 'S', 'E'),
  (4, 'SISTEMA ARVENTIS', 'N', 'E')
ON DUPLICATE KEY UPDATE TIPO_REMETENTE = VALUES(TIPO_REMETENTE), SEL = VALUES(SEL), SIT_REG = VALUES(SIT_REG);

INSERT INTO sis_correio_statusmsg (sMSG, STATUS_MSG, SIT_REG) VALUES
  (1, '1-NORMAL', 'E'),
  (2, '2-URGENTE', 'E'),
  (3, '3-SUPER URGENTE', 'E')
ON DUPLICATE KEY UPDATE STATUS_MSG = VALUES(STATUS_MSG), SIT_REG = VALUES(SIT_REG);

INSERT INTO sis_correio_msgpronta (IDmsgPRONTA, MSG_PRONTA, SIT_REG) VALUES
  (1, 'RETORNAR A LIGAÇAO', 'E'),
  (2, 'CLIENTE COBRA POSICAO OS', 'E')
ON DUPLICATE KEY UPDATE MSG_PRONTA = VALUES(MSG_PRONTA), SIT_REG = VALUES(SIT_REG);

INSERT INTO ztr_status (SPS, STATUS, SIT_REG) VALUES
  (926, 'MENSAGEM LIDA', 'E'),
  (928, 'MENSAGEM ARQUIVADA', 'E')
ON DUPLICATE KEY UPDATE STATUS = VALUES(STATUS), SIT_REG = VALUES(SIT_REG);
