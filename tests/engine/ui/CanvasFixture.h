#pragma once

#include "engine/host/Input.h"
#include "engine/ui/Canvas.h"
#include "tests/support/EngineTest.h"

namespace tests {

// A root canvas in a window of the reference size, so that a unit is a pixel.
class CanvasFixture : public EngineTest {
protected:
    explicit CanvasFixture(WindowMode mode = WindowMode::Headless);

    // An element with a capital is a component. Any other is an object, with that name and id, anchored by
    // its lower left corner; its attributes are "active" and the fields of its RectTransform.
    Object& Build(std::string_view xml);

    // The first object of that name.
    Object& Named(std::string_view name) const;
    RectTransform& RectOf(std::string_view name) const { return The<RectTransform>(name); }

    template <class T>
    T& The(std::string_view name) const
    {
        return *Named(name).GetComponent<T>();
    }

    // Each takes a frame.
    void Send(InputEvent event);
    void Press(Vec2 at, int id = 0) { Send(InputEvents::Pointer{id, PointerPhase::Down, at}); }
    void Move(Vec2 to, int id = 0) { Send(InputEvents::Pointer{id, PointerPhase::Move, to}); }
    void Lift(Vec2 at, int id = 0) { Send(InputEvents::Pointer{id, PointerPhase::Up, at}); }
    void Click(Vec2 at);

    Handle<Canvas> m_canvas;
};

MATCHER_P4(IsAt, left, bottom, width, height, "")
{
    const Vec4 actual(arg.min, arg.Size());
    *result_listener << fmt::format("at {} {}, {} by {}", actual.x, actual.y, actual.z, actual.w);
    return glm::distance(actual, Vec4(left, bottom, width, height)) < 0.05f;
}

} // namespace tests
