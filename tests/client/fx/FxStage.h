#pragma once

#include "tests/support/ClientTest.h"
#include "tests/support/RenderTest.h"

namespace tests {

// Registers one of the client's types of effects, previews and models unless the client already has.
template <class T, class Base = Component>
void AddFxType(std::string_view name)
{
    if (!TypeRegistry::Get().Find(name))
        TypeRegistry::Get().Add<T, Base>(name);
}

// The client in a small window, with the main camera of RenderTest: at z = -10, looking at the origin without
// perspective, 10 pixels to the unit.
class FxStage : public ClientTest {
protected:
    static constexpr IVec2 ScreenSize{160, 100};

    FxStage() : ClientTest(WindowMode::Offscreen)
    {
        Window::Get().Resize(ScreenSize);
        m_engine->SetDrawing(false);
        Object& camera = Object::Create("main");
        camera.SetTag(std::string(Camera::MainTag));
        camera.GetTransform().SetPosition({0, 0, -10});
        m_camera = &camera.AddComponent<Camera>();
        m_camera->SetOrthographic(true);
    }

    static Bitmap Capture() { return Graphics::Get().Capture(); }
    Pixel PixelAt(const Vec3& point) const
    {
        const Vec3 place = m_camera->WorldToScreen(point);
        return Capture().At(Saturate<int>(place.x), Saturate<int>(place.y));
    }

    Handle<Camera> m_camera;
};

} // namespace tests
