/*
 * Declares the registration call; a forward declaration suffices for its reference parameter.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterLobbyTypes(engine::TypeRegistry& types);

} // namespace client
