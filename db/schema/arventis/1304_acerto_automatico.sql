-- The settlement register's new code comes from the database (one above the
-- greatest code, never handed out twice), not from a read of the last code.
ALTER TABLE FIN_AF_CADACERTO MODIFY COLUMN CAF INT NOT NULL AUTO_INCREMENT;
