-- A step may be offered by several processes: the billing screen's query,
-- report and statistics modes each offer the billing steps under their own
-- process. The key of a step becomes the step within its process (applied again,
-- the same key is built again).
UPDATE arventis_doc_pse_processo SET PRC = 0 WHERE PRC IS NULL;
ALTER TABLE arventis_doc_pse_processo
  MODIFY PRC INT NOT NULL DEFAULT 0,
  DROP PRIMARY KEY,
  ADD PRIMARY KEY (PSE, PRC);
