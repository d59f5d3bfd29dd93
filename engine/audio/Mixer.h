#pragma once

#include "engine/base/Asset.h"

#include <cmath>
#include <vector>

namespace engine {

// Sounds whose loudness is set together.
struct MixerGroup {
    static constexpr float Silent = -80;

    std::string name;
    float decibels = 0;

    float Gain() const { return decibels > Silent ? std::pow(10.0f, decibels / 20) : 0; }
};

class Mixer final : public Asset {
public:
    // The names of the groups, separated by white space.
    static constexpr const char* Format = "mixer";

    explicit Mixer(std::string_view groups);

    // Null when there is none of that name.
    std::shared_ptr<const MixerGroup> FindGroup(std::string_view name) const;
    // Each group has the parameter "NAME:Volume", in decibels. False for any other parameter.
    bool SetFloat(std::string_view parameter, float value);

private:
    std::vector<std::shared_ptr<MixerGroup>> m_groups;
};

} // namespace engine
