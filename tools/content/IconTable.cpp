/*
 * Makes one row for each picture whose bundle lies below ui/texture/, with the bundle shortened to
 * its stem: "ui/texture/items.bundle" becomes "items".
 */
#include "tools/content/IconTable.h"

#include "client/config/PresentationTables.h"
#include "tools/content/Pictures.h"
#include "tools/content/TableBytes.h"

namespace tools {

void CompileIconTable(Job& job)
{
    std::vector<client::IconCfg> rows;
    for (const auto& [picture, bundle] : ListPictures(job))
        if (bundle.starts_with("ui/texture/"))
            rows.push_back({picture, std::filesystem::path(bundle).stem().string()});
    EmitTable<client::IconCfgLoader>(job, rows);
}

} // namespace tools
