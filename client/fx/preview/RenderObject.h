#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"

#include <optional>

namespace engine {
class Animator;
class Camera;
struct PointerEventData;
} // namespace engine

namespace client {

class KzNetObject;
class UIModelCamera;

// Where a preview stands and which way it faces.
struct RenderPose {
    Vec3 offsetPos{0};
    // Whether the offset counts from the framed position rather than from the camera.
    bool isOffset = true;
    // Added, normalised, to the direction towards the camera.
    Vec3 rotation{0};
};

// A model in front of a preview camera. It may be kept after its disposal, and then does nothing; a Handle
// to it dies at that moment.
class RenderObject : public Tracked, public std::enable_shared_from_this<RenderObject> {
public:
    // The seconds for which a hidden preview is kept.
    static constexpr float LIFETIME = 30;

    virtual bool IsDone() const = 0;
    void Update();
    void Dispose();
    void Show(const Vec3& offsetPos, bool isOffset);
    void Hide();
    // Turns the model by a drag.
    virtual void SetOrient(const PointerEventData& eventData, float speed) = 0;
    bool IsExpired() const { return m_lifeTime <= 0; }
    // The copy that an avatar shows; null for a template.
    virtual std::shared_ptr<KzNetObject> NetObj() const { return nullptr; }
    // The animator of an avatar's model, unbound until it has one; none for a template.
    virtual std::optional<Handle<Animator>> AvatarAnimator() const { return std::nullopt; }

    const std::string key;
    Handle<Camera> renderCamera;
    Handle<UIModelCamera> uiModelCam;
    Vec3 basePos{0};
    Vec3 rotation;
    // The camera renders for this preview while this is set.
    bool active = true;
    // What an avatar on a fixed camera is a copy of.
    std::shared_ptr<KzNetObject> netObject;

protected:
    RenderObject(std::string name, UIModelCamera& camera, const RenderPose& pose);

    // Once a frame, until it answers true.
    virtual bool Load() = 0;
    // Shows and poses the model, or hides it, if there is one.
    virtual void Present(bool shown) = 0;
    virtual void Release() = 0;

    // The box around everything that the model shows.
    static Vec3 SizeOf(const Object& model);
    // Has a model of that height, whose origin is at its feet, stand that far before the camera.
    void Frame(float height, float distance);
    Vec3 Position() const;
    Vec3 Facing() const;

    const Handle<Transform> m_parentRoot;

private:
    Vec3 m_offsetPos;
    bool m_isOffset;
    bool m_isdone = false;
    bool m_isShow = true;
    bool m_disposed = false;
    float m_lifeTime = LIFETIME;
};

} // namespace client
