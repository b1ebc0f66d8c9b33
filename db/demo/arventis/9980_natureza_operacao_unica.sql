-- One catalogue row per nature-of-operation code: the outgoing NF-e's demo once wrote
-- a second row of code 5102 (8180), which every report joining the catalogue by code
-- listed beside the first. Databases built before keep it until this removes it.
DELETE FROM fiscalztr_natoperacao WHERE NR_NATOPERACAO = 8180 AND CNOP = 5102;
