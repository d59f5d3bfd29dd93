/*
 * Picks a list of animation states for an object and plays it on the avatar's animator as a
 * routine. PlayAnimOf chooses the list, PlayAnim waits for the animator and walks the list, and
 * PlayMember fades into one state and waits for its time. The animator can vanish during a wait,
 * so it is tested again afterwards.
 */
#include "client/fx/preview/UIModelAnimator.h"

#include "client/net/KzNetObject.h"
#include "engine/anim/Animator.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace client {
namespace {

constexpr int ActionLayer = 1;
constexpr double StartDelay = 0.1;
// By then a cross-fade is over.
constexpr double SettleTime = 0.2;

void CrossFade(Animator& animator, std::string_view state, int layer)
{
    // The fade lasts a tenth of the current clip: 0.2 seconds for one of 2 seconds. A negative
    // layer has no state of its own to ask for, so layer 0 gives the length.
    constexpr float ShareOfClip = 0.1f;
    animator.CrossFade(state, ShareOfClip * animator.CurrentState(std::max(layer, 0)).length, layer);
}

Routine PlayMember(Handle<Animator> animator, UIModelAnimListMember member)
{
    const bool attack = member.stateName == "Attack";
    // Other states first send the action layer to Idle, so that an earlier attack there does not
    // cover them.
    CrossFade(*animator, attack ? "Skill_0.Action_0" : "Idle", ActionLayer);
    if (!attack)
        CrossFade(*animator, member.stateName, Animator::AnyLayer);

    co_await Seconds(member.timeofDuration != 0 ? member.timeofDuration : SettleTime);
    if (member.timeofDuration != 0 || !animator)
        co_return;
    // Read after the settling wait, as the old state could still be the current one during the
    // fade. An empty or idle action layer means that the clip runs on the default layer.
    StateInfo state = animator->CurrentState(ActionLayer);
    if (state.name.empty() || state.name == "Idle")
        state = animator->CurrentState();
    co_await Seconds(state.length - state.normalizedTime - SettleTime);
}

} // namespace

void UIModelAnimator::Describe(TypeBuilder<UIModelAnimator>& type)
{
    type.Field("animInfo", &UIModelAnimator::m_animInfo).Field("isLoop", &UIModelAnimator::m_isLoop);
}

void UIModelAnimator::PlayAnimOf(KzNetObject& object, AnimatorSource animatorOf)
{
    // A nonzero config id is looked up by itself, and 0 goes by the "Prof" property. The first
    // match wins, and without one, or on an inactive object, no routine starts.
    const auto info = object.ConfigID() != 0
                          ? std::ranges::find(m_animInfo, object.ConfigID(), &UIModelAnimInfo::configID)
                          : std::ranges::find(m_animInfo, object.GetPropInt("Prof"), &UIModelAnimInfo::prof);
    if (info != m_animInfo.end() && Owner().IsActiveInHierarchy())
        m_playing = StartRoutine(PlayAnim(*info, std::move(animatorOf)));
}

// The list is taken by value, because SetAnimInfo may replace m_animInfo while the routine is
// suspended.
Routine UIModelAnimator::PlayAnim(UIModelAnimInfo info, AnimatorSource animatorOf)
{
    co_await Seconds(StartDelay);
    std::optional<Handle<Animator>> found;
    // An unbound handle means that the model is still to come, so it asks again in the next frame;
    // nullopt ends the wait and skips the loop below.
    while ((found = animatorOf()) && !*found)
        co_await NextFrame();

    const Handle<Animator> animator = found.value_or(nullptr);
    while (animator) {
        while (animator && !animator->IsInitialized())
            co_await NextFrame();
        for (const UIModelAnimListMember& member : info.member)
            if (animator)
                co_await PlayMember(animator, member);
        // Read after each pass, so a change to m_isLoop takes effect at the end of the list that
        // is playing.
        if (!m_isLoop)
            break;
        // Without this wait, an empty list would loop forever within one frame.
        co_await EndOfFrame();
    }
}

} // namespace client

client::UIModelAnimInfo engine::FieldCodec<client::UIModelAnimInfo>::Parse(std::string_view text,
                                                                           FieldLinks& links)
{
    const std::vector<std::string> words = Words(text);
    // The two ids and the pairs after them make an even count, so words[i + 1] exists in the loop
    // below. "0 1 show 0 idle 2.5" has six words: config id 0, profession 1, show until its clip
    // ends and idle for 2.5 seconds. Two words alone give an empty list.
    if (words.empty() || words.size() % 2 != 0)
        ThrowBadField(text, "a config id, a profession, and states with their seconds");
    client::UIModelAnimInfo info{ParseField<int>(words[0], links), ParseField<int>(words[1], links), {}};
    for (std::size_t i = 2; i < words.size(); i += 2)
        info.member.push_back({words[i], ParseField<float>(words[i + 1], links)});
    return info;
}
