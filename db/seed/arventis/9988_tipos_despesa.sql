-- The partners' expense screen offers and looks up the expense types by their
-- short name (DESPESA); a type without one takes its long name, so every live
-- type can be chosen there ("COMISSAO" among them). Names already given stay.
UPDATE fin_despesa_idtipo SET DESPESA = TIPO_DESPESA WHERE DESPESA IS NULL AND TIPO_DESPESA IS NOT NULL;
