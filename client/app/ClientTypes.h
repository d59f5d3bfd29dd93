#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

// Every class of the client that assets name or that is copied with its object.
void RegisterClientTypes(TypeRegistry& types);

} // namespace client
