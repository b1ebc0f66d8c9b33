-- One open session per user and module, kept by the database: a sign-in on
-- another computer closes the user's earlier session of the module, and two
-- sign-ins at the same moment cannot both leave theirs open. Invisible, as the
-- key of one session per computer, for the suite's modules that write this
-- table without a column list.
ALTER TABLE ARVENTIS_LOG ADD COLUMN IF NOT EXISTS SESSAO_USUARIO VARCHAR(40)
  AS (IF(SIT_REG = 'E' AND TIPO_LOG = 'ARVENTIS', CONCAT(CUS, '|', IFNULL(CMS, '')), NULL)) VIRTUAL INVISIBLE;

-- Sessions left open at once by simultaneous sign-ins are closed down to the
-- newest one, as the later sign-in closes the earlier.
UPDATE ARVENTIS_LOG L
  JOIN (SELECT SESSAO_USUARIO, MAX(NR_LOG) AS ULTIMA FROM ARVENTIS_LOG
        WHERE SESSAO_USUARIO IS NOT NULL GROUP BY SESSAO_USUARIO HAVING COUNT(*) > 1) D
    ON D.SESSAO_USUARIO = L.SESSAO_USUARIO AND L.NR_LOG < D.ULTIMA
   SET L.SIT_REG = 'F', L.DT_FECHA = CURDATE(), L.HR_FECHA = CURTIME();

CREATE UNIQUE INDEX IF NOT EXISTS UX_LOG_SESSAO_USUARIO ON ARVENTIS_LOG (SESSAO_USUARIO);
