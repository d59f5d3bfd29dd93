/*
 * Fills widgets with texts, colours, sprites and values, looking the component up on the target at
 * each call and keeping no state. Formatted and plain texts reach the label through SetText. A
 * label with a UITextParse is the exception: SetLangUageText hands it the key, and that component
 * writes the label.
 */
#include "client/ui/framework/WidgetHelpers.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameItemUtil.h"
#include "client/ui/framework/SImage.h"
#include "client/ui/framework/SRawImage.h"
#include "client/ui/framework/UITextParse.h"
#include "engine/base/CompositeFormat.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/text/Text.h"

#include <fmt/format.h>

namespace client {

void WidgetHelpers::SetText(Target target, TextValue value)
{
    if (const Handle<Text> text = target.Get<Text>())
        text->SetText(std::move(value.text));
}

void WidgetHelpers::SetFormatted(Target target, std::string_view format, std::span<const std::string> args)
{
    // A FormatError from FormatComposite is not caught here and reaches the caller.
    SetText(target, args.empty() ? std::string(format) : FormatComposite(format, args));
}

void WidgetHelpers::SetLangUageText(Target target, std::string_view msg)
{
    // UITextParse keeps the key, so the label can follow a later change of language. The plain
    // text set in the other branch stays as it is.
    if (const Handle<UITextParse> parse = target.Get<UITextParse>())
        parse->SetLangText(msg);
    else
        SetText(target, msg);
}

void WidgetHelpers::SetLangUageText(Target target, std::string_view msg, std::string_view color)
{
    SetLangUageText(target, msg);
    // The "#" is put in front for the parser, so "FF0000" is read as "#FF0000".
    SetTextColor(target, Color::Parse(fmt::format("#{}", color)).value_or(Color::White));
}

void WidgetHelpers::SetTextColor(Target target, const Color& color)
{
    if (const Handle<Text> text = target.Get<Text>())
        text->SetColor(color);
}

void WidgetHelpers::SetColorText(Target target, TextValue name, const Color& color)
{
    SetTextColor(target, color);
    SetText(target, std::move(name));
}

void WidgetHelpers::SetTextForColor(Target target, TextValue value, int color)
{
    // Colour 3 is looked up as "color_3". If that yields "#FF0000", the value 12 becomes
    // "<color=#FF0000>12</color>", which colours it by markup and leaves the label's own colour
    // alone.
    const std::string code = GameItemUtil::GetLanguage(fmt::format("color_{}", color));
    SetTextFormat(target, "<color={0}>{1}</color>", code, value);
}

void WidgetHelpers::SetSimage(Target target, std::string_view name)
{
    if (const Handle<SImage> image = target.Get<SImage>())
        image->SetSpriteName(name);
}

void WidgetHelpers::SetRawPhoto(Target target, std::string_view spriteName)
{
    if (const Handle<SRawImage> image = target.Get<SRawImage>())
        image->SetSpriteName(spriteName);
}

void WidgetHelpers::SetSlider(Target target, float value)
{
    if (const Handle<Slider> slider = target.Get<Slider>())
        slider->SetValue(value);
}

void WidgetHelpers::SetActive(Target target, bool value)
{
    // Leaves a widget alone that already has the wanted state.
    if (target && target->IsActiveSelf() != value)
        target->SetActive(value);
}

std::string WidgetHelpers::GetLanguageText(std::string_view key)
{
    const Handle<LanguagePackLoader> packs = ConfigManager::Get<LanguagePackLoader>();
    // The text is also empty when the language pack itself is not there.
    return packs ? packs->GetConfig(key) : "";
}

} // namespace client
