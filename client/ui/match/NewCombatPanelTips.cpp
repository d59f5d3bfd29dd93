// The toasts and the short tips of a match.
#include "client/config/ConfigManager.h"
#include "client/config/EconomyTables.h"
#include "client/core/GameItemUtil.h"
#include "client/fx/AudioManager.h"
#include "client/ui/economy/ReceivedItems.h"
#include "client/ui/framework/UIAudio.h"
#include "client/ui/match/Cooldowns.h"
#include "client/ui/match/NewCombatPanel.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"
#include "engine/ui/text/Markup.h"

#include <algorithm>

namespace client {
namespace {

// Puts up messages that go away by themselves. Lines of text go to m_toasts, which has three slots
// and is moved on by UpdateTips, so InitTips has to run first. The other tips have a timer each:
// the text is set, then ShowFor switches the timer's object on and hides it when the time is up.
// Flash does without a timer of its own and waits as a coroutine instead.
constexpr int QuestionSound = 310024;
constexpr int TooFarSound = 310082;

// Seconds.
constexpr float ToastTime = 8;
constexpr int InvincibleTipTime = 5;
constexpr int TooFarTipTime = 3;
constexpr double FlashTime = 0.5;

} // namespace

void NewCombatPanel::ShowFor(Handle<TimerCompoment> timer, int seconds, TimerCompoment::OnFinish end)
{
    // Without a callback the timer hides its own object; a caller that passes one takes over the
    // hiding, as PrizeOnFinish does. The handle is captured by value because the callback runs
    // after this call has returned.
    if (!end)
        end = [timer] { SetActive(timer, false); };
    SetActive(timer, true);
    timer->SetTotalTime(static_cast<float>(seconds), {}, std::move(end));
    timer->Play();
}

void NewCombatPanel::InitTips()
{
    const Handle<Transform> slots[] = {m_manifest.tip1, m_manifest.tip2, m_manifest.tip3};
    m_toasts.Init(m_manifest.tips, slots, "text", ToastTime);
}

void NewCombatPanel::UpdateTips()
{
    m_toasts.Update(Time::Delta());
}

void NewCombatPanel::ShowSystemMessage(std::string_view message)
{
    m_toasts.Show(message);
}

// The values are often players' names, so the toasts' labels read no markup.
void NewCombatPanel::SceneTipsCallBack(CustomParam& args)
{
    GameItemUtil::Arguments values;
    // Argument 1 is the message's key and its values start at 2. A value that is itself a key is
    // translated; one without a translation, such as a name, is isolated and shown as it came.
    for (int i = 2; i < args.Count(); ++i) {
        const std::string value = args.GetValueToString(i);
        const std::string translated = GameItemUtil::Translate(value);
        values.push_back(translated.empty() ? IsolatedText(value) : translated);
    }
    if (const std::string message = GameItemUtil::Localize(args.GetString(1), values); !message.empty())
        ShowSystemMessage(message);
}

void NewCombatPanel::ShowSceneTips(std::string_view text)
{
    SetText({m_manifest.sceneinfoTimer, "sceneInfoTimer"}, text);
    ShowFor(m_manifest.sceneinfoTimer, SceneInfoTime);
}

void NewCombatPanel::PickSuccessCallBack(CustomParam& args)
{
    const int id = ParseNumber<int>(args.GetString(1)).value_or(0);
    // An id that does not parse becomes 0, and 0 or an id without a table entry ends in no tip.
    const ItemMainCfg* item = id == 0 ? nullptr : ConfigManager::Get<ItemMainCfgLoader>()->GetValue(id);
    if (!item)
        return;
    const std::vector<Cooldown> cooldowns = CooldownsOf(*m_player);
    const auto cooldown = std::ranges::find(cooldowns, item->CDCategory, &Cooldown::category);
    // The whole cooldown from start to end, not what is left of it. No entry for the item's
    // category counts as 0 and shows nothing.
    const int seconds = cooldown == cooldowns.end() ? 0 : SecondsBetween(cooldown->start, cooldown->end);
    if (seconds < 1)
        return;
    ShowSceneTips(GameItemUtil::Translate("attack10"));
    ShowFor(m_manifest.coolTimer, seconds);
}

void NewCombatPanel::HiderTipCallBack(CustomParam& args)
{
    AudioManager::PlayAudio(QuestionSound, m_mainPlayer->GetTransform());
    ShowSceneTips(GameItemUtil::Translate("propQuestion") + GameItemUtil::Translate(args.GetString(1)));
}

void NewCombatPanel::InvincibleCallBack()
{
    SetText({m_manifest.invincibleTimer, "text"}, GameItemUtil::Translate("invincible"));
    ShowFor(m_manifest.invincibleTimer, InvincibleTipTime);
}

void NewCombatPanel::SceneHintCallBack(CustomParam& args)
{
    if (args.GetString(0) != "distancefar")
        return;
    PlayUISound(TooFarSound);
    SetText({m_manifest.farattackTimer, "attckfarTImer"}, GameItemUtil::Translate("distancefar"));
    ShowFor(m_manifest.farattackTimer, TooFarTipTime);
}

Routine NewCombatPanel::Flash()
{
    // The miss says so where an earlier swing's tip stood, which is over.
    m_manifest.farattackTimer->Zero();
    SetActive(m_manifest.farattackTimer, false);
    SetActive(m_manifest.injured, true);
    // The routine is suspended here while the game runs on, and the overlay goes off when it
    // resumes half a second later.
    co_await Seconds(FlashTime);
    SetActive(m_manifest.injured, false);
}

void NewCombatPanel::GetItemCallBack(CustomParam& args)
{
    ShowReceivedItems(args.GetString(1));
}

} // namespace client
