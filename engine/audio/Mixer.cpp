/*
 * Makes groups from a list of names and sets their volume, sharing each group so that holders see
 * later changes.
 */
#include "engine/audio/Mixer.h"

#include "engine/base/Strings.h"

namespace engine {

Mixer::Mixer(std::string_view groups)
{
    for (std::string& name : Words(groups))
        m_groups.push_back(std::make_shared<MixerGroup>(MixerGroup{std::move(name)}));
}

std::shared_ptr<const MixerGroup> Mixer::FindGroup(std::string_view name) const
{
    for (const auto& group : m_groups)
        if (group->name == name)
            return group;
    return nullptr;
}

bool Mixer::SetFloat(std::string_view parameter, float value)
{
    for (const auto& group : m_groups) {
        // "Music:Volume" sets the group "Music"; at -20 decibels its gain is 0.1. The first of two
        // equal names is used.
        if (group->name + ":Volume" == parameter) {
            group->decibels = value;
            return true;
        }
    }
    return false;
}

} // namespace engine
