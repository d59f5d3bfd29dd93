/*
 * Helpers that walk or adjust a tree of scene objects, and build rotations from a direction and a
 * pitch.
 */
#include "client/core/TransformUtil.h"

#include "client/core/GameConvert.h"
#include "engine/render/MeshRenderer.h"

namespace client::TransformUtil {

void ResetPRS(Transform& trans)
{
    trans.SetLocalPosition(Vec3(0));
    trans.SetLocalRotation({1, 0, 0, 0});
}

Handle<Object> Search(Object& trans, std::string_view name)
{
    if (trans.Name() == name)
        return &trans;
    for (Object* child : trans.Children())
        if (const Handle<Object> found = Search(*child, name))
            return found;
    return {};
}

void SetChildActive(Object& trans, int startIndex, int length)
{
    // Summed in 64 bits, so a very large length cannot overflow and simply means all children from
    // startIndex on.
    const std::int64_t end = std::int64_t{startIndex} + length;
    for (int i = 0; i < trans.ChildCount(); ++i)
        trans.Child(i).SetActive(i >= startIndex && i < end);
}

void SetChildActive(Object& trans, int startIndex)
{
    SetChildActive(trans, 0, startIndex);
}

std::string GetTransformPath(const Object* root, const Object& node)
{
    // The recursion climbs until it meets the root or an object without a parent, and neither adds
    // its name. For root/A/B it returns A for the parent, then A/B. With a null root it climbs to
    // the top of the tree.
    if (&node == root || !node.Parent())
        return {};
    const std::string above = GetTransformPath(root, *node.Parent());
    return above.empty() ? node.Name() : above + "/" + node.Name();
}

Quat GetQuaternion(const Transform& t, float angle)
{
    return GetQuaternion(t.Forward(), angle);
}

Quat GetQuaternion(const Vec3& direction, float angle)
{
    const Vec3 level = ToEuler(LookRotation(GameConvert::GetVector2Forward(direction)));
    // Yaw and roll come from the levelled direction; its pitch is replaced by the angle.
    return FromEuler({angle, level.y, level.z});
}

Handle<MeshRenderer> GetMeshRender(const Object& go)
{
    // Inactive objects are searched too, since only the renderer's own enabled flag decides.
    for (const Handle<MeshRenderer>& renderer : go.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        if (renderer->IsEnabled())
            return renderer;
    return {};
}

} // namespace client::TransformUtil
