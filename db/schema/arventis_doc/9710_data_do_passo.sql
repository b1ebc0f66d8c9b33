-- A step's last position date is kept as the text the suite's other modules
-- read, "DD/MM/YYYY"; dates stored before are rewritten in that form.
ALTER TABLE arventis_doc_pse_processo MODIFY DATA VARCHAR(10);
UPDATE arventis_doc_pse_processo SET DATA = DATE_FORMAT(STR_TO_DATE(DATA, '%Y-%m-%d'), '%d/%m/%Y')
WHERE DATA REGEXP '^[0-9]{4}-[0-9]{2}-[0-9]{2}$';
