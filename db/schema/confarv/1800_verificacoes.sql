-- Days by which the lowest pending receiving protocol may be older than the one in hand.
ALTER TABLE IF EXISTS confarv_derec ADD COLUMN IF NOT EXISTS DIAS_RMR INT;
