/*
 * Copies the four input axes into one snapshot per frame, which other components read through
 * GetInput.
 */
#include "client/world/controls/PlayerInputCompoment.h"

#include "client/core/InputManager.h"

namespace client {

void PlayerInputCompoment::Reset()
{
    isDown = false;
    isLock = false;
    isThirdCam = false;
    isRise = false;
    isLower = false;
}

void PlayerInputCompoment::OnUpdate()
{
    Compoment::OnUpdate();
    m_input.posInput = {InputManager::GetAxis(InputManager::horizontalAxisName), 0,
                        InputManager::GetAxis(InputManager::verticalAxisName)};
    m_input.rotateInput = {InputManager::GetAxis(InputManager::skillHorizontalAxisName),
                           InputManager::GetAxis(InputManager::skillVerticalAxisName), 0};
}

// Ends any lock or held button along with the component; requests not yet carried out stay set.
void PlayerInputCompoment::Destory()
{
    Compoment::Destory();
    Reset();
}

} // namespace client
