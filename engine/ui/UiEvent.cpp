/*
 * Turns the text of a named handler into a target and a method, and binds the ones that take no
 * arguments.
 */
#include "engine/ui/UiEvent.h"

#include "engine/base/Log.h"

namespace engine {

void NamedHandler::ReportUnbound() const
{
    if (target)
        Log::Error("{} has no handler {}", target->Path(), method);
}

// Needs a live target, which Bind checks before it calls this.
Delegate<void()> NamedHandler::BindPlain() const
{
    if (method == "show" || method == "hide")
        return [object = target, active = method == "show"] { object->SetActive(active); };
    return TypeRegistry::Get().BindOn<Delegate<void()>>(*target, method);
}

NamedHandler FieldCodec<NamedHandler>::Parse(std::string_view text, FieldLinks& links)
{
    // Splits at the last blank, so the method name cannot contain one.
    const std::size_t blank = text.rfind(' ');
    if (blank == std::string_view::npos)
        ThrowBadField(text, "an object and a method, as in \"@panel CloseClick\"");
    return {&links.ResolveObject(Trim(text.substr(0, blank))), std::string(text.substr(blank + 1))};
}

} // namespace engine
