#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

// Comes before the other UI folders' types, whose bases are among these.
void RegisterFrameworkTypes(TypeRegistry& types);

} // namespace client
