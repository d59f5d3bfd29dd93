#include "client/world/camera/PlayerCamera.h"

#include "client/core/GameParamManager.h"
#include "client/world/SceneManager.h"
#include "client/world/camera/CameraCompoment.h"
#include "client/world/camera/CameraCompoment_One.h"
#include "client/world/camera/CameraCompoment_Two.h"
#include "client/world/camera/DieCameraCompoment.h"
#include "engine/base/Time.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace client {
namespace {

// Room left between the camera and the scenery, enough for the corners of the near plane.
constexpr float Clearance = 0.3f;
constexpr float EyeClearance = 0.05f;
// Nearer than this to the head, a third-person view shows little but the hat.
constexpr float ReadableDistance = 1.5f;
// A camera pressed against a wall swings up in these steps, as far as straight overhead, but looks down no
// steeper than this, so that its heading stays plain.
constexpr float SwingStep = 2;
constexpr float SteepestPitch = 80;
constexpr float BodyBelowPivot = 0.4f;

// What a camera keeps out of: neither players nor what lies on the map, nor what hangs overhead and fades.
// A layer keeps its number for the whole run, so the names are looked up once.
LayerMask Scenery(bool withMargins)
{
    static const LayerMask mask = ~LayerMask::Of({"Player", "NPC", "ClientEntity", "HideLayer", "Roof"});
    static const LayerMask withoutMargins = mask.Without(Layers::Index("AirWall"));
    return withMargins ? mask : withoutMargins;
}

} // namespace

PlayerCamera* PlayerCamera::Current(const BaseEntity& entity)
{
    switch (entity.CurCameraCompoment()) {
    case CameraCompomentType::Hider: return entity.GetCompoment<CameraCompoment>().Get();
    case CameraCompomentType::Captors: return entity.GetCompoment<CameraCompoment_One>().Get();
    case CameraCompomentType::Free: return entity.GetCompoment<CameraCompoment_Two>().Get();
    case CameraCompomentType::Die: return entity.GetCompoment<DieCameraCompoment>().Get();
    }
    return nullptr;
}

void PlayerCamera::OnCreate(BaseEntity& entity)
{
    Compoment::OnCreate(entity);
    m_input = entity.GetCompoment<PlayerInputCompoment>();
    m_camera = SceneManager::mainCamera();
    if (m_camera)
        m_camTra = &m_camera->GetTransform();
}

void PlayerCamera::OnUpdate()
{
    Compoment::OnUpdate();
    BaseEntity* player = Entity();
    if (player && player->CurCameraCompoment() != m_type)
        return Idle(*player);
    if (!player || !m_camTra || !m_input)
        return;
    Drive(*player);
}

void PlayerCamera::SetXYAngle(float x, float y)
{
    m_xRotation = std::clamp(m_xRotation + x, -PitchLimit, PitchLimit);
    m_yRotation += y;
}

void PlayerCamera::SetLookTarget(const BaseEntity& entity, float dis, float height)
{
    if (!m_camTra)
        return;
    const Vec3 aim = entity.CameraAimPosition();
    m_camTra->SetPosition(Unblocked(aim, entity.Position() - FlatForward() * dis + Vec3(0, height, 0)));
}

void PlayerCamera::InitCam(const Vec3& pos, const Quat& rotation)
{
    if (!m_camTra)
        return;
    m_camTra->SetPosition(pos);
    m_camTra->SetRotation(rotation);
    OnPlaced();
}

float PlayerCamera::Rise() const
{
    if (m_input->isRise)
        return RiseSpeed * Time::Delta();
    if (m_input->isLower)
        return -RiseSpeed * Time::Delta();
    return 0;
}

void PlayerCamera::Fly(float speed)
{
    const Vec3& input = m_input->GetInput().posInput;
    if (input == Vec3(0))
        return;
    Vec3 motion = m_camTra->Right() * input.x + m_camTra->Forward() * input.z;
    motion.y = 0;
    MoveBy(motion * Time::Delta() * speed);
}

