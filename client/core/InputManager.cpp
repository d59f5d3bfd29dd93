/*
 * Holds the state of named axes and buttons in two maps that are filled once, when the manager is
 * created. Each frame the keyboard's edges are turned into axis values, while other callers write
 * through UpdateAxis, Pressed and Released. Readers poll the same entries, so the last write to an
 * axis wins. Entering or leaving a scene resets everything.
 */
#include "client/core/InputManager.h"

#include "client/core/GameEventManager.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/base/Log.h"
#include "engine/host/Input.h"

namespace client {
namespace {

struct KeyAxis {
    Key key;
    std::string_view axis;
    float value;
};

// Opposite keys share an axis with opposite signs: W writes 1 to "Vertical" and S writes -1.
constexpr KeyAxis KeyAxes[] = {
    {Key::W, InputManager::verticalAxisName, 1},
    {Key::S, InputManager::verticalAxisName, -1},
    {Key::A, InputManager::horizontalAxisName, -1},
    {Key::D, InputManager::horizontalAxisName, 1},
};

// The maps compare with std::less<>, so a string_view is looked up without building a std::string.
template <class Map>
typename Map::mapped_type* Find(Map& entries, std::string_view name)
{
    const auto found = entries.find(name);
    return found == entries.end() ? nullptr : &found->second;
}

template <class Map>
typename Map::mapped_type* FindOrLog(Map& entries, std::string_view name)
{
    auto* entry = Find(entries, name);
    if (!entry)
        Log::Error("not found{}", name);
    return entry;
}

} // namespace

void InputManager::InitManager()
{
    // No other code here adds entries, so a name missing from these two lists is unknown to every
    // lookup. A new control needs its constant and a place here.
    for (const std::string_view axis : {touchXAxisName, touchYAxisName, horizontalAxisName, verticalAxisName,
                                        zoomAxisName, skillHorizontalAxisName, skillVerticalAxisName})
        m_axes.emplace(axis, VirtualAxis());
    for (const std::string_view button : {jumpButtonName, clickButtonName, touchScreenName})
        m_buttons.emplace(button, VirtualButton());

    // Without this, an axis set in one scene would still read as movement in the next.
    for (const GameEventTypes event : {GameEventTypes::ExitScene, GameEventTypes::EnterScene})
        GameEventManager::RegisterEvent(event, {this, &ClearAllInput});
}

// Only edges write an axis, which leaves it to the joystick while no key moves.
void InputManager::OnFrame()
{
    // Acts on the edge, so holding Space asks for the panel once and not every frame.
    if (Input::WentDown(Key::Space))
        PanelManager::OpenPanel("ChatPanel", UILAYER::HIGH);

    for (const auto& [key, axis, value] : KeyAxes) {
        // A tap within one frame has both edges, and must not leave the axis set.
        if (Input::WentDown(key) && Input::IsHeld(key))
            UpdateAxis(axis, value);
        else if (Input::WentUp(key))
            UpdateAxis(axis, 0);
    }
}

float InputManager::GetAxis(std::string_view axisName)
{
    const VirtualAxis* axis = FindOrLog(Self().m_axes, axisName);
    return axis ? axis->value : 0;
}

void InputManager::UpdateAxis(std::string_view axisName, float value)
{
    if (VirtualAxis* axis = FindOrLog(Self().m_axes, axisName))
        axis->value = value;
}

void InputManager::Pressed(std::string_view buttonName)
{
    if (VirtualButton* button = FindOrLog(Self().m_buttons, buttonName))
        button->Press();
}

void InputManager::Released(std::string_view buttonName)
{
    if (VirtualButton* button = FindOrLog(Self().m_buttons, buttonName))
        button->Release();
}

bool InputManager::GetButton(std::string_view buttonName)
{
    const VirtualButton* button = FindOrLog(Self().m_buttons, buttonName);
    // The null test comes first, so an unknown name answers false and is not dereferenced.
    return button && button->IsHeld();
}

bool InputManager::GetButtonDown(std::string_view buttonName)
{
    const VirtualButton* button = FindOrLog(Self().m_buttons, buttonName);
    return button && button->WentDown();
}

bool InputManager::GetButtonUp(std::string_view buttonName)
{
    const VirtualButton* button = FindOrLog(Self().m_buttons, buttonName);
    return button && button->WentUp();
}

VirtualAxis* InputManager::GetVirtualAxis(std::string_view axisName)
{
    // Find and not FindOrLog, so a caller may probe for a name without an error in the log.
    return Find(Self().m_axes, axisName);
}

VirtualButton* InputManager::GetVirtualButton(std::string_view buttonName)
{
    return Find(Self().m_buttons, buttonName);
}

bool InputManager::HasInput()
{
    // Any deflection counts, however small, as there is no dead zone. The touch, zoom and skill
    // axes are not consulted.
    return GetAxis(horizontalAxisName) != 0 || GetAxis(verticalAxisName) != 0;
}

// A key that is still held does not bring its axis back, since OnFrame writes on edges only; it
// has to go down again.
void InputManager::ClearAllInput()
{
    for (auto& [name, axis] : Self().m_axes)
        axis.value = 0;
    for (auto& [name, button] : Self().m_buttons)
        button.Release();
}

} // namespace client
