/*
 * Turns pointer events on an on-screen control into input axes, in one of two modes. As a move
 * stick, a press brings the base under the finger, a drag displaces the knob within the base's
 * radius, and a release returns both to their resting place. As a turn pad, it ignores the base
 * and knob and writes how far the pointer moved since the previous event. OnFirstFrame must run
 * before a move drag has any effect, since it measures the radius.
 */
#include "client/world/controls/JoyStickCtr.h"

#include "client/core/InputManager.h"
#include "engine/host/Window.h"
#include "engine/ui/Graphic.h"

namespace client {

void JoyStickCtr::Describe(TypeBuilder<JoyStickCtr>& type)
{
    type.Field("joy", &JoyStickCtr::joy)
        .Field("stick", &JoyStickCtr::stick)
        .Field("joyType", &JoyStickCtr::joyType)
        .Field("rotateSpeed", &JoyStickCtr::rotateSpeed)
        .Field("moveSpeed", &JoyStickCtr::moveSpeed);
}

void JoyStickCtr::OnFirstFrame()
{
    if (!joy || !stick)
        return;
    m_radius = joy->Size().x / 2;
    if (joyType == JoyType::Rotation) {
        m_leftdis = joy->AnchoredPosition().x + joy->Size().x;
        return;
    }
    m_basePosition = joy->AnchoredPosition();
    stick->SetAnchoredPosition(m_basePosition);
    // The base and the knob take the pointer; the stick's own area around them does not.
    if (const Handle<Graphic> own = GetComponent<Graphic>())
        own->SetCatchesPointer(false);
    for (const Handle<RectTransform>& part : {joy, stick})
        if (const Handle<Graphic> graphic = part->Owner().GetComponent<Graphic>())
            graphic->SetCatchesPointer(true);
}

std::optional<Vec2> JoyStickCtr::InPlane(Vec2 screen) const
{
    // Both parts are placed in their parent's coordinates, so the pointer is converted to that
    // same space; without a parent there is no answer.
    const RectTransform* plane = joy ? joy->ParentRect() : nullptr;
    return plane ? plane->ScreenToLocal(screen) : std::nullopt;
}

void JoyStickCtr::OnPointerDown(const PointerEventData& event)
{
    if (joyType == JoyType::Rotation) {
        // The first drag event is measured from here, so the view does not jump by the distance
        // from an earlier touch.
        m_lastdragpos = event.position;
        return;
    }
    if (const std::optional<Vec2> at = InPlane(event.position); at && joy && stick) {
        // Base and knob start at the same point, so the offset is zero until the finger moves.
        joy->SetLocalPosition(Vec3(*at, 0));
        stick->SetLocalPosition(Vec3(*at, 0));
    }
}

void JoyStickCtr::OnDrag(const PointerEventData& event)
{
    if (joyType == JoyType::Rotation) {
        // Dividing by the window size makes the turn independent of resolution: 108 pixels on a
        // height of 1080 at a rotateSpeed of 2 write 0.2.
        const Vec2 d = event.position - m_lastdragpos;
        const Vec2 screen = Window::Size();
        // A drag up or down turns the pitch, which the cameras read from the horizontal turn axis.
        InputManager::UpdateAxis(InputManager::skillHorizontalAxisName, d.y / screen.y * rotateSpeed);
        InputManager::UpdateAxis(InputManager::skillVerticalAxisName, d.x / screen.x * rotateSpeed);
        m_lastdragpos = event.position;
        return;
    }
    const std::optional<Vec2> at = InPlane(event.position);
    // A radius of 0, as before the first frame, would otherwise be divided by below.
    if (!at || !joy || !stick || m_radius <= 0)
        return;
    const Vec2 base = Vec2(joy->LocalPosition());
    Vec2 offset = *at - base;
    // Beyond the rim only the direction counts. With a radius of 100 and a moveSpeed of 2, a
    // pointer 150 to the right is held at 100 and writes 2; one at 50 writes 1.
    if (glm::length(offset) >= m_radius)
        offset = Normalized(offset) * m_radius;
    stick->SetLocalPosition(Vec3(base + offset, 0));
    InputManager::UpdateAxis(InputManager::horizontalAxisName, offset.x / m_radius * moveSpeed);
    InputManager::UpdateAxis(InputManager::verticalAxisName, offset.y / m_radius * moveSpeed);
}

void JoyStickCtr::OnPointerUp(const PointerEventData& /*event*/)
{
    if (joyType == JoyType::Rotation) {
        // A release brings no further drag event, so the axes have to be zeroed here.
        InputManager::UpdateAxis(InputManager::skillHorizontalAxisName, 0);
        InputManager::UpdateAxis(InputManager::skillVerticalAxisName, 0);
        return;
    }
    if (joy && stick) {
        joy->SetAnchoredPosition(m_basePosition);
        stick->SetAnchoredPosition(m_basePosition);
    }
    InputManager::UpdateAxis(InputManager::horizontalAxisName, 0);
    InputManager::UpdateAxis(InputManager::verticalAxisName, 0);
}

} // namespace client
