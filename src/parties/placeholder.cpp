// Keeps the library non-empty until its first screen lands.
