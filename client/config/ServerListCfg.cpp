/*
 * Loads the servers from a JSON array into a table keyed by idx, and picks out those open to this
 * build. Which open_status counts as open is worked out anew for each query, so a change of the
 * review status needs no reload.
 */
#include "client/config/ServerListCfg.h"

#include "client/config/GameInfoManager.h"
#include "client/config/UpdaterUtils.h"
#include "client/core/GameTools.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <algorithm>

namespace client {

namespace {

std::string ReadServerList()
{
    if (const auto downloaded = ReadFile(UpdaterUtils::persistentDataPath() + "server_list.json"))
        return *downloaded;
    const auto builtIn = AssetLibrary::BuiltIn<TextAsset>("server_list");
    return builtIn ? builtIn->Text() : "";
}

std::string_view OpenStatus()
{
    return GameInfoManager::ReviewStatus() ? "1" : "2";
}

} // namespace

std::vector<std::string> ServerListCfgLoader::GetKeys() const
{
    std::vector<std::string> keys;
    for (const ServerListCfg* server : m_data.Where(&ServerListCfg::open_status, OpenStatus()))
        keys.push_back(server->idx);
    return keys;
}

const ServerListCfg* ServerListCfgLoader::GetRecommendServer() const
{
    // For open, open, closed, open this stops at the third server and the second is recommended;
    // the fourth is not considered, though GetKeys lists it. With no closed server the search ends
    // at end() and the last one is taken. An empty list, or a closed first server, gives null.
    const auto closed = std::ranges::find_if(
        m_data, [open = OpenStatus()](const ServerListCfg& server) { return server.open_status != open; });
    return closed == m_data.begin() ? nullptr : &*std::prev(closed);
}

void ServerListCfgLoader::OnLoad()
{
    const Json list = Json::Parse(ReadServerList());
    for (const Json& entry : list.AsArray()) {
        ServerListCfg server;
        // The JSON keys are the member names in HIDESEEK_FIELDS, so renaming a member changes the
        // key that is read.
        for (const ConfigField& field : FieldsOf(server))
            GameTools::SetField(field, entry.At(field.name).AsString());
        m_data.Add(server.idx, std::move(server));
    }
}

} // namespace client
