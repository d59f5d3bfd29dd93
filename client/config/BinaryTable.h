#pragma once

#include "client/config/ConfigLoaderBase.h"

namespace client {

// Decodes a MessagePack array of rows, each an array of the fields in row order, in which nil leaves a field
// as it is. Never throws: a bad row is logged under the table's name and ends the table.
void ParseBinaryTable(std::string_view name, std::string_view bytes, const RowSink& rows);

// Decodes the value at the front of the bytes into the field, as a row would, and drops it from the bytes.
// Nothing of the table reader calls it. Throws DataError.
void ReadFieldValue(std::string_view& bytes, const ConfigField& field);

} // namespace client
