#pragma once

#include "tools/content/Job.h"

// What goes into the configuration bundle; see docs/tables.md. Where several files make one asset, the job of
// the first compiles them all.
namespace tools {

// tables/NAME.tsv and tables/NAME/*.tsv
void CompileTable(Job& job);
// texts/*.tsv, into the language pack and the table of translations
void CompileTexts(Job& job);
// documents/*.xml and documents/*.json, checked and then kept as they are
void CompileDocument(Job& job);

} // namespace tools
