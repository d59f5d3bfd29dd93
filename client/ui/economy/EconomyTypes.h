/*
 * Declares the one call that registers the economy screens' types.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterEconomyTypes(engine::TypeRegistry& types);

} // namespace client
