-- One open session per user, workstation and module, kept by the database: the
-- opening of a second one is refused by the unique key, however many sign-ins
-- run at once. Invisible, so that the suite's other modules that write this
-- table without a column list are not affected.
ALTER TABLE ARVENTIS_LOG ADD COLUMN IF NOT EXISTS SESSAO_ABERTA VARCHAR(120)
  AS (IF(SIT_REG = 'E' AND TIPO_LOG = 'ARVENTIS',
         CONCAT(CUS, '|', IFNULL(COMPUTADOR, ''), '|', IFNULL(CMS, '')), NULL)) VIRTUAL INVISIBLE;

-- Sessions left open twice by the old check are closed down to their newest one
-- first, as the next sign-in would have closed them.
UPDATE ARVENTIS_LOG L
  JOIN (SELECT SESSAO_ABERTA, MAX(NR_LOG) AS ULTIMA FROM ARVENTIS_LOG
        WHERE SESSAO_ABERTA IS NOT NULL GROUP BY SESSAO_ABERTA HAVING COUNT(*) > 1) D
    ON D.SESSAO_ABERTA = L.SESSAO_ABERTA AND L.NR_LOG < D.ULTIMA
   SET L.SIT_REG = 'F', L.DT_FECHA = CURDATE(), L.HR_FECHA = CURTIME();

CREATE UNIQUE INDEX IF NOT EXISTS UX_LOG_SESSAO_ABERTA ON ARVENTIS_LOG (SESSAO_ABERTA);
