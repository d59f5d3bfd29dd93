// What the members of a match ask for: locks, pick-ups, skills, bombs and strikes.
#include "client/config/MatchTables.h"
#include "client/config/ShopTables.h"
#include "engine/base/Strings.h"
#include "standin/Player.h"
#include "standin/Server.h"
#include "standin/Stage.h"
#include "standin/match/Match.h"
#include "standin/match/MatchMember.h"

#include <algorithm>

namespace standin {
namespace {

// Those with a case in OnPickUp are things a seeker can collect. The bomb's number also names what
// goes into the tool box and what OnThrow takes out again, and the power item's number doubles as
// its cooldown category. The arrow is no pick-up: its number only travels with the compass's tip.
constexpr int BombItem = 21904001;
constexpr int PowerItem = 21904003;
constexpr int ShieldItem = 21904004;
constexpr int QuestionItem = 21904005;
constexpr int CompassItem = 21904006;
constexpr int ArrowItem = 21904007;

constexpr const char* EggModel = "Egg_Plain";
constexpr const char* WhistleSound = "310201";
constexpr const char* BombModel = "Seeker_Prop_Bomb";

// Added to the reach in OnStrike, so a strike still lands when the server's two positions lie a
// little further apart than the weapon allows.
constexpr float StrikeSlack = 1.5f;
constexpr float BlastRadius = 3;
constexpr double SpeedUpSeconds = 5;
constexpr double PowerSeconds = 10;
constexpr int PowerReach = 2;

} // namespace

void Match::OnReady(Player& player)
{
    // Only the player who became ready gets the list; the others on the stage are sent nothing.
    if (Find(player))
        SendPickUps(&player);
}

void Match::DropPickUp(int item, const Vec3& at)
{
    // The counter is raised before use, so the new item gets a fresh number, which OnPickUp later
    // finds it by. The whole list then goes out again to the stage, not just the new entry.
    m_pickUps.push_back({++m_lastUnique, item, at});
    SendPickUps(nullptr);
}

void Match::MoveTo(Player& player, const Vec3& at)
{
    if (!Find(player))
        return;
    player.position = at;
    m_stage->Send(SERVER_CUSTOMMSG_RELOCATE, player.Id(), RelocateFlags::Position, at.x, at.y, at.z);
}

void Match::SendPickUps(const Player* to) const
{
    // Each item takes six values in a fixed order: its number, the item as text, a count of 1 and
    // its place. Two items make twelve values in one flat list. Without a receiver the list goes
    // to the whole stage.
    CustomParam list;
    for (const PickUp& pickUp : m_pickUps) {
        list.AddInt64(pickUp.unique);
        list.AddString(std::to_string(pickUp.item));
        list.AddInt(1);
        list.AddFloat(pickUp.at.x);
        list.AddFloat(pickUp.at.y);
        list.AddFloat(pickUp.at.z);
    }
    if (to)
        to->Send(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST, list);
    else
        m_stage->Send(SERVER_CUSTOMMSG_PICKUP_ITEM_LIST, list);
}

void Match::OnLeave(Player& player)
{
    Member* member = Find(player);
    // A second leave changes nothing, so the time noted by the first one stands.
    if (!member || member->gone)
        return;
    member->gone = true;
    // A hider who leaves uncaught has its time stopped here, yet dead stays false. Code that looks
    // for hiders still in play must therefore test for gone or for a missing player as well. One
    // who was caught keeps the time of the catch.
    if (member->camp == PlayerType::Hider && !member->dead)
        member->deathTime = m_server.Seconds();
    WriteRow(*member);
    RefreshCounts();
}

void Match::OnLock(Player& player, bool locked)
{
    // Only a living hider can lock, and only while hiding or seeking is on. StepBot comes through
    // here too, so bots keep to the same rule as people.
    Member* member = Find(player);
    if (!member || member->camp != PlayerType::Hider || member->dead ||
        (m_phase != clone_state_hiding && m_phase != clone_state_gaming))
        return;
    member->locked = locked;
    player.Set("LockStatus", locked ? 1 : 0);
    WriteRow(*member);
}

void Match::OnMoved(Player& player)
{
    // StepBot reads this time to tell whether a hider has moved lately and is easier to notice.
    if (Member* member = Find(player))
        member->lastMoved = m_server.Seconds();
}

void Match::OnPickUp(Player& player, std::int64_t unique)
{
    Member* member = Find(player);
    // When two seekers ask for the same item, the first request removes it and the second finds
    // nothing.
    const auto found = std::ranges::find(m_pickUps, unique, &PickUp::unique);
    if (!member || member->camp != PlayerType::Seeker || member->dead || found == m_pickUps.end() ||
        m_phase != clone_state_gaming)
        return;
    // Copied before the erase, which makes the iterator invalid; the rest of the method still
    // needs the number and the kind.
    const PickUp pickUp = *found;
    m_pickUps.erase(found);
    m_stage->Send(SERVER_CUSTOMMSG_DEL_PICKUP_ITEM, pickUp.unique);
    // Counted before the effect is chosen, so an item counts even when it has none to give, such
    // as a power item taken during its cooldown.
    ++member->result.pickUps;
    WriteRow(*member);
    switch (pickUp.item) {
    case BombItem: player.ToolBox().Give(BombItem); break;
    case PowerItem:
        if (CoolsDown(player, PowerItem, static_cast<int>(PowerSeconds * 1000))) {
            // The bonus is set on top of the weapon's own reach and not on the current value, so
            // it cannot pile up. A weapon that adds 1 gives 3 for ten seconds, then 1 again.
            player.Set("AtkDisAdd", WeaponReach(player) + PowerReach);
            player.Send(SERVER_CUSTOMMSG_PICKUP_ITEM_SUCCESS, std::to_string(PowerItem));
            m_server.After(PowerSeconds, [this, guid = player.Guid()] {
                if (Player* still = m_server.FindPlayer(guid); still && Find(*still))
                    still->Set("AtkDisAdd", WeaponReach(*still));
            });
        }
        break;
    case ShieldItem: player.Send(SERVER_CUSTOMMSG_NO_INJURY_TIPS, std::string("invincible")); break;
    case QuestionItem: {
        // Gathers the hiders still in play and names the model of a random one. The upper bound is
        // the size less one because RandomInt can return it.
        std::vector<const Member*> hiders;
        for (const auto& other : m_members)
            if (other->camp == PlayerType::Hider && !other->dead && !other->gone)
                hiders.push_back(other.get());
        if (!hiders.empty())
            if (const Player* hider = PlayerOf(*hiders[static_cast<std::size_t>(
                    m_server.RandomInt(0, static_cast<int>(hiders.size()) - 1))]))
                player.Send(SERVER_CUSTOMMSG_HIDER_QUESTION_TIPS, hider->Text("ModelName"));
        break;
    }
    case CompassItem: {
        // The first hider found is taken whatever its distance, since best starts at 0 and no
        // distance is below that. Of two equally near, the earlier member stays.
        const Player* nearest = nullptr;
        float best = 0;
        for (const auto& other : m_members)
            if (const Player* hider = PlayerOf(*other);
                hider && other->camp == PlayerType::Hider && !other->dead) {
                const float distance = glm::distance(hider->position, player.position);
                if (!nearest || distance < best) {
                    nearest = hider;
                    best = distance;
                }
            }
        if (nearest)
            player.Send(SERVER_CUSTOMMSG_HIDER_POSITION_TIPS, std::to_string(ArrowItem), nearest->position.x,
                        nearest->position.y, nearest->position.z);
        break;
    }
    default: break;
    }
}

// False while the category cools down; otherwise it starts again.
bool Match::CoolsDown(Player& player, int category, int milliseconds)
{
    // A category has at most one row here, since the old one is removed before the new one is
    // added. With 10000 milliseconds started at 50000 the row ends at 60000: a use at 59999 is
    // refused, one at 60000 goes through.
    const std::int64_t now = m_server.Now();
    const int row = player.FindRow("cooldown_rec", 0, category);
    if (row >= 0 && player.Cell("cooldown_rec", row, 2).GetLong() > now)
        return false;
    if (row >= 0)
        player.RemoveRow("cooldown_rec", row);
    player.AddRow("cooldown_rec", category, now, now + milliseconds);
    return true;
}

void Match::OnSkill(Player& player, const std::string& skill)
{
    Member* member = Find(player);
    if (!member || member->camp != PlayerType::Hider || member->dead ||
        (m_phase != clone_state_hiding && m_phase != clone_state_gaming))
        return;
    // The skill must be in the player's own record and have a value other than zero in column 2;
    // the name sent by the client is not enough.
    const int row = player.FindRow("SkillRec", 0, skill);
    if (row < 0 || player.Cell("SkillRec", row, 2).GetInt() == 0)
        return;
    const SkillMainCfg* config =
        m_server.GetTables().Get<SkillMainCfgLoader>().GetValue(std::atoi(skill.c_str()));
    if (!config)
        return;
    MatchResult& result = member->result;
    // Changing shape is never refused for its cooldown, which only shows on the button.
    if (skill == "5001") {
        // The answer is ignored on purpose. If the category is still cooling down, the call leaves
        // its row alone, so repeated changes do not push the end further away.
        CoolsDown(player, config->CDCategory, config->CDTime);
        // A copy without the current model, so that a draw always brings a different one. With no
        // other prop the model stays.
        std::vector<std::string> others = m_props;
        std::erase(others, player.Text("ModelName"));
        if (!others.empty())
            player.Set(
                "ModelName",
                others[static_cast<std::size_t>(m_server.RandomInt(0, static_cast<int>(others.size()) - 1))]);
        ++result.shapeChanges;
    } else if (!CoolsDown(player, config->CDCategory, config->CDTime)) {
        return;
    } else if (skill == "5002") {
        // The speed before the boost is kept for the timer to put back: 5 becomes 8 for five
        // seconds, then 5 again.
        const float speed = player.Float("MoveSpeed");
        player.Set("MoveSpeed", speed * 1.6f);
        m_server.After(SpeedUpSeconds, [this, guid = player.Guid(), speed] {
            if (Player* still = m_server.FindPlayer(guid); still && Find(*still))
                still->Set("MoveSpeed", speed);
        });
    } else if (skill == "5004") {
        m_stage->Send(SERVER_CUSTOMMSG_HIDER_PLAY_RUBBER, player.Id(), std::string(EggModel));
        ++result.eggs;
    } else if (skill == "5005") {
        m_stage->Send(SERVER_CUSTOMMSG_HIDER_PLAY_WHISTLE, player.Id(), std::string(WhistleSound));
        ++result.whistles;
    }
    WriteRow(*member);
}

void Match::OnThrow(Player& player, const Vec3& direction)
{
    // Taking the bomb is the last test, so a request refused for any other reason does not use one
    // up.
    Member* member = Find(player);
    if (!member || member->camp != PlayerType::Seeker || member->dead || m_phase != clone_state_gaming ||
        !player.ToolBox().Take(BombItem))
        return;
    m_stage->Send(SERVER_CUSTOMMSG_THROW_GRENADE, player.Id(), std::string(BombModel), direction.x,
                  direction.y, direction.z);
}

void Match::OnExplosion(Player& player, const Vec3& at)
{
    Member* seeker = Find(player);
    if (!seeker || seeker->camp != PlayerType::Seeker || m_phase != clone_state_gaming)
        return;
    // One blast can catch several hiders, and a hider exactly 3 away is still hit. Each catch is
    // reported at the hider's own place, not at the centre of the blast.
    for (const auto& member : m_members)
        if (const Player* hider = PlayerOf(*member); hider && member->camp == PlayerType::Hider &&
                                                     !member->dead &&
                                                     glm::distance(hider->position, at) <= BlastRadius)
            Catch(*seeker, *member, hider->position);
}

int Match::WeaponReach(const Player& player) const
{
    // The weapon is looked up by the model name the player wears. No match, or a table text that
    // is not a number, counts as 0.
    const ShopItemWeaponsCfgLoader& weapons = m_server.GetTables().Get<ShopItemWeaponsCfgLoader>();
    const ShopItemWeaponsCfg* worn =
        weapons.GetData().First(&ShopItemWeaponsCfg::ModelName, player.Text("Weapon"));
    return worn ? ParseNumber<int>(worn->AtkDisAdd).value_or(0) : 0;
}

void Match::OnStrike(Player& player, std::int64_t target, const Vec3& at)
{
    Member* seeker = Find(player);
    if (!seeker || seeker->camp != PlayerType::Seeker || seeker->dead || m_phase != clone_state_gaming)
        return;
    Member* hider = FindById(target);
    const Player* hit = hider ? PlayerOf(*hider) : nullptr;
    // With an AtkDis of 3 and an AtkDisAdd of 2, a hider up to 6.5 away can be hit.
    const float reach = static_cast<float>(player.Int("AtkDis") + player.Int("AtkDisAdd")) + StrikeSlack;
    if (hit && hider->camp == PlayerType::Hider && !hider->dead &&
        glm::distance(hit->position, player.position) <= reach)
        return Catch(*seeker, *hider, at);
    // A miss is shown to the stage as well, with 0 where the id of the one who was hit would
    // stand.
    m_stage->Send(SERVER_CUSTOMMSG_PLAYER_HIT, player.Id(), std::int64_t{0}, at.x, at.y, at.z);
}

void Match::Catch(Member& seeker, Member& hider, const Vec3& at)
{
    // Callers must have checked that the hider is alive, since this does not. Both players are
    // looked up before anything changes, so a missing one leaves no half-made catch.
    Player* caught = PlayerOf(hider);
    Player* catcher = PlayerOf(seeker);
    if (!caught || !catcher)
        return;
    hider.dead = true;
    hider.locked = false;
    hider.deathTime = m_server.Seconds();
    ++seeker.result.catches;
    caught->Set("LockStatus", 0);
    caught->Set("Dead", std::uint8_t{1});
    m_stage->Send(SERVER_CUSTOMMSG_PLAYER_HIT, catcher->Id(), caught->Id(), at.x, at.y, at.z);
    Tip("catchtips", {catcher->Name(), caught->Name()});
    WriteRow(seeker);
    WriteRow(hider);
    RefreshCounts();
    // Comes last, when flags, rows and counts already show the catch. Calling an empty function
    // would throw, hence the test.
    if (onCatch)
        onCatch(*catcher);
}

void Match::Tip(std::string_view key, const std::vector<std::string>& arguments) const
{
    // The key goes first and its arguments follow in the order given, so for a catch the catcher's
    // name precedes that of the caught.
    CustomParam tip;
    tip.AddString(std::string(key));
    for (const std::string& argument : arguments)
        tip.AddString(argument);
    m_stage->Send(SERVER_CUSTOMMSG_CLONE_SCENE_TIPS, tip);
}

} // namespace standin
