#include "client/world/movement/EntityMovementBase.h"

namespace client {

// Walking and jumping come with the local player's controls; until then entities stand where they are put.
std::unique_ptr<EntityMovementBase> MakeMovementMode(MovementMode /*mode*/)
{
    return nullptr;
}

} // namespace client
