/*
 * Expands an element tree that uses pieces, styles, repetition and conditions into plain elements.
 * Learn moves the definitions out of a root into two maps; Expand then copies the rest with Fill,
 * which puts parameters into text and attributes and hands the children to ExpandChildren. That
 * runs each child, once per repetition, through ExpandOnce, which tests the conditions and passes
 * the filled copy to Resolve. Resolve swaps a piece for its body, filled in a new scope, until the
 * name is no longer that of a piece. Definitions must be learned before anything that uses them is
 * filled.
 */
#include "tools/content/Pieces.h"

#include "engine/base/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace tools {

namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr int MaxDepth = 40;

bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Replaces "$name" and "${name}". Any other dollar sign stands for itself.
std::string Substitute(std::string_view text, const Values& values, const Element& where)
{
    std::string result;
    for (std::size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        const std::size_t braces = text.starts_with('{') ? 1 : 0;
        const std::string_view rest = text.substr(braces);
        // A name ends at the first character that is not a letter, so with i = 3 the text "$i2"
        // gives "32".
        const std::string_view name(rest.begin(), std::ranges::find_if_not(rest, IsLetter));
        if (name.empty()) {
            result += '$';
            continue;
        }
        const auto value = values.find(name);
        if (value == values.end())
            where.Fail(fmt::format("there is no parameter ${} here", name));
        result += value->second;
        text.remove_prefix(std::min(text.size(), name.size() + 2 * braces));
    }
    return result += text;
}

// "3" counts from 1, "0..9" is a range, and anything else is a list of words.
std::vector<std::string> Repetitions(const std::string& text)
{
    const std::size_t dots = text.find("..");
    const bool isRange = dots != std::string::npos;
    // "3" gives 1, 2, 3; "0..2" gives 0, 1, 2; "5..3" gives nothing, so the repeated element
    // disappears.
    const std::optional<int> first = isRange ? ParseNumber<int>(text.substr(0, dots)) : 1;
    const std::optional<int> last = ParseNumber<int>(isRange ? text.substr(dots + 2) : text);
    if (!first || !last)
        return Words(text);
    std::vector<std::string> items;
    for (int i = *first; i <= *last; ++i)
        items.push_back(std::to_string(i));
    return items;
}

// A condition is a text that is neither empty nor "false", or an equation "a=b".
bool Holds(std::string_view condition)
{
    // The sides are compared as text without trimming, so "$kind=" holds just when kind is empty.
    if (const std::size_t equals = condition.find('='); equals != std::string_view::npos)
        return condition.substr(0, equals) == condition.substr(equals + 1);
    return !condition.empty() && condition != "false";
}

// The user's children were already expanded in the user's own scope. They are moved, not copied,
// so a second slot of the same name finds none left.
void FillSlot(const std::string& slot, Element& user, std::vector<Element>& into)
{
    std::vector<Element> others;
    for (Element& child : user.children) {
        const bool belongs = !child.IsComponent() && child.Find("slot").value_or("") == slot;
        if (belongs)
            child.Take("slot");
        (belongs ? into : others).push_back(std::move(child));
    }
    user.children = std::move(others);
}

} // namespace

Pieces::Pieces(Job& job, const std::string& folder)
{
    for (const std::string& file : job.List(folder)) {
        Element root = Element::Read(job, file);
        Learn(root);
        if (!root.children.empty())
            root.children.front().Fail("only <piece> and <style> belong here");
    }
}

Element Pieces::Expand(Element root)
{
    Learn(root);
    return Fill(root, {});
}

void Pieces::Learn(Element& root)
{
    const auto isDefinition = [](const Element& each) {
        return each.name == "piece" || each.name == "style";
    };
    for (Element definition : root.children | std::views::filter(isDefinition)) {
        const std::string name = definition.Require("name");
        // What remains are a piece's parameters with their defaults, or the attributes that a
        // style sets.
        definition.Take("name");
        if (definition.name == "piece" && definition.children.size() != 1)
            definition.Fail("a piece holds exactly one element");
        const auto [known, added] =
            (definition.name == "piece" ? m_pieces : m_styles).emplace(name, definition);
        if (!added)
            definition.Fail(fmt::format("\"{}\" is already defined in {}", name, known->second.file));
    }
    // The loop above walks this same vector, so nothing can be erased before it ends.
    std::erase_if(root.children, isDefinition);
}

