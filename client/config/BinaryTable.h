#pragma once

#include "client/config/ConfigLoaderBase.h"

namespace client {

// Decodes a MessagePack array of rows, each an array of the fields in row order, in which nil leaves a field
// as it is. Never throws: a bad row is logged under the table's name and ends the table.
void ParseBinaryTable(std::string_view name, std::string_view bytes, const RowSink& rows);

} // namespace client
