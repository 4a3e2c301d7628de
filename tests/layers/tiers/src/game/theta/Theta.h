#pragma once
// A folder without a line in the table.
