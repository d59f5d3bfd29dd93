#pragma once

namespace engine {

// What a widget asks of a layout along one axis. A negative value is no opinion.
struct LayoutSize {
    float min = -1;
    float preferred = -1;
    // Its share of the room that is left over.
    float flexible = -1;

    bool operator==(const LayoutSize&) const = default;
};

} // namespace engine
