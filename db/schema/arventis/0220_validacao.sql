-- Validation and formatting: the year table, month names and calendar the date
-- helpers read, and the registers the tax-identifier and postal-code checks
-- search that no other area creates. Tables other areas may also need are
-- created only when missing.

-- Years the suite accepts in dates.
CREATE TABLE IF NOT EXISTS ARVENTIS_ANOS (
  ANO INT NOT NULL PRIMARY KEY
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

CREATE TABLE IF NOT EXISTS ZTR_MES (
  MES_NR INT NOT NULL PRIMARY KEY,
  MES VARCHAR(20)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- One row per day; DATA is the day-of-week code ("SB" Saturday, "DO" Sunday),
-- FT "S" on a holiday.
CREATE TABLE IF NOT EXISTS ZTR_CALENDARIO (
  ANO INT NOT NULL,
  MES INT NOT NULL,
  DIA INT NOT NULL,
  DATA CHAR(2),
  FT CHAR(1) NOT NULL DEFAULT 'N',
  PRIMARY KEY (ANO, MES, DIA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Master list of parties: the address key each one uses.
CREATE TABLE IF NOT EXISTS SIS_RS (
  CRS INT NOT NULL,
  IDtRS INT NOT NULL,
  RAZAO_SOCIAL VARCHAR(100),
  IDCEP INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  PRIMARY KEY (IDtRS, CRS),
  KEY IX_SIS_RS_CEP (IDCEP)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Authorised clients.
CREATE TABLE IF NOT EXISTS SIS_RS_RAZAOAUTO (
  CRS INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  RAZAO_SOCIAL VARCHAR(100),
  CNPJ VARCHAR(18),
  CPF VARCHAR(14),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;

-- Clients of the outside firm KUV.
CREATE TABLE IF NOT EXISTS sis_rs_cliente_especifico_kuv (
  CRS INT NOT NULL PRIMARY KEY,
  KUV CHAR(1)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
