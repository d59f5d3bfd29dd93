#include "standin/topics/WorldTopic.h"

#include "client/config/RoleTables.h"
#include "client/config/SceneTables.h"
#include "client/config/SceneTypes.h"
#include "client/net/wire/MatchCommands.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"

#include <cmath>
#include <numbers>

namespace standin {
namespace {

constexpr int Seeker = 1;

float Number(const std::string& word)
{
    return std::stof(word);
}

} // namespace

WorldTopic::WorldTopic(Server& server) : Topic(server)
{
    Property("RoomCamp", SC_TYPE_DWORD);
    Property("ModelName", SC_TYPE_STRING);
    Property("MoveSpeed", SC_TYPE_FLOAT, Plain, Speed);
    Property("JumpSpeed", SC_TYPE_FLOAT, Plain, Speed);
    Property("AtkDis", SC_TYPE_DWORD, Plain, Reach);
    Property("AtkDisAdd", SC_TYPE_DWORD, Plain, 0);
    Property("CollideRadius", SC_TYPE_FLOAT, Plain, 0.15f);
    // Of the scene: the phase of a match, which says when a seeker may strike.
    Property("CloneState", SC_TYPE_DWORD);
    On(CLIENT_CUSTOMMSG_REQUEST_MOVE, &WorldTopic::OnMove);
    Command("enter SCENE", "takes you to a scene of the scene list", &WorldTopic::Enter);
    Command("relocate X Y Z", "puts you there", &WorldTopic::Relocate);
    Command("rotate FROM TO SPEED", "turns you, in radians and radians a second", &WorldTopic::Rotate);
}

// The side goes first: what the client makes of a model depends on it.
void WorldTopic::OnEnterStage(Player& player, Stage& stage)
{
    const SceneListCfg* scene = m_server.GetTables().Get<SceneListCfgLoader>().GetConfig(stage.SceneId());
    const bool lobby = !scene || scene->SceneType == SceneTypes::Lobby;
    player.Set("RoomCamp", lobby ? 0 : Seeker);
    player.Set("ModelName", RoleModel(m_server, player));
    for (const char* speed : {"MoveSpeed", "JumpSpeed"})
        if (player.Float(speed) <= 0)
            player.Set(speed, Speed);

    // A scene without places of its own starts everyone where the scene does, not where the last one left
    // them: a ghost would float over the lobby.
    const std::vector<Spot>& spots = SpotsOf(stage.SceneId());
    const Spot spot = spots.empty() ? Spot{} : spots[stage.Players().size() % spots.size()];
    player.position = spot.at;
    player.orient = spot.orient;
}

std::string WorldTopic::RoleModel(Server& server, const Player& player)
{
    const RoleKeyCfg* role = server.GetTables().Get<RoleKeyCfgLoader>().GetConfig(player.Int("RoleKey"));
    return "Role_" + (role ? role->Controller : std::string("PoliceMan"));
}

void WorldTopic::OnMove(Player& player, CustomParam& args)
{
    // Until its client has loaded the stage, a move is one made in the stage it left.
    if (!player.IsReady())
        return;
    const int mode = args.ReadNextInt32();
    const Vec3 at{args.ReadNextFloat(), args.ReadNextFloat(), args.ReadNextFloat()};
    const float orient = args.ReadNextFloat();
    const bool flag = args.ReadNextBool();
    player.position = at;
    player.orient = orient;
    if (const auto& stage = player.GetStage())
        stage->SendToOthers(player, SERVER_CUSTOMMSG_MOVE, player.Id(), mode, at.x, at.y, at.z, orient, flag);
}

std::string WorldTopic::Enter(Player& player, const std::vector<std::string>& words)
{
    const int scene = words.empty() ? 0 : std::stoi(words[0]);
    if (!m_server.GetTables().Get<SceneListCfgLoader>().GetConfig(scene))
        return "no such scene";
    m_server.NewStage(scene)->Add(player);
    return "";
}

std::string WorldTopic::Relocate(Player& player, const std::vector<std::string>& words)
{
    if (words.size() < 3 || !player.GetStage())
        return "relocate X Y Z";
    player.position = {Number(words[0]), Number(words[1]), Number(words[2])};
    const std::uint8_t flags = RelocateFlags::Position;
    player.GetStage()->Send(SERVER_CUSTOMMSG_RELOCATE, player.Id(), flags, player.position.x,
                            player.position.y, player.position.z);
    return "";
}

std::string WorldTopic::Rotate(Player& player, const std::vector<std::string>& words)
{
    if (words.size() < 3 || !player.GetStage())
        return "rotate FROM TO SPEED";
    player.orient = Number(words[1]);
    player.GetStage()->Send(SERVER_CUSTOMMSG_ROTATE, player.Id(), Number(words[0]), player.orient,
                            Number(words[2]));
    return "";
}

// The seekers' places of the map, which the content compiler writes next to the bundles.
const std::vector<WorldTopic::Spot>& WorldTopic::SpotsOf(int sceneId)
{
    const auto [entry, isNew] = m_spots.try_emplace(sceneId);
    if (!isNew)
        return entry->second;
    const auto file = m_server.Options().contentFolder / "maps" / (std::to_string(sceneId) + ".json");
    const std::optional<std::string> text = ReadFile(file);
    if (!text)
        return entry->second;
    Guarded("reading a map's places", [&] {
        const Json map = Json::Parse(*text);
        const Json::Array& waypoints = map.At("waypoints").AsArray();
        for (const Json& spot : map.At("spots").AsArray()) {
            if (spot.At("kind").AsString() != "seeker")
                continue;
            const Json::Array& at =
                waypoints.at(static_cast<std::size_t>(spot.At("waypoint").AsInteger())).At("at").AsArray();
            const float yaw = static_cast<float>(spot.At("yaw").AsNumber());
            // A yaw of 0 faces +z, which is a heading of a quarter turn.
            entry->second.push_back({{at[0].AsNumber(), at[1].AsNumber(), at[2].AsNumber()},
                                     std::numbers::pi_v<float> / 2 - yaw * std::numbers::pi_v<float> / 180});
        }
    });
    return entry->second;
}

} // namespace standin
