// Filled by the validation and formatting routines.
