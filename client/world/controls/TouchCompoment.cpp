/*
 * Turns touches on the screen into camera turns and attack requests for the local player. A drag
 * is scaled by the configured sensitivity and handed to whichever camera is current. A tap that
 * passes the checks in OnPointerUp leaves isHit and its pixel on the input component, where the
 * seeker's component picks them up. OnFirstFrame supplies the screen size, the player and the
 * sensitivity that the handlers rely on.
 */
#include "client/world/controls/TouchCompoment.h"

#include "client/config/ConfigManager.h"
#include "client/config/MatchTables.h"
#include "client/core/GameEventManager.h"
#include "client/core/GameParamManager.h"
#include "client/core/InputManager.h"
#include "client/net/KzNetObjectManager.h"
#include "client/world/EntityManager.h"
#include "client/world/camera/PlayerCamera.h"
#include "client/world/controls/CaptorsCompoment.h"
#include "engine/host/Window.h"

#include <cmath>

namespace client {
namespace {

constexpr int DragRow = 2;
// A tap may slide this far sideways, in pixels.
constexpr float TapSlack = 10;
constexpr float GuideDrag = 0.001f;

} // namespace

void TouchCompoment::Describe(TypeBuilder<TouchCompoment>& type)
{
    type.Field("NoTouchRect", &TouchCompoment::NoTouchRect);
}

void TouchCompoment::OnFirstFrame()
{
    const Vec2 screen = Window::Size();
    const float scale = screen.x / CurScreenWidth;
    if (NoTouchRect)
        m_leftDistance = NoTouchRect->Size().x * scale * 1.2f + NoTouchRect->AnchoredPosition().x;
    m_screenWidth = screen.x;
    m_screenHeight = screen.y;
    m_hitRectMin = screen * 0.25f;
    m_hitRectMax = screen * 0.75f;
    // Scaled in place, so this must run only once. The rectangle grows with the screen's width, in
    // height as well.
    m_nohitRect *= scale;
    m_mainPlayer = EntityManager::MainPlayer();
    if (m_mainPlayer) {
        m_inputCompoment = m_mainPlayer->GetCompoment<PlayerInputCompoment>();
        m_captorsCompoment = m_mainPlayer->GetCompoment<CaptorsCompoment>();
    }
    GameEventManager::RegisterEvent(GameEventTypes::SetSensivity, {this, &TouchCompoment::SetSensitivity});
    m_setUp = true;
    // The event reports only later changes, so the first values are loaded by hand.
    SetSensitivity();
}

void TouchCompoment::OnDestroyed()
{
    // m_setUp is false if the object goes before its first frame, when nothing has been
    // registered.
    if (m_setUp && GameEventManager::HasInstance())
        GameEventManager::UnregisterEvent(GameEventTypes::SetSensivity,
                                          {this, &TouchCompoment::SetSensitivity});
}

void TouchCompoment::SetSensitivity()
{
    const Handle<SensitivityCfgLoader> loader = ConfigManager::Get<SensitivityCfgLoader>();
    const SensitivityCfg* row = loader ? loader->GetValue(DragRow) : nullptr;
    m_cfgpc = loader ? loader->GetValue(1) : nullptr;
    // Without a row the previous factors stay in force.
    if (!row)
        return;
    // The player's setting shifts only the unlocked factors, and 1 is neutral. At 1.5 with a
    // Multiple of 100, the shift is 50, so a base of 200 becomes 250.
    const float shift = (GameParamManager::GetSensitivity() - 1) * static_cast<float>(row->Multiple);
    m_sensitivityInfo = {.xlock = static_cast<float>(row->XLockDrag),
                         .ylock = static_cast<float>(row->YLockDrag),
                         .xnolock = shift + static_cast<float>(row->XNoLockDrag),
                         .ynolock = shift + static_cast<float>(row->YNoLockDrag)};
}

void TouchCompoment::OnBeginDrag(const PointerEventData& event)
{
    m_tempNoEditor = event.position;
}

void TouchCompoment::OnDrag(const PointerEventData& event)
{
    // The size is zero or less only while it has not been measured, and dividing by it would give
    // no usable angle.
    if (m_screenWidth <= 0 || m_screenHeight <= 0)
        return;
    // The movement since the last event, as a fraction of the screen: 192 pixels on a width of
    // 1920 give 0.1, which a factor of 250 turns into 25 degrees of yaw.
    const Vec2 v = (event.position - m_tempNoEditor) / Vec2(m_screenWidth, m_screenHeight);
    m_tempNoEditor = event.position;
    if (m_mainPlayer) {
        const SensitivityInfo& s = m_sensitivityInfo;
        bool locked = false;
        // Chooses between the two pairs of factors; only the hider camera depends on the input's
        // lock.
        switch (m_mainPlayer->CurCameraCompoment()) {
        case CameraCompomentType::Hider: locked = m_inputCompoment && m_inputCompoment->isLock; break;
        case CameraCompomentType::Captors: locked = false; break;
        case CameraCompomentType::Free:
        case CameraCompomentType::Die: locked = true; break;
        }
        // The x factors belong to the pitch, so they scale the vertical movement. The minus sign
        // makes a growing screen y lower the pitch, which looks further up.
        if (PlayerCamera* camera = PlayerCamera::Current(*m_mainPlayer))
            camera->SetXYAngle(-v.y * (locked ? s.xlock : s.xnolock), v.x * (locked ? s.ylock : s.ynolock));
    }
    if (KzNetObjectManager::IsGuideScene()) {
        InputManager::UpdateAxis(InputManager::skillHorizontalAxisName, GuideDrag);
        InputManager::UpdateAxis(InputManager::skillVerticalAxisName, GuideDrag);
    }
    GameParamManager::CancelHook();
}

void TouchCompoment::OnEndDrag(const PointerEventData& /*event*/)
{
    m_tempNoEditor = Vec2(0);
}

void TouchCompoment::OnPointerDown(const PointerEventData& event)
{
    m_pressPoint = event.position;
    GameParamManager::CancelHook();
}

// Tells whether an attack may be asked for now: a living player with the seeker's component, in a
// scene whose CloneState is gaming.
bool TouchCompoment::CanHit()
{
    if (!m_mainPlayer || m_mainPlayer->IsDead())
        return false;
    // Looked up again at the tap, because the component may have been added after the first frame.
    if (!m_captorsCompoment)
        m_captorsCompoment = m_mainPlayer->GetCompoment<CaptorsCompoment>();
    const std::shared_ptr<KzNetObject> scene = KzNetObjectManager::Scene();
    return m_captorsCompoment && scene &&
           scene->GetPropInt("CloneState") == static_cast<int>(CloneState::clone_state_gaming);
}

void TouchCompoment::OnPointerUp(const PointerEventData& event)
{
    GameParamManager::CancelHook();
    const Vec2 at = event.position;
    // With a scaled rectangle of 300 by 200 on a width of 1920, taps with x from 1620 to 1920 and
    // y from 0 to 200 do not attack, edges included.
    const bool inCorner =
        at.x >= m_screenWidth - m_nohitRect.x && at.x <= m_screenWidth && at.y >= 0 && at.y <= m_nohitRect.y;
    // Only sideways slack counts: a tap that slides up or down still attacks.
    if (std::abs(at.x - m_pressPoint.x) <= TapSlack && event.pressed && CanHit() && !inCorner &&
        m_inputCompoment) {
        // The flag and its pixel belong together; a second tap before the seeker's update replaces
        // the pixel, and one attack results.
        m_inputCompoment->isHit = true;
        m_inputCompoment->HitVector = at;
    }
    m_pressPoint = Vec2(0);
}

} // namespace client
