/*
 * Samples key frames into tracks at a fixed rate and writes the states around them out as XML.
 * CompileStates groups the state marks by layer; CompileState passes event and go children through
 * as text and hands the others to ReadTrack. There the keys are read, evaluated at each sample
 * time and combined with the pose of the node they move. The recipe's nodes must therefore be in
 * place before this runs.
 */
#include "tools/content/model/States.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace tools {

namespace {

using Property = ModelTrack::Property;

constexpr float SamplesPerSecond = 30;

struct Key {
    // In lengths of the clip.
    float at;
    Vec3 value;
};

// A row is "x y z" or one number: a pitch, a height or an even scale. Rows are spread evenly, unless `times`
// says otherwise.
std::vector<Key> ReadKeys(const RecipeElement& element, Property property)
{
    // The axis that a lone number is multiplied by: a turn of "45" becomes 45 about the right
    // axis, and a grow of "2" becomes 2 on all three.
    const Vec3 single = property == Property::Rotation   ? Axis::Right
                        : property == Property::Position ? Axis::Up
                                                         : Vec3(1);
    element.Require("keys");
    const std::vector<RecipeElement::Numbers> rows = element.Rows("keys", 1, 3);
    // One row with as many numbers as there are keys, or nothing.
    const std::vector<RecipeElement::Numbers> times = element.Rows("times", rows.size(), rows.size());
    std::vector<Key> keys;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const RecipeElement::Numbers& row = rows[i];
        if (row.size() == 2)
            element.Fail("a key has one number or three");
        // Three keys without times land on 0, 0.5 and 1. The max keeps a single key from dividing
        // by zero and puts it at 0.
        keys.push_back(
            {times.empty() ? float(i) / float(std::max<std::size_t>(rows.size() - 1, 1)) : times[0][i],
             row.size() == 1 ? single * row[0] : Vec3(row[0], row[1], row[2])});
    }
    return keys;
}

// Needs at least one key, sorted by time. Before the first key and from the last one on, the value
// is held.
Vec3 Evaluate(const std::vector<Key>& keys, float at, bool ease)
{
    const auto next = std::ranges::upper_bound(keys, at, {}, &Key::at);
    if (next == keys.begin() || next == keys.end())
        return next == keys.end() ? keys.back().value : keys.front().value;
    // The next key is strictly later than this one, so the division is never by zero, and two keys
    // at the same time make a jump. A quarter of the way between 0 and 10, easing gives 1.5625 and
    // a straight blend 2.5.
    const Key& last = *std::prev(next);
    const float fraction = (at - last.at) / (next->at - last.at);
    return Lerp(last.value, next->value, ease ? glm::smoothstep(0.0f, 1.0f, fraction) : fraction);
}

// Keys are relative to the node's own pose.
Vec4 Pose(const RecipeNode& node, Property property, const Vec3& value)
{
    // The key's turn is applied on the right, so it happens about the node's own axes. Moves are
    // added and scales multiplied: a key of 1.5 on a node scaled by 2 gives 3.
    if (property == Property::Rotation)
        return RotationKey(node.rotation * FromEuler(value));
    return {property == Property::Position ? node.position + value : node.scale * value, 0};
}

std::pair<int, ModelTrack> ReadTrack(const Recipe& recipe, const RecipeElement& element, float seconds)
{
    static const std::map<std::string, Property> properties{
        {"move", Property::Position}, {"turn", Property::Rotation}, {"grow", Property::Scale}};
    const auto property = properties.find(element.Kind());
    if (property == properties.end())
        element.Fail(fmt::format("<{}> is not known in a state", element.Kind()));
    const std::string part = element.Require("part");
    // The first node with the name wins.
    const auto node =
        std::ranges::find(recipe.nodes, part, [](const RecipeNode& n) { return n.object.name; });
    if (node == recipe.nodes.end())
        element.Fail(fmt::format("{} has no part \"{}\"", recipe.nodes[0].object.name, part));

    ModelTrack track;
    track.property = property->second;
    const std::vector<Key> keys = ReadKeys(element, track.property);
    // Half a second gives 15 steps and so 16 samples, as both ends are included. A single key
    // never changes, so two samples are enough to hold it for the clip's length.
    const int steps =
        keys.size() == 1 ? 1 : std::max(Saturate<int>(std::ceil(seconds * SamplesPerSecond)), 1);
    for (int step = 0; step <= steps; ++step) {
        const float at = float(step) / float(steps);
        // Wraps around the clip: with a lag of 0.25, the sample at 0.1 reads the keys at 0.85.
        // Without a lag the time is not wrapped, so the last sample reaches the last key.
        const float shifted = element.Has("lag") ? Repeat(at - element.Number("lag", 0), 1) : at;
        track.times.push_back(at * seconds);
        track.values.push_back(
            Pose(*node, track.property, Evaluate(keys, shifted, element.Flag("ease", true))));
    }
    return {static_cast<int>(node - recipe.nodes.begin()), std::move(track)};
}

std::string AttributesOf(const XmlNode& element)
{
    std::string text;
    // The values go back into XML text, so they have to be escaped again.
    for (const XmlNode::Attribute& attribute : element.attributes)
        text += fmt::format(" {}=\"{}\"", attribute.name, EscapeXml(attribute.value));
    return text;
}

std::string CompileState(Recipe& recipe, const RecipeElement& element)
{
    XmlNode state = element.Xml();
    Recipe::Clip clip{element.Require("name"), {}};
    std::string rules;
    for (const RecipeElement& child : element.Children()) {
        // Any other child is taken for a track, so a misspelt one ends in ReadTrack's error.
        if (child.Kind() == "event" || child.Kind() == "go")
            rules += fmt::format("<{}{}/>", child.Kind(), AttributesOf(child.Xml()));
        else
            clip.tracks.push_back(ReadTrack(recipe, child, element.Number("seconds", 1)));
    }
    // A state without tracks adds no clip and keeps the clip attribute it was written with, if
    // any.
    if (!clip.tracks.empty()) {
        state.SetAttribute("clip", clip.name);
        recipe.clips.push_back(std::move(clip));
    }
    return fmt::format("<state{}>{}</state>", AttributesOf(state), rules);
}

} // namespace

std::string CompileStates(Recipe& recipe)
{
    // The map puts layers in ascending order, and states keep the order of their marks within a
    // layer. The numbers themselves are not written: layers 0 and 5 come out simply as first and
    // second.
    std::map<float, std::string> layers;
    for (const RecipeMark& mark : recipe.marks)
        if (mark.element.Kind() == "state")
            layers[mark.element.Number("layer", 0)] += CompileState(recipe, mark.element);
    std::string xml;
    for (const auto& [number, states] : layers)
        xml += fmt::format("<layer>{}</layer>", states);
    return xml;
}

} // namespace tools
