#pragma once

#include "client/config/GuideTables.h"
#include "client/ui/guide/Guide.h"

#include <memory>
#include <vector>

namespace engine {
class Transform;
}

namespace client {

class AudioObject;

// One step of the tutorial: an entry method, conditions each paired with an action, a wait, a sound, and
// for a few ids a part of the staging of its own. Its state lasts the whole run.
class GuideNode {
public:
    static constexpr std::string_view finishMethod = "CanNextGuide";
    static constexpr int rightrotateId = 1;
    static constexpr int leftrotateId = 21;
    static constexpr int seekerId = 8;
    static constexpr int changeId = 11;
    static constexpr int policeId = 15;
    static constexpr int catchId = 16;
    static constexpr int timeId = 22;
    static constexpr int audio1 = 13;
    static constexpr int audio2 = 14;

    // A part of the row that is not a number is logged and left out.
    explicit GuideNode(const NewGuideCfg& cfg);

    int ID() const { return m_id; }
    bool IsComplete() const { return m_iscomplete; }

    // Runs the entry method the first time only.
    void Enter();
    // A step begun but not finished enters again, on a new screen of the tutorial after a reconnection.
    void Resume();
    void Update(float delta);
    void PlayAuido();
    void StopAudio();
    void NextStep();

    // "L" stands for the row's Language throughout EnterArgs.
    static std::string EnterArgument(const NewGuideCfg& cfg);

private:
    bool HasCondition() const { return m_condition < m_conditions.size(); }
    bool HasAction() const { return m_action < m_actions.size(); }
    // False where the frame ends before the step's wait.
    bool RunTailBeforeWait();
    void RunTailAfterWait();
    std::vector<std::string> EventParts() const;

    int m_id = 0;
    bool m_iscomplete = false;
    float m_totalTime = 0;
    float m_timer = 0;
    std::string m_enter;
    bool m_entered = false;
    std::string m_enterarg;
    std::vector<ActionCfg> m_actions;
    std::vector<ConditionCfg> m_conditions;
    std::size_t m_action = 0;
    std::size_t m_condition = 0;
    std::unique_ptr<Guide> m_obj = std::make_unique<Guide>();
    std::string m_eventArgs;
    bool m_isTrigger = false;
    int m_audio = 0;
    Handle<AudioObject> m_audioObj;
};

} // namespace client
