/*
 * Builds object trees in the scene while their hooks are held back, and copies existing trees. Add
 * flags the top of each new tree as under construction, which covers whatever is added below it.
 * AddCopy makes its objects through Add and then fills in their fields. Finish lifts the flags and
 * refreshes all the trees together.
 */
#include "engine/scene/ObjectBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
std::unique_ptr<T> MakeLike(const Component& original)
{
    const TypeInfo* type = TypeRegistry::Get().TypeOf(original);
    std::unique_ptr<T> made = type ? type->Create<T>() : nullptr;
    if (!made)
        throw std::logic_error(original.Owner().Path() + " has an unregistered " + typeid(original).name());
    return made;
}

void ListTree(const Object& object, std::vector<const Object*>& tree)
{
    tree.push_back(&object);
    for (const Object* child : object.Children())
        ListTree(*child, tree);
}

} // namespace

ObjectBuilder::~ObjectBuilder()
{
    for (const Handle<Object>& top : m_tops)
        if (top)
            top->DestroyNow();
}

Object& ObjectBuilder::Add(std::string name, Object* parent, std::unique_ptr<Transform> transform)
{
    Object& object = *Scene::Get().m_objects.emplace_back(new Object);
    object.m_name = std::move(name);
    object.m_transform = transform.get();
    object.AddComponent(std::move(transform));

    const auto holdsParent = [parent](const Handle<Object>& top) { return parent->IsWithin(*top); };
    // Below an existing top, the flag up there is enough. With a null parent, or one outside these
    // trees, the object becomes a top itself.
    if (!parent || std::ranges::none_of(m_tops, holdsParent)) {
        object.m_underConstruction = true;
        m_tops.emplace_back(&object);
    }
    object.Attach(parent);
    return object;
}

Object& ObjectBuilder::AddCopy(const Object& original, Object* parent)
{
    // Listed first, because the copy may be going below the original.
    std::vector<const Object*> sources;
    ListTree(original, sources);

    CopyMap copies;
    // ListTree puts parents before children, so a parent's copy is already in the map. If A with
    // child B is copied below P, A's copy goes under P and B's under copies.at(A).
    for (const Object* source : sources) {
        Object* below = source == &original ? parent : static_cast<Object*>(copies.at(source->m_parent));
        Object& copy = Add(source->m_name, below, MakeLike<Transform>(*source->m_transform));
        copy.m_tag = source->m_tag;
        copy.m_layer = source->m_layer;
        copy.m_activeSelf = source->m_activeSelf;
        copies[source] = &copy;
        copies[source->m_transform] = copy.m_transform;
        // The first component is the transform, which Add has already put in place.
        for (const Component* component : source->Components().subspan(1))
            copies[component] = &copy.AddComponent(MakeLike<Component>(*component));
    }

    // A second pass, because a field may refer to something later in the list. TypeOf finds every
    // type here, as MakeLike has thrown for an unregistered one.
    for (const Object* source : sources)
        for (const Component* component : source->Components())
            for (const auto& field : TypeRegistry::Get().TypeOf(*component)->fields)
                field->Copy(*component, *copies.at(component), copies);
    return static_cast<Object&>(*copies.at(&original));
}

void ObjectBuilder::Finish()
{
    std::vector<Handle<Component>> affected;
    // Emptied first, so that the destructor leaves finished trees alone.
    for (const Handle<Object>& top : std::exchange(m_tops, {})) {
        top->m_underConstruction = false;
        top->PropagateActive(affected);
    }
    Object::RefreshAll(affected);
}

} // namespace engine
