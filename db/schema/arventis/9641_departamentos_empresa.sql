-- The company's departments, as the transport task screen names the requesting
-- department and the purchase requests it lists; kept by the suite's other
-- modules, only read here.
CREATE TABLE IF NOT EXISTS sis_rs_empresa_depto (
  DOE INT NOT NULL PRIMARY KEY,
  NOME_DEPTO VARCHAR(60),
  SIT_REG CHAR(1) NOT NULL DEFAULT 'E'
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;
