-- General configuration: daylight-saving switch and time-zone code of the
-- date-time text. Created only when the configuration area has not.
CREATE TABLE IF NOT EXISTS CONFARV_GERAL (
  cRSS INT NOT NULL DEFAULT 0 PRIMARY KEY,
  HV CHAR(1),
  UTC VARCHAR(10)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
