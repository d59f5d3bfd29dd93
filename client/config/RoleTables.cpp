/*
 * Finds roles by ID or by Prof, and puts random names together from parts. Each role row enters
 * two tables, which have to be filled and emptied together. Name rows are sorted by the start of
 * their ID into one list per part, and a name takes one draw from each list it needs.
 */
#include "client/config/RoleTables.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameConvert.h"
#include "engine/base/Bytes.h"
#include "engine/base/Random.h"

namespace client {

std::string RoleKeyCfgLoader::SexSpriteOf(int rolekey)
{
    const Handle<RoleKeyCfgLoader> roles = ConfigManager::Get<RoleKeyCfgLoader>();
    // Every sex but 0 gives the woman's sprite, so this 1 matches the -1 that an unknown key
    // yields.
    return roles ? roles->GetSexSpriteName(rolekey) : std::string(SexSpriteName(1));
}

const RoleKeyCfg* RoleKeyCfgLoader::GetConfigByShowBone(std::string_view showBone) const
{
    return m_data.First(&RoleKeyCfg::ShowBone, showBone);
}

int RoleKeyCfgLoader::GetSexByRoleKey(int roleKey) const
{
    return ValueOr(m_data.Find(roleKey), &RoleKeyCfg::Sex, -1);
}

int RoleKeyCfgLoader::GetProfByRoleKey(int roleKey) const
{
    return ValueOr(m_data.Find(roleKey), &RoleKeyCfg::Prof, -1);
}

int RoleKeyCfgLoader::GetSexByProf(int prof) const
{
    return ValueOr(m_dataProf.Find(prof), &RoleKeyCfg::Sex, -1);
}

Vec3 RoleKeyCfgLoader::GetSize(int rolekey) const
{
    // "1,2,1" gives three parts and is converted, while "1,2" gives the default. A missing row has
    // an empty Size and ends there too.
    const std::vector<std::string> parts = Split(ValueOr(m_data.Find(rolekey), &RoleKeyCfg::Size), ',');
    return parts.size() == 3 ? GameConvert::Vector3Convert(parts) : Vec3(1);
}

void RoleKeyCfgLoader::OnReadRow(RoleKeyCfg row)
{
    // Stored as a copy, because the next line moves the row away. When roles share a Prof, the
    // last one read answers for it.
    m_dataProf.Replace(row.Prof, RoleKeyCfg(row));
    TableLoader::OnReadRow(std::move(row));
}

void RoleKeyCfgLoader::OnUnload()
{
    // The base's version is not called from here, so its table has to be cleared as well.
    m_data.Clear();
    m_dataProf.Clear();
    m_dataStrings.clear();
}

std::string RoleRandomNameCfgLoader::RandomRoleName() const
{
    // One draw after the other, so that a seed gives the same name with every compiler.
    std::string name = GetName();
    name += GetLastName();
    return name + GetWordName();
}

std::string RoleRandomNameCfgLoader::RandomEnglishName() const
{
    const std::string name = GetEnglishName();
    return name + GetEnglishWordName();
}

void RoleRandomNameCfgLoader::OnReadRow(RoleRandomNameCfg row)
{
    constexpr std::size_t PrefixLength = 3;
    constexpr int FirstPrefix = 151;
    const std::string id = std::to_string(row.ID);
    // A shorter ID has no complete prefix, and its few digits would be taken for one.
    if (id.size() < PrefixLength)
        throw DataError("the ID " + id + " is too short");
    // The ID 1520007 starts with 152, which gives part 1, LastName. One that starts with 160 gives
    // 9, and the test below drops it without an error.
    const int part = GameConvert::IntConvert(id.substr(0, PrefixLength)) - FirstPrefix;
    if (part >= 0 && part < NamePartCount)
        m_parts[part].push_back(std::move(row.Content));
}

void RoleRandomNameCfgLoader::OnUnload()
{
    for (std::vector<std::string>& names : m_parts)
        names.clear();
}

std::string RoleRandomNameCfgLoader::Draw(NamePart part) const
{
    const std::vector<std::string>& names = m_parts[part];
    // An empty list adds nothing, so a name merely lacks that part.
    return names.empty() ? "" : names[Random::Range(0, static_cast<int>(names.size()))];
}

} // namespace client
