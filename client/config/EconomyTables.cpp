/*
 * Lists every row's ProductId in table order, whatever its Type, blanks and repeats included.
 */
#include "client/config/EconomyTables.h"

namespace client {

std::vector<std::string> BuyDiamondCfgLoader::GetProductId() const
{
    std::vector<std::string> ids;
    for (const BuyDiamondCfg& row : m_data)
        ids.push_back(row.ProductId);
    return ids;
}

} // namespace client
