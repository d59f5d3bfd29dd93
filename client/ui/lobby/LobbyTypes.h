#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterLobbyTypes(TypeRegistry& types);

} // namespace client
