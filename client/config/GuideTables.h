#pragma once

#include "client/config/TableLoader.h"

namespace client {

// A step of the tutorial. Condition and Action are ';'-separated keys of the two tables below.
struct NewGuideCfg {
    int ID = 0;
    std::string Enter, EnterArgs, Language, Condition, Action, AutoTime, Audio, EventArgs, Display;
    HIDESEEK_FIELDS(ID, Enter, EnterArgs, Language, Condition, Action, AutoTime, Audio, EventArgs, Display)
};

class NewGuideCfgLoader final : public ValueLoader<NewGuideCfg, "new_guide_cfg"> {
public:
    ConfigRows<NewGuideCfg> GetAllGuide() const { return m_data.All(); }
};

// A method of the guide, and the text to call it with.
struct ConditionCfg {
    int ID = 0;
    std::string Method, Args;
    HIDESEEK_FIELDS(ID, Method, Args)
};

class ConditionCfgLoader final : public ValueLoader<ConditionCfg, "condition_cfg"> {};

using ActionCfg = ConditionCfg;

class ActionCfgLoader final : public ValueLoader<ActionCfg, "action_cfg"> {};

} // namespace client
