#pragma once

#include "engine/scene/Routine.h"

#include <functional>
#include <memory>

namespace engine {

// A load that the library carries out at the start of a later frame, unless everyone has let go of it.
class LoadRequest : public Operation {
public:
    explicit LoadRequest(std::function<void()> work) : m_work(std::move(work)) {}

    bool IsDone() const override { return !m_work; }
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Carries the load out now, if it has not been.
    void Finish();

private:
    std::function<void()> m_work;
};

template <class T>
class LoadRequestFor final : public LoadRequest {
public:
    explicit LoadRequestFor(std::function<std::shared_ptr<T>()> load)
        : LoadRequest([this, load = std::move(load)] { m_result = load(); })
    {}

    // Null until done, and when the load failed.
    const std::shared_ptr<T>& Result() const { return m_result; }

private:
    std::shared_ptr<T> m_result;
};

} // namespace engine
