#pragma once

namespace engine {
class TypeRegistry;
}

namespace client {

// The world's engine components that content and copies of objects may name.
void RegisterWorldTypes(engine::TypeRegistry& types);

} // namespace client
