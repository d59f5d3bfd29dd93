/*
 * Keeps the running matches, declares the scene and player data they work with, and passes what
 * clients send to the match the sender is in. Start builds a match, either for other code or for
 * the match command, and OnTick drives it and drops it once it is over. Client messages find their
 * match through MatchOf, while entering and leaving go by the stage. Results and catches come back
 * through the two callbacks that Start sets, which inform the listeners and record the side each
 * person played.
 */
#include "standin/match/MatchTopic.h"

#include "client/config/EconomyTables.h"
#include "client/config/SceneTables.h"
#include "client/config/SceneTypes.h"
#include "engine/base/Strings.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/topics/WorldTopic.h"

#include <algorithm>

namespace standin {

MatchTopic::MatchTopic(Server& server) : Topic(server)
{
    // Of the scene.
    Property("CloneState", SC_TYPE_DWORD);
    Property("StartCloneTime", SC_TYPE_QWORD);
    Property("EndCloneTime", SC_TYPE_QWORD);
    Property("AliveHiderNum", SC_TYPE_DWORD);
    Property("AliveSeekerNum", SC_TYPE_DWORD);
    Property("MatchState", SC_TYPE_DWORD);
    Property("RoomID", SC_TYPE_QWORD);
    Record("DeductPropRec", {SC_TYPE_STRING});
    Record("HiderObjRec", {SC_TYPE_QWORD, SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD,
                           SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD,
                           SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_QWORD});
    Record("SeekerObjRec",
           {SC_TYPE_QWORD, SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD,
            SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_DWORD, SC_TYPE_STRING, SC_TYPE_QWORD});

    // Of the players.
    Property("RoomCamp", SC_TYPE_DWORD);
    Property("GuildGuid", SC_TYPE_QWORD, Saved);
    Property("GuildName", SC_TYPE_STRING, Saved);
    Property("ModelName", SC_TYPE_STRING);
    Property("MoveSpeed", SC_TYPE_FLOAT, Plain, WorldTopic::Speed);
    Property("AtkDis", SC_TYPE_DWORD, Plain, WorldTopic::Reach);
    // OnStrike adds this to AtkDis. Weapon and power item change only this part, so the base reach
    // never has to be restored.
    Property("AtkDisAdd", SC_TYPE_DWORD, Plain, 0);
    Property("LockStatus", SC_TYPE_DWORD);
    Property("Dead", SC_TYPE_BYTE);
    // OnSkill finds a row by the text in column 0 and refuses the skill if column 2 is zero.
    Record("SkillRec", {SC_TYPE_STRING, SC_TYPE_DWORD, SC_TYPE_DWORD}, Private);
    // A row holds the category, the start and the end of a cooldown. CoolsDown writes them in this
    // order and reads the end from column 2.
    Record("cooldown_rec", {SC_TYPE_DWORD, SC_TYPE_QWORD, SC_TYPE_QWORD}, Private);

    On(CLIENT_CUSTOMMSG_OPERATION, &MatchTopic::OnOperation);
    On(CLIENT_CUSTOMMSG_DAMAGE_TARGET, &MatchTopic::OnStrike);
    On(CLIENT_CUSTOMMSG_LEAVE_CLONE_SCENE, &MatchTopic::OnLeaveMatch);
    On(CLIENT_CUSTOMMSG_REQUEST_MOVE, [this](Player& player) {
        if (Match* match = MatchOf(player))
            match->OnMoved(player);
    });
    Command("match [hider|seeker] [clone] [calm] [SCENE]", "starts a match of you and bots",
            &MatchTopic::StartByCommand);
    Command("phase", "ends the phase of your match", &MatchTopic::NextPhase);
    Command("pickup [ITEM]", "lays a pick-up at your feet, a grenade by default", &MatchTopic::DropByCommand);
}

MatchTopic::~MatchTopic() = default;

Match& MatchTopic::Start(MatchSetup setup)
{
    // Settled first, because the map file below is named after the scene.
    if (setup.sceneId == 0)
        setup.sceneId = AnyMatchMap();
    // A custom room keeps its own number; the others count up from 100001.
    const std::int64_t number = setup.roomId > 0 ? setup.roomId : ++m_lastNumber;
    // A person who plays alone among bots seeks and hides by turns.
    const auto people =
        std::ranges::count_if(setup.players, [](const Player* player) { return !player->IsBot(); });
    if (setup.firstCamp == PlayerType::None && people == 1 && !setup.players.empty()) {
        const auto first =
            std::ranges::find_if(setup.players, [](const Player* player) { return !player->IsBot(); });
        // Moves the one person to the front and keeps the bots in order: bot, bot, person, bot
        // becomes person, bot, bot, bot. This is needed because firstCamp applies to the first
        // player.
        std::rotate(setup.players.begin(), first, first + 1);
        const auto last = m_lastCamps.find(setup.players.front()->Guid());
        // Whoever hid last time seeks now. Someone with no side on record starts as a hider.
        setup.firstCamp = last != m_lastCamps.end() && last->second == PlayerType::Hider ? PlayerType::Seeker
                                                                                         : PlayerType::Hider;
    }
    // The path is worked out before the setup is moved into the match, after which its scene could
    // no longer be relied on.
    const auto file = m_server.Options().contentFolder / "maps" / (std::to_string(setup.sceneId) + ".json");
    auto match = std::make_unique<Match>(m_server, std::move(setup), number, MapPaths::Load(file));
    // Both callbacks are set before Begin, so nothing the match reports can come too early for
    // them. The side is noted only with a result, so a person who leaves early has the same turn
    // again next time.
    match->onResult = [this](Player& player, const MatchResult& result) {
        if (!player.IsBot())
            m_lastCamps[player.Guid()] = result.camp;
        for (const ResultListener& listener : m_listeners)
            listener(player, result);
    };
    match->onCatch = [this](Player& seeker) {
        for (const CatchListener& listener : m_catchListeners)
            listener(seeker);
    };
    // The match must be in the list before Begin, since OnEnterStage looks there for the match
    // whose stage a player enters.
    Match& started = *m_matches.emplace_back(std::move(match));
    started.Begin();
    return started;
}

Match* MatchTopic::MatchOf(const Player& player) const
{
    // Being a member is not enough: the player must also stand on the match's stage. OnLeave only
    // marks a member as gone, so without this test someone back in the lobby could still act in
    // the match.
    const auto found = std::ranges::find_if(m_matches, [&](const auto& match) {
        return !match->IsOver() && match->Has(player) && player.GetStage().get() == &match->GetStage();
    });
    return found == m_matches.end() ? nullptr : found->get();
}

void MatchTopic::OnTick(float /*seconds*/)
{
    // Goes by index because a tick can call listeners, and one that starts a match would grow the
    // list and break an iterator. The matches themselves stay where they are, held by pointer.
    for (std::size_t i = 0; i < m_matches.size(); ++i)
        m_matches[i]->Tick();
    // Done in a pass of its own, so the finished matches are still in the list while their bots
    // are taken away.
    for (const auto& match : m_matches)
        if (match->IsOver())
            match->RemoveOwnBots();
    std::erase_if(m_matches, [](const auto& match) { return match->IsOver(); });
}

void MatchTopic::OnEnterStage(Player& player, Stage& stage)
{
    for (const auto& match : m_matches)
        if (&match->GetStage() == &stage)
            match->Dress(player);
}

// The pick-ups lie on the map from the start, but a client can show them only once it has loaded it.
void MatchTopic::OnReady(Player& player)
{
    if (Match* match = MatchOf(player))
        match->OnReady(player);
}

void MatchTopic::OnLeaveStage(Player& player, Stage& stage)
{
    // Compares stages instead of asking MatchOf, which passes over finished matches. One that is
    // over but still listed thus hears of the leave too.
    for (const auto& match : m_matches)
        if (&match->GetStage() == &stage)
            match->OnLeave(player);
}

void MatchTopic::OnOperation(Player& player, CustomParam& args)
{
    Match* match = MatchOf(player);
    if (!match)
        return;
    // Value 1 says which operation it is and the rest depends on it: most read on from value 2, a
    // throw takes its direction from 4 to 6. Operations not listed here are ignored.
    switch (static_cast<ClientOperation_ChildMsg>(args.GetInt(1))) {
    case OPR_CUSTOMMSG_SET_LOCK_STATUS: return match->OnLock(player, args.GetInt(2) != 0);
    case OPR_CUSTOMMSG_PICKUP_CLIENT_ITEM: return match->OnPickUp(player, args.GetLong(2));
    case OPR_CUSTOMMSG_CLIENT_USE_SKILL: return match->OnSkill(player, args.GetString(2));
    case OPR_CUSTOMMSG_THROW_GRENADE:
        return match->OnThrow(player, {args.GetFloat(4), args.GetFloat(5), args.GetFloat(6)});
    case OPR_CUSTOMMSG_GRENADE_EXPLOSION:
        return match->OnExplosion(player, {args.GetFloat(2), args.GetFloat(3), args.GetFloat(4)});
    }
}

void MatchTopic::OnStrike(Player& player, CustomParam& args)
{
    // The place arrives as doubles and is narrowed to the floats of Vec3; the braces would not
    // accept that without the casts.
    if (Match* match = MatchOf(player))
        match->OnStrike(player, args.GetLong(1),
                        {static_cast<float>(args.GetDouble(2)), static_cast<float>(args.GetDouble(3)),
                         static_cast<float>(args.GetDouble(4))});
}

// From the lobby itself the way out leads nowhere, which the player is told rather than left to wonder.
void MatchTopic::OnLeaveMatch(Player& player)
{
    if (MatchOf(player))
        m_server.SendHome(player);
    else
        player.Tell("lobby_already");
}

std::string MatchTopic::StartByCommand(Player& player, const std::vector<std::string>& words)
{
    MatchSetup setup{.players = {&player}};
    // The words may come in any order, and of two that set the same thing the later one counts. An
    // unknown word ends the command with the usage text before anything is started.
    for (const std::string& word : words) {
        if (word == "hider")
            setup.firstCamp = PlayerType::Hider;
        else if (word == "seeker")
            setup.firstCamp = PlayerType::Seeker;
        else if (word == "clone")
            setup.mode = HIDING_CAT_MODE_CLONING;
        else if (word == "calm")
            setup.calmBots = true;
        else if (!word.empty() && std::ranges::all_of(word, [](char c) { return c >= '0' && c <= '9'; }))
            setup.sceneId = std::stoi(word);
        else
            return "match [hider|seeker] [clone] [calm] [SCENE]";
    }
    // Start takes the scene as it is given, so the check that it exists and is a combat map
    // belongs here. A 0 skips it and leaves the choice to Start.
    if (setup.sceneId != 0) {
        const SceneListCfg* scene = m_server.GetTables().Get<SceneListCfgLoader>().GetConfig(setup.sceneId);
        if (!scene || scene->SceneType != SceneTypes::Combat)
            return "no such map";
    }
    Start(std::move(setup));
    return "";
}

std::string MatchTopic::NextPhase(Player& player)
{
    Match* match = MatchOf(player);
    if (!match)
        return "you are in no match";
    // This only clears the end time; the phase itself does not change within this call.
    match->EndPhase();
    return "";
}

std::string MatchTopic::DropByCommand(Player& player, const std::vector<std::string>& words)
{
    constexpr int Grenade = 21904001;
    Match* match = MatchOf(player);
    if (!match)
        return "you are in no match";
    // Without a word it is the grenade. A text that is not a number gives no value and is refused
    // like a number missing from the item table.
    const std::optional<int> item = words.empty() ? Grenade : ParseNumber<int>(words.front());
    if (!item || !m_server.GetTables().Get<ItemMainCfgLoader>().GetValue(*item))
        return "no such item";
    // Any item in the table can be laid, but one that OnPickUp has no case for does nothing except
    // count when taken.
    match->DropPickUp(*item, player.position);
    return "";
}

int MatchTopic::AnyMatchMap()
{
    const auto& scenes = m_server.GetTables().Get<SceneListCfgLoader>();
    std::vector<int> maps;
    for (const int id : scenes.GetKeys())
        if (const SceneListCfg* scene = scenes.GetConfig(id); scene && scene->SceneType == SceneTypes::Combat)
            maps.push_back(id);
    // Returned early because the draw below needs at least one map; with none, its upper bound
    // would be -1.
    if (maps.empty())
        return 0;
    return maps[static_cast<std::size_t>(m_server.RandomInt(0, static_cast<int>(maps.size()) - 1))];
}

} // namespace standin
