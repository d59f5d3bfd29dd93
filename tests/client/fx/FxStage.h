#pragma once

#include "engine/base/Files.h"
#include "tests/support/ClientTest.h"
#include "tests/support/RenderTest.h"
#include "tests/support/TestFolder.h"

#include <algorithm>
#include <filesystem>

namespace tests {

// How many pixels of the rectangle, counted from the bottom left, are neither white nor the black of the
// empty screen.
inline int Coloured(const Bitmap& picture, IVec2 from, IVec2 to)
{
    int count = 0;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (const Pixel pixel = picture.At(x, picture.Size().y - 1 - y);
                std::max({pixel.r, pixel.g, pixel.b}) > 12 && std::min({pixel.r, pixel.g, pixel.b}) < 243)
                ++count;
    return count;
}

// For looking at.
inline void Save(const Bitmap& picture, std::string_view name)
{
    WriteFileAtomically(BuildFolder().parent_path() / "screens" / "fx" / fmt::format("{}.png", name),
                        picture.EncodePng());
}

// The client in a small window, with the main camera of RenderTest: at z = -10, looking at the origin without
// perspective, 10 pixels to the unit.
template <class Base>
class FxStageOn : public Base {
protected:
    static constexpr IVec2 ScreenSize{160, 100};

    FxStageOn() : Base(WindowMode::Offscreen)
    {
        Window::Get().Resize(ScreenSize);
        this->m_engine->SetDrawing(false);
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

using FxStage = FxStageOn<ClientTest>;

} // namespace tests
