-- One row each time a workstation is sent to the suite's updater.
CREATE TABLE IF NOT EXISTS arventis18_modulo_torvalin_ad (
  NR_MODULO_TORVALIN_AD INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cCUARV INT,
  CMS INT,
  MAIOR INT,
  MENOR INT,
  REV INT,
  CF_EM INT,
  DT_EM DATE,
  HR_EM TIME,
  SPS INT,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
