/*
 * Declares the one call that registers the social UI's types by name.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace client {

void RegisterSocialTypes(engine::TypeRegistry& types);

} // namespace client
