#pragma once

#include "client/core/Client.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace client::TransformUtil {

// Position and rotation only; the scale stays.
void ResetPRS(Transform& trans);
// Depth first, starting with the object itself.
Handle<Object> Search(Object& trans, std::string_view name);

// Activates that run of children and deactivates the others.
void SetChildActive(Object& trans, int startIndex, int length);
// The same for the children before the index.
void SetChildActive(Object& trans, int startIndex);

// The names down to the node, without the root and without an object that has no parent.
std::string GetTransformPath(const Object* root, const Object& node);

// Looks the same way over the ground, pitched by the angle.
Quat GetQuaternion(const Transform& t, float angle);
Quat GetQuaternion(const Vec3& direction, float angle);

// The first enabled one, depth first.
Handle<MeshRenderer> GetMeshRender(const Object& go);

} // namespace client::TransformUtil
