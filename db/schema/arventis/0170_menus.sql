-- Version registered for each workstation (kept by the suite's updater; the
-- information window reads when this workstation took the running version).
CREATE TABLE IF NOT EXISTS arventis_computador_torvalin (
  NR_COMPUTADOR_TORVALIN INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  cCUARV INT NOT NULL,
  CMS INT NOT NULL,
  MAIOR INT,
  MENOR INT,
  REV VARCHAR(10),
  DT_ATUA DATE,
  HR_ATUA TIME,
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E',
  KEY IX_COMPUTADOR_TORVALIN (cCUARV, CMS, SIT_REG)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