void PlayerCamera::MoveBy(const Vec3& motion)
{
    const Vec3 from = m_camTra->Position();
    m_camTra->SetPosition(Unblocked(from, from + motion));
}

void PlayerCamera::ApplyAngles()
{
    m_camTra->SetEuler({m_xRotation, m_yRotation, 0});
}

Vec3 PlayerCamera::FlatForward() const
{
    if (!m_camTra)
        return Axis::Forward;
    const Vec3 forward = m_camTra->Forward();
    return Normalized(Vec3(forward.x, 0, forward.z));
}

Vec3 PlayerCamera::Unblocked(const Vec3& pivot, const Vec3& wanted, Margins margins)
{
    const Vec3 way = wanted - pivot;
    const float length = glm::length(way);
    if (length < 1e-4f)
        return wanted;
    const Vec3 direction = way / length;
    const bool withMargins = margins == Margins::Count;
    const float clearance = withMargins ? Clearance : EyeClearance;
    const std::optional<RayHit> hit =
        Physics::Raycast({pivot, direction}, length + clearance, Scenery(withMargins));
    return hit ? pivot + direction * std::max(0.0f, hit->distance - clearance) : wanted;
}

void PlayerCamera::PlaceAround(const Vec3& pivot, const Vec3& wanted)
{
    Vec3 at = Unblocked(pivot, wanted);
    const Vec3 way = wanted - pivot;
    const float length = glm::length(way);
    if (glm::distance(at, pivot) >= std::min(ReadableDistance, length)) {
        m_swing.reset();
        return m_camTra->SetPosition(at);
    }
    // Over a wall's top the camera must see more of the player than the top of the head.
    const Vec3 body = pivot - Axis::Up * BodyBelowPivot;
    const auto seesBody = [&](const Vec3& from) {
        const float distance = glm::distance(from, body);
        return !Physics::Raycast({from, (body - from) / distance}, distance, Scenery(true));
    };
    const float flat = glm::length(Vec2(way.x, way.z));
    const Vec3 back = flat > 1e-4f ? Vec3(way.x, 0, way.z) / flat : -FlatForward();
    const auto swing = [&](float elevation) -> std::optional<Vec3> {
        const float rad = glm::radians(elevation);
        const Vec3 swung =
            Unblocked(pivot, pivot + (back * std::cos(rad) + Axis::Up * std::sin(rad)) * length);
        return glm::distance(swung, pivot) >= ReadableDistance && seesBody(swung) ? std::optional(swung)
                                                                                  : std::nullopt;
    };
    // The lowest swing that gives room. The answer moves little from frame to frame, so the search starts
    // from the last one: down from it while there is room, else up from it until there is.
    const float lowest = std::min(std::max(glm::degrees(std::atan2(way.y, flat)), 0.0f) + SwingStep, 90.0f);
    float elevation = std::clamp(m_swing.value_or(lowest), lowest, 90.0f);
    std::optional<Vec3> swung = swing(elevation);
    while (swung && elevation > lowest) {
        const float lower = std::max(elevation - SwingStep, lowest);
        const std::optional<Vec3> lowerSwung = swing(lower);
        if (!lowerSwung)
            break;
        elevation = lower;
        swung = lowerSwung;
    }
    while (!swung && elevation < 90) {
        elevation = std::min(elevation + SwingStep, 90.0f);
        swung = swing(elevation);
    }
    if (!swung) {
        m_swing.reset();
        return m_camTra->SetPosition(at);
    }
    m_swing = elevation;
    m_camTra->SetPosition(*swung);
    m_camTra->SetEuler({std::max(m_xRotation, std::min(elevation, SteepestPitch)), m_yRotation, 0});
}

float PlayerCamera::OrbitDistance(const Vec3& size)
{
    return std::max({size.x, size.y, size.z}) + 1 + (GameParamManager::GetCameraDis() - 0.5f) * 2;
}

} // namespace client
