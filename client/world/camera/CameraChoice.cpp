// Apart from the entity, so that what uses no camera does not need the cameras.
#include "client/world/BaseEntity.h"
#include "client/world/camera/CameraCompoment.h"
#include "client/world/camera/CameraCompoment_One.h"
#include "client/world/camera/CameraCompoment_Two.h"
#include "client/world/camera/DieCameraCompoment.h"

namespace client {

// Enables the camera component of the given type and disables the other three, so that one alone
// is left on.
void BaseEntity::SetCurCameraCompoment(CameraCompomentType type)
{
    // PlayerCamera::OnUpdate compares this choice with its own type, and PlayerCamera::Current
    // looks the component up by it, so it has to change along with the enabling below.
    m_cameraCompomentType = type;
    switch (type) {
    case CameraCompomentType::Hider:
        // The others go first here, so that two cameras are not enabled at the same time; the Die
        // case does it the other way round.
        DisableCompoment<CameraCompoment_One>();
        DisableCompoment<CameraCompoment_Two>();
        DisableCompoment<DieCameraCompoment>();
        EnableCompoment<CameraCompoment>();
        break;
    case CameraCompomentType::Captors:
        DisableCompoment<CameraCompoment>();
        DisableCompoment<CameraCompoment_Two>();
        DisableCompoment<DieCameraCompoment>();
        EnableCompoment<CameraCompoment_One>();
        break;
    case CameraCompomentType::Free:
        DisableCompoment<CameraCompoment>();
        DisableCompoment<CameraCompoment_One>();
        DisableCompoment<DieCameraCompoment>();
        EnableCompoment<CameraCompoment_Two>();
        break;
    case CameraCompomentType::Die:
        // Enabled first, so that the dead camera takes over before the others let go.
        EnableCompoment<DieCameraCompoment>();
        DisableCompoment<CameraCompoment>();
        DisableCompoment<CameraCompoment_One>();
        DisableCompoment<CameraCompoment_Two>();
        break;
    }
}

// The stored type stays as it was, so PlayerCamera::Current still looks for the component of the
// last chosen camera.
void BaseEntity::DisAbleAllCamera()
{
    DisableCompoment<CameraCompoment>();
    DisableCompoment<CameraCompoment_One>();
    DisableCompoment<CameraCompoment_Two>();
    DisableCompoment<DieCameraCompoment>();
}

} // namespace client
