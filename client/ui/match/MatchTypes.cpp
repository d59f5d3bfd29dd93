/*
 * Registers the components, widgets, panels and list cells of the match UI under their names, in
 * one function.
 */
#include "client/ui/match/MatchTypes.h"

#include "client/ui/match/DeathAdvPanel.h"
#include "client/ui/match/DualTouchPanel.h"
#include "client/ui/match/GameHintPanel.h"
#include "client/ui/match/GameInfoPanel.h"
#include "client/ui/match/GiveWay.h"
#include "client/ui/match/HookHintPanel.h"
#include "client/ui/match/KeyShortcut.h"
#include "client/ui/match/ModelTopPanel.h"
#include "client/ui/match/NewCombatPanel.h"
#include "client/ui/match/SceneChatUIPanel.h"
#include "client/ui/match/SettlePanel.h"
#include "client/ui/match/SingleExitPanel.h"
#include "client/ui/match/SkillPanel.h"

namespace client {

// A new match type needs a line here, and its header above.
void RegisterMatchTypes(TypeRegistry& types)
{
    // The second template argument is a base of the type, not always the direct one: GameHintPanel
    // derives from Panel and is added as a UIBase. The string repeats the class name, the same
    // spelling that calls such as GetPanel and ClosePanel pass for these panels.
    types.Add<KeyShortcut, Component>("KeyShortcut");
    types.Add<GiveWay, Widget>("GiveWay");
    types.Add<NewCombatPanel, UIBase>("NewCombatPanel");
    types.Add<SkillPanel, UIBase>("SkillPanel");
    types.Add<DualTouchPanel, UIBase>("DualTouchPanel");
    types.Add<GameHintPanel, UIBase>("GameHintPanel");
    types.Add<HookHintPanel, UIBase>("HookHintPanel");
    types.Add<DeathAdvPanel, UIBase>("DeathAdvPanel");
    types.Add<SingleExitPanel, UIBase>("SingleExitPanel");
    types.Add<SettlePanel, UIBase>("SettlePanel");
    types.Add<GameInfoPanel, UIBase>("GameInfoPanel");
    types.Add<ModelTopPanel, UIBase>("ModelTopPanel");
    // Cells are added in their own right, as LoopViewPoolCell, beside the panels that show them.
    types.Add<ModelNameCell, LoopViewPoolCell>("ModelNameCell");
    types.Add<GameLeftCell, LoopViewPoolCell>("GameLeftCell");
    types.Add<GameRightCell, LoopViewPoolCell>("GameRightCell");
    types.Add<SettleLeftCell, LoopViewPoolCell>("SettleLeftCell");
    types.Add<SettleRightCell, LoopViewPoolCell>("SettleRightCell");
    types.Add<SceneChatUIPanel, UIBase>("SceneChatUIPanel");
    types.Add<SceneChatUICell, LoopViewPoolCell>("SceneChatUICell");
}

} // namespace client
