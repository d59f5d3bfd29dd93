/*
 * Carries out what the tutorial script asks of the panel: showing hints and testing conditions.
 * Hint arguments are strings split at semicolons, and those with too few parts are ignored. The
 * conditions are made to be polled: a call switches on the drag hints or the control it waits for,
 * then reads an axis, a distance or a flag set by the panel's handlers. Showing a hint resets the
 * input axes through ResetSwith, so a step does not pass on input left over from the one before.
 * CanNextGuide holds the script back while the small hint is moving.
 */
#include "client/core/GameEventManager.h"
#include "client/core/InputManager.h"
#include "client/ui/framework/UIFollowTarget.h"
#include "client/ui/guide/NewGuidePanel.h"
#include "client/world/camera/PlayerCamera.h"
#include "engine/base/Strings.h"
#include "engine/base/Time.h"

// What the tutorial's script asks of its screen: the hints, and the tests of the conditions.
namespace client {
namespace {

constexpr float MovePointRange = 0.2f;
constexpr float PoliceRange = 2;
constexpr float TurnSeconds = 0.4f;
// Where the first person's eyes are, and how far ahead of the player.
constexpr float EyeHeight = 1.3f;
constexpr float EyesAhead = 0.4f;
// The middle of a prop that stands on the floor, to look at.
constexpr float PropMiddle = 0.45f;

// "dx,dy"; any other count of parts gives no offset.
Vec2 OffsetOf(std::string_view text)
{
    const std::vector<std::string> parts = Split(text, ',');
    if (parts.size() != 2)
        return Vec2(0);
    // Each part falls back to 0 by itself, so "12,x" gives (12, 0).
    return {ParseNumber<float>(parts[0]).value_or(0), ParseNumber<float>(parts[1]).value_or(0)};
}

} // namespace

void NewGuidePanel::ShowHintPicture(std::string_view sprite)
{
    // "down" is tested first and wins if a name holds both words. A name with neither leaves the
    // arrow where the previous hint put it.
    if (const Handle<Object> arrow = ChildZero(m_manifest.smllhint)) {
        if (sprite.find("down") != std::string_view::npos)
            arrow->GetTransform().SetLocalPosition({-184, 30, 0});
        else if (sprite.find("up") != std::string_view::npos)
            arrow->GetTransform().SetLocalPosition({-184, -19, 0});
    }
    if (m_simg)
        m_simg->SetSpriteName(sprite);
}

void NewGuidePanel::ShowSmallHint(std::string_view arg)
{
    // The parts are sprite, text, anchor path, offset and an optional mask.
    // "hand_up;Walk;lock;0,40" puts the arrow at y -19 and the hint 40 above the anchor "lock",
    // and shows it for 3 seconds before it shrinks.
    const std::vector<std::string> parts = Split(arg, ';');
    if (parts.size() < 4)
        return;
    ShowHintPicture(parts[0]);
    const Vec2 offset = OffsetOf(parts[3]);
    SetText(m_manifest.smallmsg, parts[1]);
    // Anchors are paths from the layer that the hint itself lies on.
    const Object* root = m_manifest.smllhint ? m_manifest.smllhint->Owner().Parent() : nullptr;
    // If the hint is unbound or has no parent, the search starts from the panel's own object.
    const Handle<Object> anchor = (root ? *root : Owner()).Find(parts[2]);
    // An anchor that is not found leaves the hint at its last position; the text and picture are
    // still updated.
    if (const Handle<RectTransform> rect = Target(anchor).Get<RectTransform>(); rect && m_manifest.smllhint)
        m_manifest.smllhint->SetLocalPosition(rect->LocalPosition() + Vec3(offset, 0));
    ResetSwith();
    // Exactly five parts open a hint that stays until CloseInteractionHint; otherwise it closes by
    // itself after a delay.
    if (parts.size() == 5)
        OpenInteractionHint(ParseNumber<int>(parts[4]).value_or(0));
    else
        StartRoutine(ShowSmallHintAnim(parts[2] == "lock" ? 3 : 1));
}

void NewGuidePanel::ShowSmallHintAndHp(std::string_view arg)
{
    SetActive(m_manifest.hptra, true);
    ShowSmallHint(arg);
}

void NewGuidePanel::ShowSmallHintByEntity(std::string_view arg)
{
    // Same layout as ShowSmallHint, but the third part names a scene object that the hint follows.
    // There is no timed variant here: four parts set the hint up without opening it.
    const std::vector<std::string> parts = Split(arg, ';');
    if (parts.size() < 4)
        return;
    ShowHintPicture(parts[0]);
    const Handle<Transform> target = FindSceneObject(parts[2]);
    if (!target)
        return LogInfo::LogError("targetisnull");
    Object& object = target->Owner();
    if (object.Name() == "effect2" || object.Name() == "effect3") {
        (object.Name() == "effect2" ? m_go : m_effect3) = &object;
        if (const Handle<Object> mark = ChildZero(target))
            mark->SetActive(true);
    } else if (object.Parent() && object.Parent()->Name() == HideName) {
        // A target directly under the chair gets the chair outlined, not itself.
        AddOutLine(&object.Parent()->GetTransform());
    }
    const Vec2 offset = OffsetOf(parts[3]);
    SetText(m_manifest.smallmsg, parts[1]);
    if (const Handle<UIFollowTarget> follow = Target(m_manifest.smllhint).Get<UIFollowTarget>()) {
        follow->offsetPosition = offset;
        follow->FollowTransform(target);
    }
    ResetSwith();
    if (parts.size() == 5)
        OpenInteractionHint(ParseNumber<int>(parts[4]).value_or(0));
}

void NewGuidePanel::OpenInteractionHint(int showmask)
{
    // The hint is activated before its tween is asked to play. A mask of 0 leaves the confirm
    // button hidden; any other number shows it.
    SetActive(m_manifest.smllhint, true);
    PlaySmallTween(true);
    SetActive(m_manifest.surebtn, showmask != 0);
}

Routine NewGuidePanel::ShowSmallHintAnim(float seconds)
{
    if (!m_smallTween)
        co_return;
    SetActive(m_manifest.smllhint, true);
    PlaySmallTween(true);
    co_await Seconds(seconds);
    PlaySmallTween(false);
}

void NewGuidePanel::CloseInteractionHint()
{
    // The clicks are consumed here, so the next step that waits for one needs a new click.
    m_isnextstep = false;
    m_iscameraclick = false;
    if (const Handle<UIFollowTarget> follow = Target(m_manifest.smllhint).Get<UIFollowTarget>())
        follow->UnFollowTransform();
    if (m_effect3 && m_effect3->IsActiveSelf())
        m_effect3->SetActive(false);
    // Only starts the shrinking; TweenFinish deactivates the hint when the reverse run ends.
    PlaySmallTween(false);
}

void NewGuidePanel::ResetSwith()
{
    // Puts the stick's knob back at its base and zeroes all four axes, so that IsMove and IsRotate
    // wait for a fresh drag.
    if (m_manifest.leftpoint && m_manifest.leftjoy)
        m_manifest.leftpoint->SetAnchoredPosition(m_manifest.leftjoy->AnchoredPosition());
    for (const std::string_view axis :
         {InputManager::horizontalAxisName, InputManager::verticalAxisName,
          InputManager::skillHorizontalAxisName, InputManager::skillVerticalAxisName})
        InputManager::UpdateAxis(axis, 0);
}

void NewGuidePanel::ShowBigHint(std::string_view text)
{
    SetText(m_manifest.bigmsg, text);
    ResetSwith();
    if (!m_bigTween)
        return;
    SetActive(m_manifest.bighint, true);
    ShowDragHints(false, false);
    // Drops a hide still pending from HideBigHInt, so that the end of this run does not deactivate
    // the hint.
    m_bigHiding = false;
    m_bigTween->Play();
    if (m_alphaTween)
        m_alphaTween->Play();
}

void NewGuidePanel::HideBigHInt()
{
    if (m_bigTween) {
        // IsRun has to be read before ReversePlay starts the tween. If the tween is still growing,
        // the reverse request is ignored, and marking the hint as hiding would make it vanish at
        // the end of that forward run.
        m_bigHiding = !m_bigTween->IsRun();
        m_bigTween->ReversePlay();
        if (m_alphaTween)
            m_alphaTween->ReversePlay();
    }
    m_isclick = false;
    m_isnextstep = false;
}

void NewGuidePanel::ShowTips(std::string_view text)
{
    SetActive(m_manifest.tip, true);
    if (m_manifest.tip)
        SetText(m_manifest.tip->Owner().GetComponentInChildren<Text>(), text);
    // Clearing both flags makes the next IsHitHider turn the view again and wait for a new tap.
    m_ishit = false;
    m_startCheck = false;
}

void NewGuidePanel::HideTips()
{
    SetActive(m_manifest.tip, false);
}

void NewGuidePanel::ShowBigHintAndTips(std::string_view arg)
{
    const std::vector<std::string> parts = Split(arg, ';');
    // Takes the big hint's text, then the tip, and does nothing unless there are exactly two
    // parts.
    if (parts.size() != 2)
        return;
    ShowBigHint(parts[0]);
    ShowTips(parts[1]);
}

void NewGuidePanel::HideBigHintAndTips()
{
    HideTips();
    HideBigHInt();
}

// --- Conditions

void NewGuidePanel::ShowDragHints(bool walk, bool turn, float side)
{
    // Both hints are set on each call, so a condition also removes what the previous one showed. A
    // side of -1, as LeftRotate passes, mirrors the turning hint.
    SetActive(m_manifest.leftdrag, walk);
    SetActive(m_manifest.rightdrag, turn);
    // The hand points the way to drag.
    if (turn && m_manifest.rightdrag)
        m_manifest.rightdrag->SetLocalScale(Vec3(side, 1, 1));
}

// Any deflection passes the step, as ResetSwith has put the axes at zero when the hint appeared.
bool NewGuidePanel::IsMove()
{
    ShowDragHints(true, false);
    return InputManager::GetAxis(InputManager::horizontalAxisName) != 0 ||
           InputManager::GetAxis(InputManager::verticalAxisName) != 0;
}

bool NewGuidePanel::IsRotate()
{
    ShowDragHints(false, true);
    return InputManager::GetAxis(InputManager::skillHorizontalAxisName) != 0 ||
           InputManager::GetAxis(InputManager::skillVerticalAxisName) != 0;
}

bool NewGuidePanel::RightRotate()
{
    ShowDragHints(false, true);
    SetActive(m_manifest.right, true);
    // The sign of this axis tells the directions apart: 0.3 passes only here, -0.3 only in
    // LeftRotate, and 0 in neither.
    return InputManager::GetAxis(InputManager::skillVerticalAxisName) > 0;
}

bool NewGuidePanel::LeftRotate()
{
    ShowDragHints(false, true, -1);
    SetActive(m_manifest.left, true);
    return InputManager::GetAxis(InputManager::skillVerticalAxisName) < 0;
}

bool NewGuidePanel::IsLock()
{
    ShowDragHints(false, false);
    SetActive(m_manifest.locktra, true);
    return m_islock;
}

bool NewGuidePanel::CameraClick()
{
    ShowDragHints(false, false);
    SetActive(m_manifest.camera, true);
    return m_iscameraclick;
}

bool NewGuidePanel::CanEnterYiZiRange(std::string_view name)
{
    ShowDragHints(true, false);
    // Looked up until found and then kept, so a different name passed later has no effect while
    // the handle is valid.
    if (!m_YiZi)
        m_YiZi = FindSceneObject(name);
    // The comparison is strict: with a range of 6, a distance of 5.9 passes and exactly 6 does
    // not.
    return m_YiZi && HorizontalDistance(m_YiZi->Position()) < yiziRange;
}

bool NewGuidePanel::CanEnterHiderRange(std::string_view name)
{
    ShowDragHints(true, false);
    // Init has normally found the chair by HideName already; the script's name is used only if
    // that lookup came up empty.
    if (!m_hide)
        m_hide = FindSceneObject(name);
    return m_hide && HorizontalDistance(m_hide->Position()) < hiderRange;
}

bool NewGuidePanel::CanEnterHidePoint(std::string_view arg)
{
    // The parts are the point's name, the range and the object whose first child marks the spot.
    // "spot;1.5;ring" lights the mark under ring and passes closer than 1.5 to spot.
    const std::vector<std::string> parts = Split(arg, ';');
    if (parts.size() != 3)
        return false;
    ShowDragHints(true, false);
    if (const Handle<Object> mark = ChildZero(FindSceneObject(parts[2])))
        mark->SetActive(true);
    if (!m_hidePoint)
        m_hidePoint = FindSceneObject(parts[0]);
    // A range that is not a number never passes, though the mark is still shown.
    const std::optional<float> range = ParseNumber<float>(parts[1]);
    return m_hidePoint && range && HorizontalDistance(m_hidePoint->Position()) < *range;
}

bool NewGuidePanel::MovePoint(std::string_view arg)
{
    if (Split(arg, ';').size() != 1)
        return false;
    // Unlike the hide point, this is looked up on every call, so successive steps can name
    // different points.
    const Handle<Transform> point = FindSceneObject(arg);
    if (!point)
        return false;
    ShowDragHints(true, false);
    if (HorizontalDistance(point->Position()) >= MovePointRange)
        return false;
    // Reaching the point switches its mark off, so the visible mark goes with the step that it
    // belongs to.
    if (const Handle<Object> mark = ChildZero(point))
        mark->SetActive(false);
    return true;
}

bool NewGuidePanel::IsHitHider()
{
    ShowDragHints(false, false);
    // m_startCheck is still false only on the first poll after ShowTips, so the turn starts once
    // and not on each poll. Setting it afterwards also lets OnUpdate begin to test taps.
    if (!m_startCheck && m_hide)
        StartRoutine(TurnTowards(m_hide));
    m_startCheck = true;
    return m_ishit;
}

Routine NewGuidePanel::TurnTowards(Handle<Transform> target)
{
    for (float left = TurnSeconds; left > 0;) {
        // The camera, player and target are checked again each frame, since any of them may be
        // gone after the wait; the turn then simply ends early.
        PlayerCamera* camera = m_player ? PlayerCamera::Current(*m_player) : nullptr;
        if (!camera || !target || !m_inputCompoment)
            co_return;
        const Vec3 from = m_player->Position();
        const Vec3 way = target->Position() + Vec3(0, PropMiddle, 0) - from;
        // First person works from the eyes, 0.4 ahead of the player. A chair 3 away on the same
        // floor lies 0.85 below them and 2.6 ahead, a pitch of about 18 degrees. The floor of 0.1
        // keeps that distance positive when the player stands almost on it.
        const float flat = glm::length(Vec2(way.x, way.z));
        // Yaw is measured from +z towards +x: a target straight along +z gives 0 degrees, one
        // along +x gives 90.
        const float yaw = glm::degrees(std::atan2(way.x, way.z));
        // The third person keeps its pitch, which looks down at the ground just ahead of the player.
        const float pitch =
            m_inputCompoment->isThirdCam
                ? camera->Pitch()
                : glm::degrees(std::atan2(EyeHeight - way.y, std::max(flat - EyesAhead, 0.1f)));
        // A share of what is left, so that the last frame ends on the target.
        const float share = std::min(Time::Delta(), left) / left;
        // The share above uses the time left before this subtraction. With 0.1 second frames it is
        // about 1/4, 1/3, 1/2 and then 1, which makes four equal steps.
        left -= Time::Delta();
        // Plain subtraction of yaws can give 350 degrees for headings only 10 apart, so the
        // difference is wrapped before the share is taken.
        camera->SetXYAngle((pitch - camera->Pitch()) * share, WrapAngle(yaw - camera->Yaw()) * share);
        co_await NextFrame();
    }
}

bool NewGuidePanel::PoliceAttack(std::string_view name)
{
    const Handle<Transform> target = FindSceneObject(name);
    if (!target) {
        LogInfo::LogError("target is null");
        return false;
    }
    ShowDragHints(false, false);
    // Until CreatePolice's handler has made the officer there is nobody to attack, so the script
    // keeps waiting.
    if (!m_entity)
        return false;
    if (HorizontalDistance(m_entity->Position(), target->Position()) >= PoliceRange)
        return false;
    // The officer halts before the attack animation begins. The event then reaches BeCatched,
    // which ends the countdown and shows the catch hint.
    m_entity->StopMove();
    m_entity->CrossFade("attack");
    GameEventManager::RaiseEvent(GameEventTypes::GuideModelCatched);
    return true;
}

bool NewGuidePanel::CanNextGuide() const
{
    // m_isFinish is false between the small tween's begin and finish. No officer at all counts as
    // ready, so steps before his arrival are not blocked.
    return m_isFinish && (!m_entity || m_entity->Ready());
}

} // namespace client
