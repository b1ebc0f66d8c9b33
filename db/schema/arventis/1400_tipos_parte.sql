-- The list flags of the party types: P_LD "S" for the types a payable is
-- searched by, P_LR "S" for those a receivable is.
ALTER TABLE SIS_RS_IDTIPO
  ADD COLUMN IF NOT EXISTS P_LD CHAR(1),
  ADD COLUMN IF NOT EXISTS P_LR CHAR(1);
