/*
 * Declares the function that registers the updater's component types.
 */
#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterUpdateTypes(TypeRegistry& types);

} // namespace client
