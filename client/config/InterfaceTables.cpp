/*
 * Deals out tips from two lists: RandomGet moves a tip from the waiting list to the shown one, and
 * swaps the lists once none is waiting.
 */
#include "client/config/InterfaceTables.h"

#include "client/core/GameItemUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace client {

std::string SysMsgCfgLoader::RandomGet(int& position)
{
    if (m_clientShowedMsg.empty())
        m_clientShowedMsg.swap(m_hasShowedMsg);
    // Still empty after the swap means there are no tips at all; position is left untouched.
    if (m_clientShowedMsg.empty())
        return {};
    const auto drawn =
        m_clientShowedMsg.begin() + Random::Range(0, static_cast<int>(m_clientShowedMsg.size()));
    // Moved out before its slot is erased, and read from its new place afterwards.
    const SysMsgCfg& tip = m_hasShowedMsg.emplace_back(std::move(*drawn));
    m_clientShowedMsg.erase(drawn);
    position = tip.position;
    return GameItemUtil::GetLanguage(tip.langage);
}

const SysMsgCfg* SysMsgCfgLoader::GetCfg(const std::string& language) const
{
    const SysMsgCfg* row = m_data.Find(language);
    if (!row)
        Log::Info("系统提示配置中无此中文包{}", language);
    return row;
}

void SysMsgCfgLoader::OnReadRow(SysMsgCfg row)
{
    // A copy, since the row itself moves into the keyed table below.
    if (row.Type == 0)
        m_clientShowedMsg.push_back(row);
    TableLoader::OnReadRow(std::move(row));
}

void SysMsgCfgLoader::OnUnload()
{
    // The lists go with the table, or a reload would add each tip a second time.
    m_data.Clear();
    m_clientShowedMsg.clear();
    m_hasShowedMsg.clear();
}

} // namespace client
