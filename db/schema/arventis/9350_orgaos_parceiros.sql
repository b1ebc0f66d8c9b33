-- The registries of restriction bodies and partners list their live rows by
-- status, and a new partner is checked against the live partners of its party.
CREATE INDEX IF NOT EXISTS IX_ORGAORESTRICAO_STATUS ON SIS_SRS_ORGAORESTRICAO (SIT_REG, SPS);
CREATE INDEX IF NOT EXISTS IX_PARCEIRO_STATUS ON SIS_SRS_PARCEIRO (SIT_REG, SPS);
CREATE INDEX IF NOT EXISTS IX_PARCEIRO_PARTE ON SIS_SRS_PARCEIRO (IDtRS, cRS, SIT_REG);
