/*
 * Declares the functions that register the render components and asset decoders.
 */
#pragma once

namespace engine {

class AssetLibrary;
class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);
void RegisterRenderDecoders(AssetLibrary& assets);

} // namespace engine
