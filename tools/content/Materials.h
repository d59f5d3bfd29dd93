#pragma once

#include "tools/content/Job.h"

// A material, named after its file. Attributes that begin with an underscore are the shader's properties: a
// colour, one number, four numbers, or a texture's "bundle:name".
//
//     <material bundle="material/glass.mat" shader="Scene/Transparent" _Color="#a0d8ff80"
//     keywords="TWO_SIDED"/>
namespace tools {

void CompileMaterial(Job& job);

} // namespace tools
