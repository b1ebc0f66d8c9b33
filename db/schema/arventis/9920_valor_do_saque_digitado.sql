-- The vault journal keeps the amount drawn as the user typed it (thousands point
-- and decimal comma included); nothing reads it back as a number.
ALTER TABLE RELMOVIMENTO MODIFY COLUMN vMOVIMENTO VARCHAR(30);
