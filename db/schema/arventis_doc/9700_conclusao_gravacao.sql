-- A save's commit with the check of its token in the same round trip: the token
-- the save wrote first is looked for in its own transaction and the transaction
-- committed only when it is there. A transaction the server rolled back under
-- the save (and a new one begun by its later statements) has no token: nothing
-- is committed, and the runner rolls back and runs the save again whole.
DROP PROCEDURE IF EXISTS ARV_CONCLUIR_GRAVACAO;
DELIMITER //
CREATE PROCEDURE ARV_CONCLUIR_GRAVACAO(IN pFicha CHAR(32) CHARACTER SET ascii)
SQL SECURITY INVOKER
MODIFIES SQL DATA
BEGIN
  IF NOT EXISTS (SELECT 1 FROM ARV_GRAVACAO WHERE FICHA = pFicha) THEN
    SIGNAL SQLSTATE '45000' SET MYSQL_ERRNO = 1644, MESSAGE_TEXT = 'ARV_GRAVACAO: a transação da gravação foi desfeita';
  END IF;
  COMMIT;
END//
DELIMITER ;
