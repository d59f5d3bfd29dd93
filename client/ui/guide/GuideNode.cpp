/*
 * Plays one tutorial step from its table row. The constructor copies the row's actions and
 * conditions; Enter runs the entry method, and Update, called each frame, works through the pairs,
 * then the staging of special ids, then the wait. Methods are looked up by name on the step's own
 * Guide. The step is complete once the wait is over and the finish method agrees.
 */
#include "client/ui/guide/GuideNode.h"

#include "client/config/ConfigManager.h"
#include "client/core/GameEventManager.h"
#include "client/core/LogInfo.h"
#include "client/fx/AudioManager.h"
#include "client/fx/AudioObject.h"
#include "client/net/KzNetObjectManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/world/EntityManager.h"
#include "engine/base/Strings.h"
#include "engine/render/Camera.h"

#include <utility>

namespace client {
namespace {

// Turns a list of ids such as "3;7" into copies of their rows. Entries that are left out close the
// gap: of "3;x;7" the row for 7 moves to index 1, and it is by index that actions and conditions
// are paired.
template <class Loader, class Row>
std::vector<Row> ReadChain(const NewGuideCfg& cfg, std::string_view ids, std::string_view column)
{
    std::vector<Row> rows;
    const Handle<Loader> loader = ConfigManager::Get<Loader>();
    for (const std::string& part : Split(ids, ';')) {
        const std::optional<int> id = ParseNumber<int>(part);
        if (!id) {
            LogInfo::LogError(
                fmt::format("tutorial step {}: \"{}\" in {} is not an id", cfg.ID, part, column));
            continue;
        }
        // An id without a row stands for none.
        if (const Row* row = loader ? loader->GetValue(*id) : nullptr)
            rows.push_back(*row);
    }
    return rows;
}

} // namespace

std::string GuideNode::EnterArgument(const NewGuideCfg& cfg)
{
    // Every capital L is replaced, even inside a word, so the column must not use that letter for
    // anything else.
    return ReplaceAll(cfg.EnterArgs, "L", cfg.Language);
}

GuideNode::GuideNode(const NewGuideCfg& cfg)
    : m_id(cfg.ID), m_enter(cfg.Enter), m_enterarg(EnterArgument(cfg)), m_eventArgs(cfg.EventArgs)
{
    // If this fails, the wait stays 0 and is over in the first frame that adds any time.
    if (const std::optional<float> seconds = ParseNumber<float>(cfg.AutoTime))
        m_totalTime = *seconds;
    else
        LogInfo::LogError(
            fmt::format("tutorial step {}: AutoTime \"{}\" is not a number", cfg.ID, cfg.AutoTime));
    if (!cfg.Audio.empty()) {
        if (const std::optional<int> audio = ParseNumber<int>(cfg.Audio))
            m_audio = *audio;
        else
            LogInfo::LogError(fmt::format("tutorial step {}: Audio \"{}\" is not an id", cfg.ID, cfg.Audio));
    }
    m_actions = ReadChain<ActionCfgLoader, ActionCfg>(cfg, cfg.Action, "Action");
    m_conditions = ReadChain<ConditionCfgLoader, ConditionCfg>(cfg, cfg.Condition, "Condition");
}

void GuideNode::Enter()
{
    // The flag is set even if there is nothing to run. The sound belongs to the entry method:
    // without a known one, it isn't played here.
    if (std::exchange(m_entered, true) || m_enter.empty())
        return;
    const Guide::Method enter = m_obj->Find(m_enter);
    if (!enter)
        return;
    enter(m_enterarg);
    PlayAuido();
}

void GuideNode::Resume()
{
    // Only the entry is repeated. The counters, the timer and m_isTrigger are kept, so the step
    // goes on from the pair it had reached.
    if (!m_iscomplete)
        m_entered = false;
}

void GuideNode::PlayAuido()
{
    if (m_audio == 0)
        return;
    if (const Handle<Camera> camera = PanelManager::UiCamera())
        m_audioObj = AudioManager::PlayAudio(m_audio, camera->GetTransform());
}

void GuideNode::StopAudio()
{
    if (m_audioObj)
        m_audioObj->StopImmediate();
}

void GuideNode::NextStep()
{
    // Both counters move together to keep the pairs aligned, and may run past the shorter list.
    // With one condition and two actions, the second action is left for the timed branch of
    // Update.
    ++m_action;
    ++m_condition;
}

void GuideNode::Update(float delta)
{
    if (HasCondition()) {
        const ConditionCfg& condition = m_conditions[m_condition];
        const Guide::Method test = m_obj->Find(condition.Method);
        // An unknown condition is skipped along with its action; otherwise the step could never
        // get past it.
        if (!test)
            return NextStep();
        // Tried again in the next frame. The timer stands still meanwhile, so the wait only starts
        // after the conditions.
        if (!test(condition.Args))
            return;
        const Guide::Method action = HasAction() ? m_obj->Find(m_actions[m_action].Method) : Guide::Method();
        if (!action)
            return NextStep();
        action(m_actions[m_action].Args);
        // These two steps play their sound when the action runs as well.
        if (m_id == audio1 || m_id == audio2)
            PlayAuido();
        NextStep();
        if (HasCondition() || HasAction())
            return;
    } else if (HasAction()) {
        // The timer is not reset between actions: the first waits for m_totalTime, and those after
        // it follow one per frame. The wait further down is then already over.
        m_timer += delta;
        if (m_timer > m_totalTime) {
            const Guide::Method action = m_obj->Find(m_actions[m_action].Method);
            if (!action)
                return NextStep();
            action(m_actions[m_action].Args);
            NextStep();
        }
        if (HasCondition() || HasAction())
            return;
    }

    // From here on the code runs in every frame until the step is complete, so staging that must
    // happen once is guarded by m_isTrigger.
    if (!RunTailBeforeWait())
        return;
    m_timer += delta;
    if (m_timer <= m_totalTime)
        return;
    RunTailAfterWait();
    const Guide::Method finish = m_obj->Find(finishMethod);
    // If the panel says no, the step stays open and asks again in the next frame.
    if (finish && finish("test")) {
        StopAudio();
        m_iscomplete = true;
    }
}

std::vector<std::string> GuideNode::EventParts() const
{
    return Split(m_eventArgs, ';');
}

bool GuideNode::RunTailBeforeWait()
{
    switch (m_id) {
    case seekerId:
        // Without an argument the step is held here, and its wait doesn't count.
        if (m_eventArgs.empty())
            return false;
        GameEventManager::RaiseEvent(GameEventTypes::ShowGuideModel, m_eventArgs);
        return true;
    case changeId: {
        const std::vector<std::string> parts = EventParts();
        // Expects a model name and a position, as in "name;1,2,3". Any other number of parts skips
        // the staging but lets the step go on.
        if (m_isTrigger || parts.size() != 2)
            return true;
        // A position without exactly three parts becomes the origin, and a part that is not a
        // number becomes 0: "1,x,3" gives (1, 0, 3).
        const std::vector<std::string> at = Split(parts[1], ',');
        Vec3 position(0);
        if (at.size() == 3)
            for (int i = 0; i < 3; ++i)
                position[i] = ParseNumber<float>(at[static_cast<std::size_t>(i)]).value_or(0);
        if (const std::shared_ptr<KzNetObject> player = KzNetObjectManager::MainPlayer())
            player->SetPropString("ModelName", parts[0]);
        if (const Handle<PlayerEntity> entity = EntityManager::MainPlayer())
            entity->SetPosition(position);
        m_isTrigger = true;
        GameEventManager::RaiseEvent(GameEventTypes::ChangeGuideModel);
        return true;
    }
    case policeId: {
        if (m_isTrigger)
            return true;
        const std::vector<std::string> parts = EventParts();
        // Unlike the model change, a wrong number of parts holds the step. The first part is used
        // here, the second after the wait.
        if (m_eventArgs.empty() || parts.size() != 2)
            return false;
        GameEventManager::RaiseEvent(GameEventTypes::CreateGuidePolice, parts[0]);
        m_isTrigger = true;
        return true;
    }
    case timeId:
        if (!m_isTrigger) {
            GameEventManager::RaiseEvent(GameEventTypes::ShowGuideTime);
            m_isTrigger = true;
        }
        return true;
    default: return true;
    }
}

void GuideNode::RunTailAfterWait()
{
    switch (m_id) {
    case rightrotateId:
        if (!m_isTrigger)
            GameEventManager::RaiseEvent(GameEventTypes::GuideRotateComplete);
        m_isTrigger = true;
        break;
    case leftrotateId:
        GameEventManager::RaiseEvent(GameEventTypes::GuideRotateComplete);
        m_isTrigger = true;
        break;
    case policeId:
        // Needs the police created before the wait, which m_isTrigger records.
        if (const std::vector<std::string> parts = EventParts(); m_isTrigger && parts.size() == 2)
            GameEventManager::RaiseEvent(GameEventTypes::GuidePoliceMove, parts[1]);
        break;
    default: break;
    }
}

} // namespace client
