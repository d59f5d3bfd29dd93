/*
 * Plays an AnimationController on the objects below the owner. Each frame Advance moves every
 * layer's playback on, collects the events it passed, samples the clips into one shared Pose and
 * may enter a new state. The pose is then written once, and the events are called last. Playbacks
 * hold raw pointers into the controller that `m_playing` keeps alive, so FollowController must run
 * before they are used whenever the controller may have changed.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/Animators.h"
#include "engine/base/Log.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Also used for a clip of length zero, so that AdvanceLayer never divides by zero.
constexpr float EmptyStateSeconds = 1;

// Whether the event falls after `from` and no later than `to`, both in lengths of the clip.
bool IsPassed(const ClipEvent& event, bool loop, float from, float to)
{
    // Finds the event's latest occurrence up to `to`. A looping event at 0.25 with `from` 1.9 and
    // `to` 2.3 gives 0.25 + floor(2.05) = 2.25, which is passed. A frame that spans several loops
    // still fires it once. The lower bound of 0 keeps an event that is not yet due from landing
    // one loop early.
    const float latest = loop ? event.at + std::max(std::floor(to - event.at), 0.0f) : event.at;
    return latest > from && latest <= to;
}

} // namespace

void Animator::Describe(TypeBuilder<Animator>& type)
{
    type.Field("controller", &Animator::m_controller);
}

void Animator::SetController(std::shared_ptr<const AnimationController> controller)
{
    m_controller = std::move(controller);
    m_override = nullptr;
    FollowController();
}

void Animator::SetOverride(std::shared_ptr<const OverrideController> controller)
{
    m_override = std::move(controller);
    // When the new base is the controller already playing, the layers go on where they are and
    // just their clips change. Null leads back to `m_controller`.
    FollowController();
}

const std::shared_ptr<const AnimationController>& Animator::Controller() const
{
    return m_override ? m_override->base : m_controller;
}

void Animator::SetBool(std::string_view parameter, bool value)
{
    if (value)
        m_trueParameters.emplace(parameter);
    else if (const auto found = m_trueParameters.find(parameter); found != m_trueParameters.end())
        m_trueParameters.erase(found);
}

bool Animator::CrossFade(std::string_view state, float seconds, int layer)
{
    // Without a start time, Enter lets a looping state that is already current go on; Play passes
    // a time and so restarts it.
    return Enter(state, layer, std::nullopt, seconds);
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime)
{
    return Enter(state, layer, normalizedTime, 0);
}

StateInfo Animator::CurrentState(int layer) const
{
    if (layer < 0 || layer >= std::ssize(m_layers) || !m_layers[layer].state)
        return {};
    const Playback& playback = m_layers[layer];
    return {playback.state->name, playback.normalizedTime, LengthOf(*playback.state)};
}

void Animator::Advance(float seconds)
{
    // The base of a shared override may have been exchanged since the last frame.
    FollowController();
    std::vector<std::string> events;
    for (int layer = 0; layer < std::ssize(m_layers); ++layer)
        AdvanceLayer(layer, seconds, events);
    m_pose.Apply(seconds);

    // Last, because a receiver may change the state or the controller, or destroy the model.
    const Handle<Object> owner = &Owner();
    // The loop uses locals alone, as a receiver may destroy this animator. The owner is tested
    // again before each call, so the remaining events are dropped once it is gone or inactive.
    for (const std::string& method : events)
        if (owner && owner->IsActiveInHierarchy())
            if (const auto receiver = TypeRegistry::Get().BindOn<Delegate<void()>>(*owner, method))
                Guarded(method, receiver);
}

void Animator::OnEnabled()
{
    Animators::Get().Add(*this);
    FollowController();
}

void Animator::OnDisabled()
{
    Animators::Get().Remove(*this);
    // Disabling the component alone keeps the playbacks for later. For an inactive object,
    // clearing `m_playing` too makes FollowController rebuild the layers when it is enabled again.
    if (!Owner().IsActiveInHierarchy()) {
        m_layers.clear();
        m_playing = nullptr;
    }
}

void Animator::FollowController()
{
    if (m_playing == Controller())
        return;
    m_playing = Controller();
    m_layers.clear();
    // A layer without states gets a null state, which AdvanceLayer skips.
    if (m_playing)
        for (const AnimationLayer& layer : m_playing->layers)
            m_layers.push_back({layer.states.empty() ? nullptr : &layer.states.front()});
}

bool Animator::Enter(std::string_view name, int layer, std::optional<float> startAt, float fadeSeconds)
{
    FollowController();
    // With AnyLayer, the first layer that has the state takes it and the others play on.
    for (int index = 0; index < std::ssize(m_layers); ++index) {
        const bool searched = layer == AnyLayer || layer == index;
        const AnimationState* state = searched ? m_playing->layers[index].Find(name) : nullptr;
        if (!state)
            continue;
        if (startAt || !state->loop || state != m_layers[index].state) {
            m_layers[index] = {state, startAt.value_or(0)};
            // The pose is shared, so the fade covers what all layers move, not just this one.
            m_pose.BeginFade(fadeSeconds);
        }
        return true;
    }
    return false;
}

const AnimationClip* Animator::ClipOf(const AnimationState& state) const
{
    // An entry with a null clip counts as an exchange: the state then moves nothing.
    if (m_override)
        if (const auto found = m_override->clips.find(state.name); found != m_override->clips.end())
            return found->second.get();
    return state.clip.get();
}

float Animator::LengthOf(const AnimationState& state) const
{
    const AnimationClip* clip = ClipOf(state);
    const float length = clip ? clip->Length() : 0;
    return length > 0 ? length : EmptyStateSeconds;
}

void Animator::AdvanceLayer(int layer, float seconds, std::vector<std::string>& events)
{
    Playback& playback = m_layers[layer];
    if (!playback.state)
        return;
    const AnimationState& state = *playback.state;
    const float length = LengthOf(state);
    // Events must lie after `from`, so a fresh playback starts a hair earlier. Otherwise an event
    // at 0 would be missed in a state that starts at 0.
    const float from =
        playback.fresh ? std::nextafter(playback.normalizedTime, -1.0f) : playback.normalizedTime;
    const float to = playback.normalizedTime + seconds / length;
    playback = {&state, to, false};

    for (const ClipEvent& event : state.events)
        if (IsPassed(event, state.loop, from, to))
            events.push_back(event.method);
    // Converts to seconds. A clip of 2 seconds that does not loop is sampled at 3 when `to` is
    // 1.5, where SampleTrack holds the last key.
    if (const AnimationClip* clip = ClipOf(state))
        m_pose.Sample(Owner(), *clip, (state.loop ? Repeat(to, 1) : to) * length);

    // Tested after sampling, so this frame still samples the old state's clip and the new state
    // first advances in the next one. A layer takes at most one transition here in a frame.
    const auto transition = std::ranges::find_if(state.transitions, [&](const AnimationTransition& t) {
        return to >= t.exitTime && (t.parameter.empty() || GetBool(t.parameter) == t.value);
    });
    if (transition != state.transitions.end())
        Enter(transition->to, layer, 0.0f, transition->fadeSeconds);
}

} // namespace engine
