-- Openings of the main window per day, all users together. One row per day:
-- the unique key lets each opening count itself in one statement.
CREATE TABLE IF NOT EXISTS ARVENTIS_USER_INFO (
  ID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  DATA DATE NOT NULL,
  TIME TIME,
  QTD_V INT NOT NULL DEFAULT 0,
  UNIQUE KEY UX_USER_INFO_DATA (DATA)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
