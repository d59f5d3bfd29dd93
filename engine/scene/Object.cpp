/*
 * Keeps the tree of objects and brings their components in line when it changes. Activity flows
 * down from the parents: RefreshActive first settles the flags below an object, then refreshes the
 * components affected. Removal has two stages: Destroy and RemoveComponent unlink, deactivate and
 * queue in the scene, while DestroyNow and RemoveComponentNow also run the final hooks and expire
 * the handles. The scene owns the components and holds the list of root objects.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

#include <algorithm>

namespace engine {

Object::~Object() = default;

Object& Object::Create(std::string name, Object* parent, std::unique_ptr<Transform> transform)
{
    ObjectBuilder builder;
    Object& object = builder.Add(std::move(name), parent, std::move(transform));
    builder.Finish();
    return object;
}

Object& Object::Instantiate(Object* parent) const
{
    ObjectBuilder builder;
    Object& copy = builder.AddCopy(*this, parent);
    builder.Finish();
    return copy;
}

void Object::Destroy()
{
    if (std::exchange(m_destroyed, true))
        return;
    // m_parent stays set, so the hooks that RefreshActive runs can still use Path and reach the
    // parent.
    std::erase(Siblings(), this);
    NotifyParent();
    Scene::Get().m_doomedObjects.emplace_back(this);
    RefreshActive();
}

void Object::DestroyNow()
{
    Destroy();
    // An earlier call, or a hook that Destroy has just run, may have finished this object already.
    if (m_finished)
        return;

    std::vector<Object*> tree;
    CollectTree(tree);
    // Marked before the final hooks run, so a nested DestroyNow in this tree returns early and
    // Attach dooms newcomers.
    for (Object* object : tree)
        object->m_destroyed = object->m_finished = true;
    // Hooks may add or remove components, so the loop walks a copy of the list.
    for (const Object* object : tree)
        for (Component* component : std::vector(object->m_components))
            component->Finish();
    // Handles expire only after the whole tree has had its OnDestroyed, so those hooks can still
    // reach one another's objects.
    for (Object* object : tree) {
        for (Component* component : object->m_components)
            component->Expire();
        object->Expire();
    }
    Scene::Get().m_hasGarbage = true;
}

void Object::DestroyChildren()
{
    // Destroy takes the child out of m_children, hence the copy.
    for (Object* child : std::vector(m_children))
        child->Destroy();
}

void Object::SetLayerRecursively(int layer)
{
    m_layer = layer;
    for (Object* child : m_children)
        child->SetLayerRecursively(layer);
}

void Object::SetActive(bool active)
{
    // This is only the object's own flag; PropagateActive combines it with the parent's state.
    if (std::exchange(m_activeSelf, active) == active)
        return;
    NotifyParent();
    RefreshActive();
}

Object& Object::Root()
{
    return m_parent ? m_parent->Root() : *this;
}

void Object::SetParent(Object* parent, Keep keep)
{
    // A destroyed object has left its sibling list, and attaching it would bring it back.
    if (parent == m_parent || m_destroyed)
        return;
    if (parent && parent->IsWithin(*this))
        throw std::logic_error(Path() + " cannot be put below itself");

    // Read while the old parent still applies, so that SetWorldPose can restore the same pose
    // under the new one.
    const Vec3 position = m_transform->Position();
    const Quat rotation = m_transform->Rotation();
    const Vec3 scale = m_transform->Scale();
    // Siblings and NotifyParent go by m_parent, so the old parent is dealt with before Attach
    // replaces it.
    std::erase(Siblings(), this);
    NotifyParent();
    Attach(parent);
    if (keep == Keep::World)
        m_transform->SetWorldPose(position, rotation, scale);
    RefreshActive();
}

void Object::Attach(Object* parent)
{
    m_parent = parent;
    Siblings().push_back(this);
    m_transform->Invalidate();
    m_transform->OnParentChanged();
    NotifyParent();
    // A finished parent has had its tree collected already, so a child arriving now would be
    // missed and must be doomed by itself. A parent that is destroyed but not finished still takes
    // the child along in DestroyNow.
    if (parent && parent->m_finished)
        Destroy();
}

bool Object::IsWithin(const Object& ancestor) const
{
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int Object::SiblingIndex() const
{
    return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Object::SetSiblingIndex(int index)
{
    std::vector<Object*>& siblings = Siblings();
    // The index counts places among the other siblings: moving A in A B C to 2 leaves B C, then
    // gives B C A. A destroyed object is not in the list and stays out.
    if (std::erase(siblings, this) > 0)
        siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    NotifyParent();
}

Handle<Object> Object::Find(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (Object* child : m_children) {
        if (child->m_name != path.substr(0, slash))
            continue;
        // If the rest of the path fails below this child, the search goes on with the next one of
        // the same name.
        if (Handle<Object> found = slash == path.npos ? child : child->Find(path.substr(slash + 1)))
            return found;
    }
    return {};
}

std::string Object::Path() const
{
    return m_parent ? m_parent->Path() + '/' + m_name : m_name;
}

Component& Object::AddComponent(std::unique_ptr<Component> component)
{
    Scene& scene = Scene::Get();
    Component& added = *scene.m_components.emplace_back(std::move(component));
    added.m_owner = this;
    m_components.push_back(&added);
    // Listed before Refresh, so a component that its OnCreated adds comes after it.
    if (&added != m_transform)
        scene.m_joining.push_back(&added);
    added.Refresh();
    return added;
}

void Object::RemoveComponent(Component& component)
{
    if (component.m_owner != this || &component == m_transform)
        throw std::logic_error("that component cannot be removed from " + Path());
    if (std::exchange(component.m_removed, true))
        return;
    std::erase(m_components, &component);
    Scene::Get().m_doomedComponents.emplace_back(&component);
    // With m_removed set, this stops the routines and calls OnDisabled if it was running;
    // OnDestroyed waits for Finish.
    component.Refresh();
}

void Object::RemoveComponentNow(Component& component)
{
    RemoveComponent(component);
    component.Finish();
    component.Expire();
    Scene::Get().m_hasGarbage = true;
}

Handle<Component> Object::GetComponent(std::string_view typeName) const
{
    const TypeRegistry& types = TypeRegistry::Get();
    // The name of a base type finds derived components too, and the first match in the object's
    // list wins.
    if (const TypeInfo* wanted = types.Find(typeName))
        for (Component* component : m_components)
            if (const TypeInfo* type = types.TypeOf(*component); type && type->IsA(*wanted))
                return component;
    return {};
}

std::vector<Object*>& Object::Siblings() const
{
    return m_parent ? m_parent->m_children : Scene::Get().m_roots;
}

void Object::NotifyParent() const
{
    if (m_parent)
        m_parent->m_transform->OnChildrenChanged();
}

// All flags are settled before the first hook runs, since a hook may rearrange the tree.
void Object::RefreshActive()
{
    std::vector<Handle<Component>> affected;
    PropagateActive(affected);
    RefreshAll(affected);
}

void Object::RefreshAll(const std::vector<Handle<Component>>& components)
{
    // A hook may expire components further on, which are then skipped. Refresh compares with the
    // state at that moment, so later changes by hooks are respected.
    for (const Handle<Component>& component : components)
        if (component)
            component->Refresh();
}

void Object::PropagateActive(std::vector<Handle<Component>>& affected)
{
    const bool active =
        m_activeSelf && !m_destroyed && !m_underConstruction && (!m_parent || m_parent->m_activeInHierarchy);
    // The flag is stored before the children read it. If it has not changed, nothing below can
    // have changed through it: switching on a child of an inactive parent affects no component.
    if (std::exchange(m_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), m_components.begin(), m_components.end());
    for (Object* child : m_children)
        child->PropagateActive(affected);
}

void Object::CollectTree(std::vector<Object*>& tree)
{
    // Parents come before their children, so their final hooks run first as well.
    tree.push_back(this);
    for (Object* child : m_children)
        child->CollectTree(tree);
}

} // namespace engine
