/*
 * Turns a description of a widget into live objects at the moment of use. A Locator holds a text
 * for messages and a list of step functions; the builder methods leave it as it is and return a
 * longer copy, and FindAll runs the steps in order, giving each the matches of the one before. As
 * it stores no objects, the same locator still works after a panel is closed and opened again. The
 * text steps ask for the wordings during the search, so the language set at that time counts.
 */
#include "tests/support/Locator.h"

#include "client/config/ConfigManager.h"
#include "client/config/LanguageTables.h"
#include "client/core/GameParamManager.h"
#include "client/ui/framework/LoopViewPoolCell.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/TriggerListener.h"
#include "engine/base/CompositeFormat.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"

#include <algorithm>

namespace tests {

using namespace client;

namespace {

// Parents come before their children, which gives the tree order that Nth counts in. An inactive
// object ends the walk for all below it.
void Collect(Object& object, const std::function<bool(const Object&)>& matches, std::vector<Object*>& found)
{
    if (!object.IsActiveInHierarchy())
        return;
    // Matches of one step can lie inside each other, and then the inner one is walked twice as a
    // scope of the next step. The check keeps the object from being listed twice.
    if (matches(object) && std::ranges::count(found, &object) == 0)
        found.push_back(&object);
    for (Object* child : object.Children())
        Collect(*child, matches, found);
}

} // namespace

std::vector<std::string> WordingsOf(const std::string& english, const std::vector<std::string>& values)
{
    // The English text stays in the list in every language, so the list is never empty and
    // WordingOf can take its last entry.
    std::vector<std::string> wordings{english};
    const LanguageType language = GameParamManager::GetLanguageType();
    if (language != LanguageType::English && ConfigManager::isDone()) {
        const LanguageChangeCfgLoader& texts = *ConfigManager::Get<LanguageChangeCfgLoader>();
        // Rows with the same English text can differ in translation, so each of them adds a
        // wording.
        for (const LanguageChangeCfg* row : texts.GetData().Where(&LanguageChangeCfg::English, english))
            wordings.push_back(texts.GetLanguage(row->LangUage, language));
    }
    // Filled in only after the lookup, because the table is searched for the template: "Members
    // {0}/{1}" with "3" and "25" becomes "Members 3/25".
    if (!values.empty())
        for (std::string& wording : wordings)
            wording = engine::FormatComposite(wording, values);
    return wordings;
}

std::string WordingOf(const std::string& english)
{
    return WordingsOf(english).back();
}

testing::Matcher<const std::string&> Reads(const std::string& english, const std::vector<std::string>& values)
{
    return testing::AnyOfArray(WordingsOf(english, values));
}

std::vector<std::string> TextsOf(const Object& object)
{
    std::vector<std::string> texts;
    for (const Handle<Text>& label : object.GetComponentsInChildren<Text>())
        if (std::string text = label->PlainText(); label->IsRunning() && !text.empty())
            texts.push_back(std::move(text));
    return texts;
}

Locator In(std::string panel)
{
    // This step ignores the matches so far and asks the PanelManager by name at every search. A
    // panel that is not open, or is hidden, gives no match instead of an error.
    Locator locator = Locator().Then("", [panel](const Locator::Objects&) {
        const Handle<UIBase> open = PanelManager::GetPanel(panel);
        return open && open->Owner().IsActiveInHierarchy() ? Locator::Objects{&open->Owner()}
                                                           : Locator::Objects();
    });
    // Replaces the "the screen > " that Then has just put together.
    locator.m_description = panel;
    return locator;
}

Locator::Locator(std::string panel, std::string path) : Locator(In(std::move(panel)).Named(std::move(path)))
{}

Locator Locator::Then(const std::string& description, Step step) const
{
    Locator narrowed = *this;
    narrowed.m_description += " > " + description;
    narrowed.m_steps.push_back(std::move(step));
    return narrowed;
}

Locator Locator::Where(const std::string& description, std::function<bool(const Object&)> matches) const
{
    // The scopes themselves are tested too, not only what lies below them.
    return Then(description, [matches](const Objects& scopes) {
        Objects found;
        for (Object* scope : scopes)
            Collect(*scope, matches, found);
        return found;
    });
}

Locator Locator::Named(std::string path) const
{
    return Where(path, [path](const Object& object) {
        // The slash in front makes the first name count as a whole: "tra/name" does not find
        // "searchtra/name".
        return path.ends_with(object.Name()) && object.Path().ends_with("/" + path);
    });
}

Locator Locator::Showing(std::string text) const
{
    return Where('"' + text + '"', [text](const Object& object) {
        const Handle<Text> label = object.GetComponent<Text>();
        return label && label->IsRunning() && std::ranges::count(WordingsOf(text), label->PlainText()) > 0;
    });
}

Locator Locator::Row(std::string text) const
{
    return Where("the row with \"" + text + '"', [text](const Object& object) {
        const Handle<LoopViewPoolCell> cell = object.GetComponent<LoopViewPoolCell>();
        if (!cell || cell->ChildIndex() >= 0)
            return false;
        const std::vector<std::string> texts = TextsOf(object);
        // A label has to equal the wording; a longer text that contains it does not make the row
        // match.
        return std::ranges::any_of(WordingsOf(text), [&](const std::string& wording) {
            return std::ranges::count(texts, wording) > 0;
        });
    });
}

Locator Locator::Calling(std::string handler) const
{
    return Where("the button for " + handler, [handler](const Object& object) {
        const Handle<TriggerListener> button = object.GetComponent<TriggerListener>();
        return button && button->NamesHandler(handler);
    });
}

Locator Locator::Nth(int index) const
{
    return Then("match " + std::to_string(index), [index](const Objects& matches) {
        // Too high an index gives no match, so a caller can wait until the list has grown.
        return index < std::ssize(matches) ? Objects{matches[index]} : Objects();
    });
}

std::vector<Object*> Locator::FindAll() const
{
    // The panels, and screens of their own such as the updater's.
    Objects found;
    Object* panels = PanelManager::HasInstance() ? &PanelManager::Parent()->Owner() : nullptr;
    if (panels)
        found.push_back(panels);
    // A root that holds the panels is left out, as they are already in the list and would be
    // searched again.
    for (Object* root : Scene::Get().Roots())
        if (root->IsActiveInHierarchy() && root->GetComponentInChildren<Canvas>() &&
            !(panels && panels->IsWithin(*root)))
            found.push_back(root);
    for (const Step& step : m_steps)
        found = step(found);
    return found;
}

} // namespace tests
