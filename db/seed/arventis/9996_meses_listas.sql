-- The names the month lists show, the same upper-case names as MES; a name the
-- suite's other modules already put there is kept.
UPDATE ZTR_MES
SET MES_ES = ELT(MES_NR, 'JANEIRO', 'FEVEREIRO', 'MARÇO', 'ABRIL', 'MAIO', 'JUNHO', 'JULHO', 'AGOSTO',
                 'SETEMBRO', 'OUTUBRO', 'NOVEMBRO', 'DEZEMBRO')
WHERE MES_ES IS NULL AND MES_NR BETWEEN 1 AND 12;
