/*
 * Builds an AnimationController from XML, from the root down through layers and states to events
 * and transitions. The model is resolved first, because states take their clips from its
 * animations by name. Elements with other names are skipped, while a bad number, an unknown clip
 * or an unknown target state throws DataError. A finished controller therefore has no transition
 * that leads nowhere.
 */
#include "engine/anim/AnimationController.h"

#include "engine/base/Strings.h"
#include "engine/base/Xml.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

namespace {

float ReadNumber(const XmlNode& element, std::string_view attribute, float fallback)
{
    const std::optional<std::string> text = element.FindAttribute(attribute);
    // A missing attribute gives the fallback; one that is present but does not parse leaves this
    // empty and throws.
    const std::optional<float> number = text ? ParseNumber<float>(*text) : fallback;
    if (!number)
        throw DataError(fmt::format("<{}>: {} is not a number", element.name, attribute));
    return *number;
}

std::shared_ptr<AnimationClip> ReadClip(const std::string& name, const Model* model)
{
    if (model) {
        for (const ModelAnimation& animation : model->animations) {
            if (animation.name == name) {
                auto clip = std::make_shared<AnimationClip>();
                clip->SetName(name);
                // The tracks are copied, so the clip does not need the model to stay loaded. Two
                // states that name the same clip get a copy each.
                clip->tracks = animation.tracks;
                return clip;
            }
        }
    }
    throw DataError(fmt::format("the controller's model has no clip \"{}\"", name));
}

AnimationTransition ReadTransition(const XmlNode& element)
{
    AnimationTransition transition;
    transition.to = element.AttributeOr("to");
    // `unless` wins when both attributes are present. For example, unless="moving" gives the
    // parameter "moving" with the value false, so the transition waits until that bool is off.
    transition.value = !element.FindAttribute("unless");
    transition.parameter = element.AttributeOr(transition.value ? "if" : "unless");
    transition.exitTime = ReadNumber(element, "after", transition.exitTime);
    transition.fadeSeconds = ReadNumber(element, "fade", transition.fadeSeconds);
    return transition;
}

AnimationState ReadState(const XmlNode& element, const Model* model)
{
    AnimationState state;
    state.name = element.AttributeOr("name");
    state.loop = element.AttributeOr("loop") == "true";
    if (const std::optional<std::string> clip = element.FindAttribute("clip"))
        state.clip = ReadClip(*clip, model);
    for (const XmlNode& child : element.children) {
        if (child.name == "event")
            state.events.push_back({ReadNumber(child, "at", 0), child.AttributeOr("call")});
        else if (child.name == "go")
            state.transitions.push_back(ReadTransition(child));
    }
    return state;
}

AnimationLayer ReadLayer(const XmlNode& element, const Model* model)
{
    AnimationLayer layer;
    for (const XmlNode& child : element.children)
        if (child.name == "state")
            layer.states.push_back(ReadState(child, model));
    // Checked once all states are read, since a transition may lead to a state further down.
    for (const AnimationState& state : layer.states)
        for (const AnimationTransition& transition : state.transitions)
            if (!layer.Find(transition.to))
                throw DataError(
                    fmt::format("\"{}\" leads to the unknown state \"{}\"", state.name, transition.to));
    return layer;
}

} // namespace

const AnimationState* AnimationLayer::Find(std::string_view state) const
{
    const auto found = std::ranges::find(states, state, &AnimationState::name);
    // Points into `states`, so it holds until that vector changes. The first of several states
    // with the same name is found.
    return found == states.end() ? nullptr : &*found;
}

std::shared_ptr<AnimationController> AnimationController::Parse(std::string_view xml, AssetResolver& assets)
{
    const XmlNode root = ParseXml(xml).Root();
    // A null model is no error yet; ReadClip throws when a state asks for a clip.
    const std::shared_ptr<Model> model = assets.Resolve<Model>(root.AttributeOr("model"));
    auto controller = std::make_shared<AnimationController>();
    for (const XmlNode& child : root.children)
        if (child.name == "layer")
            controller->layers.push_back(ReadLayer(child, model.get()));
    return controller;
}

} // namespace engine
