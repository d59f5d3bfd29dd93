#pragma once

namespace engine {

class DrawQueue;
struct View;

// Something that cameras draw: a renderer, a canvas, the sky.
class Drawable {
public:
    Drawable() = default;
    Drawable(const Drawable&) = delete;
    Drawable& operator=(const Drawable&) = delete;
    virtual ~Drawable() { SetShown(false); }

    // Called for every camera. Adds whatever queue.GetView() should show, which may be nothing.
    virtual void Enqueue(DrawQueue& queue) = 0;
    // Called in its turn for each DrawQueue::Add, with the target bound. Applies a DrawState of its own.
    virtual void Draw(const View& /*view*/) {}

protected:
    // Cameras ask only what is shown. A component calls this from OnEnabled and OnDisabled.
    void SetShown(bool shown);

private:
    bool m_shown = false;
};

} // namespace engine
