/*
 * Looks up, translates and formats the texts shown to the player, with small helpers for name
 * colours, facing and durations. Localize chains the text steps: GetLanguage finds the text of a
 * key, Translate exchanges it for the chosen language, and FormatStringByLanguage fills in the
 * arguments. ShowSystemMessageByLanguage sends that result to the message panel, while
 * GetLanguageThenFormat leaves the translation out.
 */
#include "client/core/GameItemUtil.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameParamManager.h"
#include "client/core/GameTools.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/base/CompositeFormat.h"
#include "engine/scene/TypeRegistry.h"

#include <cmath>

namespace client::GameItemUtil {

namespace {

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;
constexpr double Day = 24 * Hour;

int Whole(double value)
{
    return Saturate<int>(value);
}

} // namespace

std::string GetLanguage(std::string_view key)
{
    const auto packs = ConfigManager::Get<LanguagePackLoader>();
    return packs ? packs->GetConfig(key) : " ";
}

std::string Translate(std::string_view text)
{
    // Until loading is done, a worker may be filling the table.
    if (!ConfigManager::isDone())
        return std::string(text);
    return ConfigManager::Get<LanguageChangeCfgLoader>()->GetLanguage(text,
                                                                      GameParamManager::GetLanguageType());
}

std::string Localize(std::string_view key, const Arguments& args)
{
    // Translation comes first because the table is searched by the text itself, which would no
    // longer match once its placeholders were filled.
    return FormatStringByLanguage(Translate(GetLanguage(key)), args);
}

std::string FormatStringByLanguage(std::string_view format, const Arguments& args)
{
    // Without arguments the text is not parsed, so braces in it stay as they are.
    return args.empty() ? std::string(format) : FormatComposite(format, args);
}

std::string GetLanguageThenFormat(std::string_view key, const Arguments& args)
{
    return FormatStringByLanguage(GetLanguage(key), args);
}

void ShowSystemMessage(std::string_view message)
{
    const Handle<UIBase> panel = PanelManager::OpenPanel(SystemMessagePanel, UILAYER::HIGH);
    if (!panel)
        return;
    // Bound by name at run time: if the panel's method is renamed, this still compiles but the
    // message is silently not shown.
    const auto show = TypeRegistry::Get().Bind<Delegate<void(std::string)>>(*panel, "ShowSystemMessage");
    if (show)
        show(std::string(message));
}

void ShowSystemMessageByLanguage(std::string_view key, const Arguments& args)
{
    ShowSystemMessage(Localize(key, args));
}

Color SetNameColor(int colorId)
{
    constexpr Color Colors[] = {
        Color::Red,
        Color::FromBytes(255, 177, 8),
        Color::Yellow,
        Color::Green,
        Color::FromBytes(0, 255, 210),
        Color::Blue,
        Color::FromBytes(227, 116, 255),
    };
    // Ids count from 1, so 1 is red and 7 the last entry; 0, 8 and negative ids give white.
    return colorId >= 1 && colorId <= std::ssize(Colors) ? Colors[colorId - 1] : Color::White;
}

void SetOrient(Transform& transform, float orient)
{
    // The angle is in radians and runs from the x axis towards z: 0 faces along x, a quarter turn
    // along z.
    transform.SetRotation(LookRotation({std::cos(orient), 0, std::sin(orient)}));
}

std::string FormatSecondToString(double second)
{
    std::string days;
    // Exactly 86400 seconds is not above a day and stays in the hours part. 90061 leaves one day
    // and 3661 seconds, which make one hour, one minute and one second.
    if (second > Day) {
        days = fmt::format("{}天", Whole(second / Day));
        second = std::fmod(second, Day);
    }
    // Prints the number itself, so fractions show here: 5.5 stays 5.5, while longer spans go
    // through Whole.
    if (second < Minute)
        return fmt::format("{}{}秒", days, second);
    return fmt::format("{}{}{}分{}秒", days, GameTools::FormatTime(Whole(second / Hour), "小时"),
                       Whole(std::fmod(second, Hour) / Minute), Whole(std::fmod(second, Minute)));
}

std::string FormatTimeSpanToString(std::chrono::milliseconds timeSpan)
{
    using GameTools::FormatTime;
    const double second = std::chrono::duration<double>(timeSpan).count();
    // Each fmod takes off the larger units before the division, so no part counts time already
    // shown.
    return FormatTime(Whole(second / Day), "天") + FormatTime(Whole(std::fmod(second, Day) / Hour), "小时") +
           FormatTime(Whole(std::fmod(second, Hour) / Minute), "分") +
           FormatTime(Whole(std::fmod(second, Minute)), "秒");
}

} // namespace client::GameItemUtil
