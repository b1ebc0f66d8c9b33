-- Every adjustment keeps its amount with its sign (charges less discount), as the
-- settlements and the bank-slip batches write it, so the rows of a title add up to
-- what it changed. The title adjustment's discounts written before this were kept
-- positive: its rows are the type-1 ones that name the other kind of title as 0.
UPDATE fin_ajuste SET vAJUSTAR = -vAJUSTAR
WHERE IDtAjuste = 1 AND (NR_FATURA = 0 OR NR_DUPLICATA = 0) AND vAJUSTAR > 0;
