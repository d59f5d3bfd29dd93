#pragma once

namespace tests {

// Makes the ConfigManager and runs frames, without moving the clock, until every table is loaded. A test that
// needs a row of its own then hands it to the loader's OnReadRow, before anyone has asked for rows.
void LoadTables();

} // namespace tests