void Pieces::ExpandChildren(const Element& source, const Scope& scope, std::vector<Element>& into) const
{
    for (const Element& child : source.children) {
        const std::optional<std::string> repeat = child.Find("repeat");
        if (!repeat) {
            ExpandOnce(child, scope, into);
            continue;
        }
        // The loop variable is set in a copy, so the element's siblings do not see it.
        Scope round = scope;
        for (const std::string& item : Repetitions(Substitute(*repeat, scope.values, child))) {
            round.values[child.Find("as").value_or("i")] = item;
            ExpandOnce(child, round, into);
        }
    }
}

void Pieces::ExpandOnce(const Element& source, const Scope& scope, std::vector<Element>& into) const
{
    // Tested before Fill, so a parameter used only inside a skipped element need not exist.
    if (!Holds(Substitute(source.Find("if").value_or("true"), scope.values, source)) ||
        Holds(Substitute(source.Find("unless").value_or(""), scope.values, source)))
        return;
    if (source.name == "slot" && scope.user)
        FillSlot(source.Find("name").value_or(""), *scope.user, into);
    else if (source.name == "all")
        ExpandChildren(source, scope, into);
    else
        into.push_back(Resolve(Fill(source, scope), scope.depth));
}

// The element with its parameters put in and its children expanded.
Element Pieces::Fill(const Element& source, const Scope& scope) const
{
    // A mistake that shows inside a piece is nearly always its user's.
    const Element& origin = scope.user ? *scope.user : source;
    Element element = origin.Make(source.name, {});
    element.text = Substitute(source.text, scope.values, source);
    for (const auto& [name, written] : source.attributes) {
        if (name == "repeat" || name == "as" || name == "if" || name == "unless")
            continue;
        std::string value = Substitute(written, scope.values, source);
        // An attribute whose parameters come out empty is dropped: with w empty, width="$w"
        // vanishes, but width="" stays.
        if (!value.empty() || written.empty())
            element.Set(name, std::move(value));
    }
    ExpandChildren(source, scope, element.children);
    return element;
}

// Replaces a piece by what it stands for.
Element Pieces::Resolve(Element element, int depth) const
{
    if (depth > MaxDepth)
        element.Fail(fmt::format("<{}> is defined in terms of itself", element.name));
    // Styles come first so that they can supply the piece's parameters.
    ApplyStyles(element, depth);
    const auto piece = m_pieces.find(element.name);
    if (piece == m_pieces.end()) {
        if (const std::optional<std::string> style = element.Find("style"))
            element.Fail(fmt::format("there is no style \"{}\" for this element", *style));
        return element;
    }

    Scope scope{.values = {}, .user = &element, .depth = depth + 1};
    // Taking the parameters leaves in the element just what the piece does not know. A default may
    // use parameters that this loop has already set.
    for (const auto& [name, fallback] : piece->second.attributes)
        scope.values[name] = element.Take(name).value_or(Substitute(fallback, scope.values, piece->second));
    Element root = Fill(piece->second.children.front(), scope);

    // What the piece has no use for goes to its root, and holds over the root's own attributes.
    element.name = root.name;
    root.writtenAs = element.writtenAs;
    // Under the root's name, styles left over on the user can now match. They are applied before
    // the merge below, so they too win over the root's own attributes.
    ApplyStyles(element, depth);
    ApplyStyles(root, depth);
    for (const auto& [name, value] : element.attributes)
        root.Set(name, value);
    std::ranges::move(element.children, std::back_inserter(root.children));
    // The root may itself be a piece. The growing depth stops one that leads back to itself.
    return Resolve(std::move(root), depth + 1);
}

// Styles that are not for this element stay, since they may be for the root of its piece.
void Pieces::ApplyStyles(Element& element, int depth) const
{
    if (element.IsComponent())
        return;
    std::vector<std::string> names = Words(element.Take("style").value_or(""));
    // Only missing attributes are set below, so the first style applied wins. Reversed, style="big
    // red" lets red win over big, and the element's own attributes win over both.
    std::ranges::reverse(names);
    std::string unknown;
    for (const std::string& name : names) {
        const auto found = m_styles.find(element.name + "." + name);
        if (found == m_styles.end() || depth > MaxDepth) {
            unknown.insert(0, name + " ");
            continue;
        }
        // A style may build on other styles. The copy takes the element's name because the keys
        // have the form "text.title".
        Element style = found->second;
        style.name = element.name;
        ApplyStyles(style, depth + 1);
        if (const std::optional<std::string> inherited = style.Take("style"))
            unknown.insert(0, *inherited + " ");
        for (const auto& [attribute, value] : style.attributes)
            if (!element.Find(attribute))
                element.Set(attribute, value);
    }
    if (!unknown.empty())
        element.Set("style", std::string(Trim(unknown)));
}

} // namespace tools
