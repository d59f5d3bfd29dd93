#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterFxTypes(TypeRegistry& types);

} // namespace client
