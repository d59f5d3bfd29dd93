#pragma once

#include "client/core/ManagerTemplate.h"
#include "client/core/VirtualInput.h"

#include <map>
#include <string>
#include <string_view>

namespace client {

// Named axes and buttons: the touch controls, the keyboard and the tutorial write them, movement and the
// cameras read them. An unknown name is logged; it reads as 0 or false.
class InputManager final : public ManagerTemplate<InputManager> {
public:
    static constexpr std::string_view touchXAxisName = "Touch X";
    static constexpr std::string_view touchYAxisName = "Touch Y";
    static constexpr std::string_view zoomAxisName = "Zoom";
    static constexpr std::string_view horizontalAxisName = "Horizontal";
    static constexpr std::string_view verticalAxisName = "Vertical";
    static constexpr std::string_view jumpButtonName = "Jump";
    static constexpr std::string_view clickButtonName = "click";
    static constexpr std::string_view touchScreenName = "Touch Screen";
    static constexpr std::string_view skillHorizontalAxisName = "Skill Horizontal";
    static constexpr std::string_view skillVerticalAxisName = "Skill Vertical";

    static float GetAxis(std::string_view axisName);
    static void UpdateAxis(std::string_view axisName, float value);

    static void Pressed(std::string_view buttonName);
    static void Released(std::string_view buttonName);
    static bool GetButton(std::string_view buttonName);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    // Null, and nothing logged, for an unknown name. The entries last as long as the manager.
    static VirtualAxis* GetVirtualAxis(std::string_view axisName);
    static VirtualButton* GetVirtualButton(std::string_view buttonName);

    // Whether the player is asking to move.
    static bool HasInput();
    static void ClearAllInput();

private:
    void InitManager() override;
    void OnFrame() override;

    std::map<std::string, VirtualAxis, std::less<>> m_axes;
    std::map<std::string, VirtualButton, std::less<>> m_buttons;
};

} // namespace client
