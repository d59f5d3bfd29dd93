#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace engine {

class RenderTexture;

// Sky shows the background colour in a scene that has no Sky. Depth keeps the picture of the cameras before.
enum class ClearMode { Sky, Color, Depth, Nothing };

constexpr std::string_view EnumNames(ClearMode)
{
    return "Sky Color Depth Nothing";
}

// A running component of this kind reworks every picture of the camera on its object, which must be one that
// clears.
class ImageFilter {
public:
    virtual ~ImageFilter() = default;

    // Must fill the destination, which is null for the screen.
    virtual void FilterImage(const RenderTexture& source, RenderTexture* destination) = 0;
};

// Looks along its object's forward axis. Running cameras draw every frame: first those with a target texture,
// then those for the screen, each lot by rising order.
class Camera final : public Component {
public:
    static constexpr std::string_view MainTag = "MainCamera";

    static void Describe(TypeBuilder<Camera>& type);

    // The first running camera whose object has the main tag.
    static Handle<Camera> Main();

    // Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    bool IsOrthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    // Half the height of what an orthographic camera sees.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    float NearClip() const { return m_nearClip; }
    void SetNearClip(float distance) { m_nearClip = distance; }
    float FarClip() const { return m_farClip; }
    void SetFarClip(float distance) { m_farClip = distance; }

    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    ClearMode GetClearMode() const { return m_clearMode; }
    void SetClearMode(ClearMode mode) { m_clearMode = mode; }
    const Color& Background() const { return m_background; }
    void SetBackground(const Color& color) { m_background = color; }
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }
    // Null for the screen.
    const std::shared_ptr<RenderTexture>& Target() const { return m_target; }
    void SetTarget(std::shared_ptr<RenderTexture> target) { m_target = std::move(target); }

    IVec2 PixelSize() const;
    float Aspect() const;
    Mat4 WorldToClip() const;

    // Screen points are pixels from the lower left corner; z is the distance along the line of sight,
    // negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;

    // Draws now, enabled or not.
    void Render();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    // Half the width and height of what is seen at that depth.
    Vec2 HalfExtent(float depth) const;

    float m_fieldOfView = 60;
    bool m_orthographic = false;
    float m_orthographicSize = 5;
    float m_nearClip = 0.3f;
    float m_farClip = 1000;
    LayerMask m_cullingMask = LayerMask::All();
    ClearMode m_clearMode = ClearMode::Sky;
    Color m_background = Color::Black;
    int m_order = 0;
    // Set in an asset, these give the camera a target texture of its own.
    IVec2 m_targetSize{0};
    int m_targetSamples = 1;
    std::shared_ptr<RenderTexture> m_target;
};

} // namespace engine
