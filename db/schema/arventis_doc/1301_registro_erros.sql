-- Error tags are recorded as the screens write them, whatever their length.
ALTER TABLE ARVENTIS_ERRO MODIFY COLUMN COD_ERRO VARCHAR(100) NOT NULL;
