-- The partner registry finds a partner's CPF and mobile among every row of the
-- register, deleted ones included.
CREATE INDEX IF NOT EXISTS IX_SOCIO_CPF ON SIS_RS_SOCIO (CPF);
CREATE INDEX IF NOT EXISTS IX_SOCIO_CELULAR ON SIS_RS_SOCIO (CELULAR);
