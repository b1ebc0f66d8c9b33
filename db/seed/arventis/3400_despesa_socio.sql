-- Expense types of the partners' expenses: the commission an employee earns.
INSERT INTO fin_despesa_idtipo (IDtDESPESA, TIPO_DESPESA, SIT_REG) VALUES
  (34, 'COMISSAO', 'E')
ON DUPLICATE KEY UPDATE IDtDESPESA = IDtDESPESA;
