/*
 * Calculates any input as a formula; no exception may escape.
 */
#include "client/config/FormulaParserManager.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    client::FormulaParserManager().CalcFormula({{"a", 2}}, std::string(data, size));
    return 0;
}
