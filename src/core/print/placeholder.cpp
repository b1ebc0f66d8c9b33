// Filled by the grid, print and spreadsheet helpers.
