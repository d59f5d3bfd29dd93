/*
 * Runs one round, from handing out sides to paying the rewards. The constructor fills empty places
 * with bots, assigns camps and writes the first stage records, and Begin then lets the players in.
 * Tick moves the bots and drives the phases, and Finish grades and pays everyone before the prize
 * phase. Members hold a player's guid and look the player up at each use, because one may
 * disappear in mid-round. Clients follow the round through properties and records of the stage and
 * the players, whose columns are addressed by number here.
 */
#include "standin/match/Match.h"

#include "client/config/EconomyTables.h"
#include "client/config/MatchTables.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/Wallet.h"
#include "standin/match/MatchMember.h"

#include <algorithm>
#include <numbers>

namespace standin {
namespace {

constexpr int SeekersWin = 1;
constexpr int HidersWin = 2;

// The state codes of the score records: in play, locked, caught, gone.
constexpr int InPlay = 1;
constexpr int Locked = 2;
constexpr int Caught = 3;
constexpr int Gone = 4;

// The constructor draws each pick-up's id from this range, both ends included.
constexpr int FirstPickUp = 21904001;
constexpr int LastPickUp = 21904006;

} // namespace

// The scene is read from m_setup, since setup has been moved from by then. Members are initialised
// in the order of their declaration, so m_setup has to be declared before m_stage.
Match::Match(Server& server, MatchSetup setup, std::int64_t number, MapPaths paths)
    : m_server(server), m_setup(std::move(setup)), m_number(number), m_paths(std::move(paths)),
      m_stage(server.NewStage(m_setup.sceneId)), m_lastTick(server.Seconds())
{
    for (Player* player : m_setup.players) {
        auto member = std::make_unique<Member>();
        member->guid = player->Guid();
        member->isBot = player->IsBot();
        member->team = m_setup.together;
        m_members.push_back(std::move(member));
    }
    // Bots take the places that are left: with 3 players and a size of 8, Bot3 to Bot7 are added,
    // and their second argument runs 4, 1, 2, 3, 4.
    for (int i = static_cast<int>(m_members.size()); i < m_setup.size; ++i) {
        Player& bot = m_server.AddBot("Bot" + std::to_string(i), 1 + i % 4);
        // Remembered apart from bots that came with the setup, so that RemoveOwnBots removes only
        // those made here.
        m_ownBots.push_back(bot.Guid());
        auto member = std::make_unique<Member>();
        member->guid = bot.Guid();
        member->isBot = true;
        m_members.push_back(std::move(member));
    }
    // RandomProp needs at least one entry to draw from, so a map without disguises gets a single
    // stock one.
    m_props = m_paths.disguises;
    if (m_props.empty())
        m_props = {"Market_Barrel"};
    // Drawn once for the match, so that all hiders of a clone match can wear the same model.
    m_cloneModel = RandomProp();
    // Has to come before the rows and the counts below: WriteRow skips a member without a camp,
    // and RefreshCounts counts by camp.
    AssignCamps();

    Stage& stage = *m_stage;
    stage.Set("RoomID", m_number);
    stage.Set("MatchState", 0);
    // Each removable prop has one chance in four of being listed for removal.
    for (const std::string& prop : m_paths.props)
        if (m_server.RandomInt(0, 3) == 0)
            stage.AddRow("DeductPropRec", prop);
    const std::vector<MapPaths::Spot> spots = m_paths.SpotsOf("pickup");
    for (const MapPaths::Spot& spot : spots)
        m_pickUps.push_back(
            {++m_lastUnique, m_server.RandomInt(FirstPickUp, LastPickUp), m_paths.At(spot.waypoint)});
    for (const auto& member : m_members)
        WriteRow(*member);
    RefreshCounts();
    Enter(clone_state_wait);
}

// Camps, records and the first phase are set by now, so whoever enters finds the stage complete. A
// member whose player has gone since is passed over.
void Match::Begin()
{
    for (const auto& member : m_members)
        if (Player* player = PlayerOf(*member))
            m_stage->Add(*player);
}

Match::~Match() = default;

void Match::RemoveOwnBots()
{
    for (const std::int64_t guid : m_ownBots)
        if (Player* bot = m_server.FindPlayer(guid))
            m_server.RemoveBot(*bot);
}

PlayerType Match::CampOf(const Player& player) const
{
    const Member* member = Find(player);
    return member ? member->camp : PlayerType::None;
}

Match::Member* Match::Find(const Player& player) const
{
    const auto found = std::ranges::find(m_members, player.Guid(), &Member::guid);
    return found == m_members.end() ? nullptr : found->get();
}

// The id is looked up among the players on the stage and is not compared with the guids. Null for
// any other object, and for a player who is not a member.
Match::Member* Match::FindById(std::int64_t id) const
{
    const Player* player = m_stage->FindPlayer(id);
    return player ? Find(*player) : nullptr;
}

// Null for a member who has left the match, even if the player is still on the server. Code that
// must reach such a player too, as WriteRow does, asks the server directly.
Player* Match::PlayerOf(const Member& member) const
{
    return member.gone ? nullptr : m_server.FindPlayer(member.guid);
}

// A quarter of the players seek, at least one; a human with a chosen side takes it first, and a team follows
// it there while the side has room.
void Match::AssignCamps()
{
    // Whole division: 8 members give 2 seekers, 7 give 1, and 3 still give 1.
    const int count = static_cast<int>(m_members.size());
    const int seekers = std::max(1, count / 4);
    // The sort key is 0 for people, 1 for bots of the team and 2 for other bots. The sort is
    // stable, so members of equal rank keep the order in which they joined.
    std::vector<Member*> order;
    for (const auto& member : m_members)
        order.push_back(member.get());
    // People go first, so that a lone person's turn decides, then the bots of the team; other bots fill what
    // is left.
    std::ranges::stable_sort(order, {},
                             [](const Member* member) { return member->isBot ? 2 - member->team : 0; });
    int seekersLeft = seekers;
    int hidersLeft = count - seekers;
    PlayerType teamSide = PlayerType::None;
    for (Member* member : order) {
        PlayerType wanted = member == order.front() ? m_setup.firstCamp : PlayerType::None;
        if (wanted == PlayerType::None && member->team)
            wanted = teamSide;
        // Without a wish, bots take the seeking places while there are any, and a person seeks
        // only when hiding is full. One person and three bots make one seeker: the person hides,
        // the first bot seeks and the others hide.
        if (wanted == PlayerType::None)
            wanted = seekersLeft > 0 && (member->isBot || hidersLeft == 0) ? PlayerType::Seeker
                                                                           : PlayerType::Hider;
        // The two counts add up to the members still to be placed, this one included. When one
        // side is full the other has room, so these two corrections cannot undo each other.
        if (wanted == PlayerType::Seeker && seekersLeft == 0)
            wanted = PlayerType::Hider;
        if (wanted == PlayerType::Hider && hidersLeft == 0)
            wanted = PlayerType::Seeker;
        member->camp = wanted;
        // Taken after the corrections, so the team follows the side its first member really got
        // and not the one wished for.
        if (member->team && teamSide == PlayerType::None)
            teamSide = wanted;
        (wanted == PlayerType::Seeker ? seekersLeft : hidersLeft) -= 1;
        member->result.camp = wanted;
        member->result.mode = m_setup.mode;
    }
}

void Match::Dress(const Player& player)
{
    if (Member* member = Find(player))
        Dress(*member);
}

// Side, model and place, before anyone is told of the player.
void Match::Dress(Member& member)
{
    Player* player = PlayerOf(member);
    if (!player)
        return;
    const bool hider = member.camp == PlayerType::Hider;
    player->Set("RoomCamp", static_cast<int>(member.camp));
    player->Set("Dead", std::uint8_t{0});
    player->Set("LockStatus", 0);
    player->Set("AtkDisAdd", WeaponReach(*player));
    // A seeker's model is left as it is. Outside clone mode each hider gets a draw of its own.
    if (hider)
        player->Set("ModelName", m_setup.mode == HIDING_CAT_MODE_CLONING ? m_cloneModel : RandomProp());
    const std::vector<MapPaths::Spot> spots = m_paths.SpotsOf(hider ? "hider" : "seeker");
    if (!spots.empty()) {
        // Counts the members of the same camp that come earlier in the list, so each takes the
        // next spot. With 2 spots the third hider has index 2 and shares spot 0.
        std::size_t index = 0;
        for (const auto& other : m_members) {
            if (other.get() == &member)
                break;
            index += other->camp == member.camp ? 1 : 0;
        }
        const MapPaths::Spot& spot = spots[index % spots.size()];
        player->position = m_paths.At(spot.waypoint);
        // Turns a yaw in degrees into radians, counted the other way and from a quarter turn off:
        // 0 becomes pi/2, and 90 becomes 0.
        player->orient = std::numbers::pi_v<float> / 2 - spot.yaw * std::numbers::pi_v<float> / 180;
    }
    // Cleared first, so that dressing a player again does not double the rows.
    player->ClearRecord("cooldown_rec");
    player->ClearRecord("SkillRec");
    if (hider)
        for (const char* skill : {"5001", "5002", "5004", "5005"}) {
            // Everyone in a clone match wears the same model, and keeps it.
            const bool available =
                !(m_setup.mode == HIDING_CAT_MODE_CLONING && std::string_view(skill) == "5001");
            // The last column says whether the skill can be used. BeginSeeking finds the row by
            // the skill's name and sets that column to 0.
            player->AddRow("SkillRec", std::string(skill), 0, available ? 1 : 0);
        }
}

// Adds the member's row the first time and afterwards rewrites only the columns that change in
// play. It asks the server for the player, so a member who has left still gets the final row as
// long as the player exists.
void Match::WriteRow(const Member& member)
{
    Player* player = m_server.FindPlayer(member.guid);
    if (!player || member.camp == PlayerType::None)
        return;
    Stage& stage = *m_stage;
    const MatchResult& result = member.result;
    // The strongest state wins: a member who was caught and then left shows as gone, and one who
    // was locked and then caught shows as caught.
    const int state = member.gone ? Gone : member.dead ? Caught : member.locked ? Locked : InPlay;
    if (member.camp == PlayerType::Hider) {
        const Row row{Param::MakeForObject(player->Guid()),
                      Param::MakeForObject(player->Name()),
                      Param::MakeForObject(player->Int("Level")),
                      Param::MakeForObject(result.secondsSurvived),
                      Param::MakeForObject(result.shapeChanges),
                      Param::MakeForObject(result.eggs),
                      Param::MakeForObject(result.whistles),
                      Param::MakeForObject(state),
                      Param::MakeForObject(static_cast<int>(result.grade)),
                      Param::MakeForObject(result.goldCoins),
                      Param::MakeForObject(result.experience),
                      Param::MakeForObject(0),
                      Param::MakeForObject(player->Text("GuildName")),
                      Param::MakeForObject(player->Long("GuildGuid"))};
        const int at = stage.FindRow("HiderObjRec", 0, player->Guid());
        if (at < 0)
            return stage.AddRow("HiderObjRec", row);
        // Columns 3 to 10 run from the seconds survived to the experience. Name, level and guild
        // stay as they were when the row was added.
        for (int column = 3; column <= 10; ++column)
            stage.SetCell("HiderObjRec", at, column, row[static_cast<std::size_t>(column)]);
        return;
    }
    const Row row{Param::MakeForObject(player->Guid()),
                  Param::MakeForObject(player->Name()),
                  Param::MakeForObject(player->Int("Level")),
                  Param::MakeForObject(result.catches),
                  Param::MakeForObject(result.pickUps),
                  Param::MakeForObject(0),
                  Param::MakeForObject(state),
                  Param::MakeForObject(static_cast<int>(result.grade)),
                  Param::MakeForObject(result.goldCoins),
                  Param::MakeForObject(result.experience),
                  Param::MakeForObject(player->Text("GuildName")),
                  Param::MakeForObject(player->Long("GuildGuid"))};
    const int at = stage.FindRow("SeekerObjRec", 0, player->Guid());
    if (at < 0)
        return stage.AddRow("SeekerObjRec", row);
    // The seeker's row is shorter, and its changing columns end at 9. Column 6 is the state here,
    // where a hider's row has it in column 7.
    for (int column = 3; column <= 9; ++column)
        stage.SetCell("SeekerObjRec", at, column, row[static_cast<std::size_t>(column)]);
}

void Match::RefreshCounts()
{
    // A locked member still counts as alive; only the caught and the gone do not.
    const auto alive = [this](PlayerType camp) {
        return static_cast<int>(std::ranges::count_if(m_members, [camp](const auto& member) {
            return member->camp == camp && !member->dead && !member->gone;
        }));
    };
    m_stage->Set("AliveHiderNum", alive(PlayerType::Hider));
    m_stage->Set("AliveSeekerNum", alive(PlayerType::Seeker));
}

// The times, and at the prize the winner, come before the phase itself: clients read them when it changes.
void Match::Enter(CloneState phase)
{
    m_phase = phase;
    const double seconds = PhaseSeconds[static_cast<int>(phase)];
    // The match itself runs on the server's seconds. The stage gets the same span in milliseconds
    // on the Now clock, for clients to count down.
    m_phaseEnd = m_server.Seconds() + seconds;
    const std::int64_t now = m_server.Now();
    m_stage->Set("StartCloneTime", now);
    m_stage->Set("EndCloneTime", now + static_cast<std::int64_t>(seconds * 1000));
    m_stage->Set("CloneState", static_cast<int>(phase));
}

void Match::Tick()
{
    const double now = m_server.Seconds();
    // The last tick is moved on before the check for the end, so the elapsed time is right on each
    // call.
    const double seconds = now - std::exchange(m_lastTick, now);
    if (m_over)
        return;
    MoveBots(seconds);
    if (m_phase == clone_state_gaming) {
        // Looked at before the clock, so catching the last hider on the final tick still wins for
        // the seekers. If both sides are empty, this check comes first and the seekers win as
        // well.
        const bool hidersLeft = std::ranges::any_of(m_members, [](const auto& member) {
            return member->camp == PlayerType::Hider && !member->dead && !member->gone;
        });
        const bool seekersLeft = std::ranges::any_of(m_members, [](const auto& member) {
            return member->camp == PlayerType::Seeker && !member->gone;
        });
        if (!hidersLeft)
            return Finish(SeekersWin);
        if (!seekersLeft)
            return Finish(HidersWin);
    }
    if (now < m_phaseEnd)
        return;
    // Each expired phase leads to the next: wait, camp, hiding, gaming and then, through Finish,
    // prize. The prize phase has no case, so its end falls through to the closing of the match.
    switch (m_phase) {
    case clone_state_wait: return Enter(clone_state_camp);
    case clone_state_camp: return Enter(clone_state_hiding);
    case clone_state_hiding: return BeginSeeking();
    case clone_state_gaming: return Finish(HidersWin);
    default: break;
    }
    // Set before anyone is sent away, so that a later tick does not close the match twice.
    m_over = true;
    for (const auto& member : m_members)
        if (Player* player = PlayerOf(*member); player && player->GetStage() == m_stage) {
            // Marked before the move, so whatever the departure sets off already finds the member
            // out of the match. Players who are on another stage by now are not called back.
            member->gone = true;
            m_server.SendHome(*player);
        }
}

void Match::BeginSeeking()
{
    // Times survived and played are counted from here, so the hiding phase earns nothing.
    m_seekingStart = m_server.Seconds();
    // Changing shape and sprinting are for the hiding only.
    for (const auto& member : m_members)
        if (Player* player = PlayerOf(*member); player && member->camp == PlayerType::Hider)
            for (const char* skill : {"5001", "5002"})
                if (const int row = player->FindRow("SkillRec", 0, std::string(skill)); row >= 0)
                    player->SetCell("SkillRec", row, 2, 0);
    Enter(clone_state_gaming);
    Tip("seekersout", {});
}

// Works in two passes: the first settles every member's result, and the second writes the rows and
// pays the players.
void Match::Finish(int matchState)
{
    const double played = m_server.Seconds() - m_seekingStart;
    for (const auto& member : m_members) {
        MatchResult& result = member->result;
        result.secondsPlayed = static_cast<int>(played);
        const bool seeker = member->camp == PlayerType::Seeker;
        // The side wins as a whole, so a hider who was caught still wins when others last to the
        // end.
        result.won = seeker == (matchState == SeekersWin);
        if (!seeker) {
            result.survived = !member->dead && !member->gone;
            // A catch before the seeking began would give a negative time, so it counts as 0.
            result.secondsSurvived = static_cast<int>(
                result.survived ? played : std::max(0.0, member->deathTime - m_seekingStart));
        }
        // Guards the division for a round that ends the moment it starts. A hider caught 120
        // seconds into 180 has a share of 0.67 and gets a B; one caught at 60 has 0.33 and gets a
        // C.
        const double share = played > 0 ? result.secondsSurvived / played : 0;
        if (seeker)
            result.grade = result.catches >= 4   ? Grade::S
                           : result.catches == 3 ? Grade::A
                           : result.catches == 2 ? Grade::B
                           : result.catches == 1 ? Grade::C
                                                 : Grade::D;
        else
            result.grade = result.survived && result.whistles + result.eggs > 0 ? Grade::S
                           : result.survived                                    ? Grade::A
                           : share > 0.6                                        ? Grade::B
                           : share > 0.3                                        ? Grade::C
                                                                                : Grade::D;
        // The hider caught at 120 seconds gets 40 + 12 = 52 coins if the hiders win and 15 + 12 =
        // 27 if not. A winning seeker with 3 catches gets 40 + 30 = 70.
        result.goldCoins =
            (result.won ? 40 : 15) + (seeker ? 10 * result.catches : result.secondsSurvived / 10);
        result.experience = (result.won ? 50 : 20) + static_cast<int>(result.grade) * 5;
    }
    // The records and the rewards first, so that the settlement finds them when the prize begins.
    for (const auto& member : m_members) {
        // Not PlayerOf, which would hide those who left: they still get their final row, but the
        // check below keeps them from pay and statistics.
        Player* player = m_server.FindPlayer(member->guid);
        if (!player)
            continue;
        WriteRow(*member);
        if (member->gone)
            continue;
        const MatchResult& result = member->result;
        Pay(*player, Currency::GoldCoin, result.goldCoins);
        GiveExperience(*player, result.experience);
        const bool seeker = member->camp == PlayerType::Seeker;
        const auto add = [&](const char* property, int amount) { player->Increase(property, amount); };
        add(seeker ? "SeekerGames" : "HiderGames", 1);
        add(seeker ? "SeekerWins" : "HiderWins", result.won ? 1 : 0);
        if (seeker) {
            add("SeekerCatchs", result.catches);
            add("SeekerCatchsOne", result.catches > 0 ? 1 : 0);
            add("SeekerSGrades", result.grade == Grade::S ? 1 : 0);
        } else {
            add("HiderUseRubbers", result.eggs);
            add("HiderUseWhistles", result.whistles);
            add("HiderAliveTime", result.secondsSurvived);
        }
        // The callback is optional, and it runs after the pay and the statistics, so it sees the
        // player with both included.
        if (onResult)
            onResult(*player, result);
    }
    // The winner has to be on the stage before Enter changes the phase, since clients read it at
    // that moment.
    m_stage->Set("MatchState", matchState);
    Enter(clone_state_prize);
}

// Both ends of the draw are included, hence the size less one. The constructor sees to it that the
// list is not empty.
std::string Match::RandomProp()
{
    return m_props[static_cast<std::size_t>(m_server.RandomInt(0, static_cast<int>(m_props.size()) - 1))];
}

} // namespace standin
