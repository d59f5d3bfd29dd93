/*
 * Declares the one function that registers the guide's types.
 */
#pragma once

#include "client/core/Client.h"

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterGuideTypes(TypeRegistry& types);

} // namespace client
