#pragma once

#include "client/core/Param.h"
#include "client/ui/framework/Target.h"
#include "engine/base/Color.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace client {

// A text, a number or a Param in the form that a label shows. An absent value is the empty text.
struct TextValue {
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    TextValue(const char* value) : text(value ? value : "") {}
    TextValue(const Param& value) : text(value.IsNull() ? "" : value.ToString()) {}

    template <class Number>
        requires std::is_arithmetic_v<Number>
    TextValue(Number value) : TextValue(Param(value))
    {}

    template <class T>
    TextValue(const std::optional<T>& value) : text(value ? TextValue(*value).text : "")
    {}

    std::string text;
};

// What panels and cells fill their widgets with. A target without the widget is skipped silently.
class WidgetHelpers {
public:
    static void SetText(Target target, TextValue value);

    // The format has {0}, {1}... for the arguments; without arguments it is shown as it stands.
    template <class... Args>
    static void SetTextFormat(Target target, std::string_view format, const Args&... args)
    {
        SetFormatted(target, format, std::array<std::string, sizeof...(Args)>{TextValue(args).text...});
    }

    template <class... Args>
    static void SetLanguageTextFormat(Target target, std::string_view languageKey, const Args&... args)
    {
        SetTextFormat(target, GetLanguageText(languageKey), args...);
    }

    // On a label with a UITextParse the message is a language key.
    static void SetLangUageText(Target target, std::string_view msg);
    // The colour is hexadecimal digits without "#"; white when they do not parse.
    static void SetLangUageText(Target target, std::string_view msg, std::string_view color);
    static void SetTextColor(Target target, const Color& color);
    static void SetColorText(Target target, TextValue name, const Color& color);
    // In the colour that the language pack has under "color_" and that number.
    static void SetTextForColor(Target target, TextValue value, int color);

    static void SetSimage(Target target, std::string_view name);
    static void SetPhoto(Target target, std::string_view spriteName) { SetSimage(target, spriteName); }
    static void SetRawPhoto(Target target, std::string_view spriteName);
    static void SetSlider(Target target, float value);
    static void SetActive(Target target, bool value);

    // From the language pack; empty when it has no such key.
    static std::string GetLanguageText(std::string_view key);

    template <class T>
    static Handle<T> GetComponentInChildren(Target parent, std::string_view path)
    {
        return Target(parent, path).Get<T>();
    }

private:
    static void SetFormatted(Target target, std::string_view format, std::span<const std::string> args);
};

} // namespace client
