/*
 * Declares the single call that registers the match UI's types.
 */
#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterMatchTypes(TypeRegistry& types);

} // namespace client
