/*
 * Turns key presses into axis updates by walking a fixed table of keys once per update. It reports
 * changes alone, so a key that is held sends nothing further and its axis must keep the last
 * value.
 */
#include "client/world/GameTestCompoment.h"

#include "client/core/InputManager.h"
#include "engine/host/Input.h"

namespace client {
namespace {

// A key that goes down sets its axis; one that comes up clears it.
struct KeyAxis {
    Key key;
    std::string_view axis;
    float value;
};

// Two keys share each axis with opposite signs: W going down sends 1, S sends -1.
constexpr KeyAxis Keys[] = {
    {Key::W, InputManager::verticalAxisName, 1},         {Key::S, InputManager::verticalAxisName, -1},
    {Key::D, InputManager::horizontalAxisName, 1},       {Key::A, InputManager::horizontalAxisName, -1},
    {Key::I, InputManager::skillHorizontalAxisName, -1}, {Key::K, InputManager::skillHorizontalAxisName, 1},
    {Key::J, InputManager::skillVerticalAxisName, -1},   {Key::L, InputManager::skillVerticalAxisName, 1},
};

} // namespace

void GameTestCompoment::OnUpdate()
{
    Compoment::OnUpdate();
    for (const KeyAxis& binding : Keys) {
        if (Input::WentDown(binding.key))
            InputManager::UpdateAxis(binding.axis, binding.value);
        else if (Input::WentUp(binding.key))
            InputManager::UpdateAxis(binding.axis, 0);
    }
}

} // namespace client
