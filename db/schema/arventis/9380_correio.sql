-- Internal mail: the message key takes the name every reader uses, the read and
-- archive stamps of a message, the sender kinds, the message priorities and the
-- ready-made subjects of a new message.
ALTER TABLE SIS_CORREIO CHANGE COLUMN IF EXISTS NR_CORREIO NR_MSG INT NOT NULL AUTO_INCREMENT;

-- A user's mailbox is read by addressee, status and row state.
CREATE INDEX IF NOT EXISTS IX_CORREIO_CAIXA ON SIS_CORREIO (cUS_Dest, SPS, SIT_REG);
-- The new index leads with the same columns.
DROP INDEX IF EXISTS IX_CORREIO_DEST ON SIS_CORREIO;

-- One row per message once it was read or archived; the key keeps it one.
CREATE TABLE IF NOT EXISTS SIS_CORREIO_ARQPOSICAO (
  NR_MSG INT NOT NULL PRIMARY KEY,
  DT_LER DATE,
  HR_LER TIME,
  DT_ARQ DATE,
  HR_ARQ TIME,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS sis_correio_idremetente (
  IDtREMT INT NOT NULL PRIMARY KEY,
  TIPO_REMETENTE VARCHAR(60),
  SEL CHAR(1),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS sis_correio_statusmsg (
  sMSG INT NOT NULL PRIMARY KEY,
  STATUS_MSG VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS sis_correio_msgpronta (
  IDmsgPRONTA INT NOT NULL PRIMARY KEY,
  MSG_PRONTA VARCHAR(100),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
