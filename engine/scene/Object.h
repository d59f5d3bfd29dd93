#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/Transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Which pose an object keeps when it changes parent.
enum class Keep { Local, World };

enum class Inactive { Skip, Include };

// A named node of the scene that carries components. The scene owns it: hold a Handle across calls that
// could destroy it. References and pointers stay valid memory until the end of the frame.
class Object final : public Tracked {
public:
    Object(const Object&) = delete;
    ~Object() override;

    template <std::derived_from<Transform> TransformType = Transform>
    static Object& Create(std::string name, Object* parent = nullptr)
    {
        return Create(std::move(name), parent, std::make_unique<TransformType>());
    }

    static Object& Create(std::string name, Object* parent, std::unique_ptr<Transform> transform);

    // A deep copy with the same name and local pose. Registered fields are copied; references into the
    // tree lead into the copy, others stay. Throws for a component whose type is not registered.
    Object& Instantiate(Object* parent = nullptr) const;

    // Deactivates the object and takes it from its parent's children at once. Its destruction hooks run,
    // and its handles die, at the end of the frame.
    void Destroy();
    void DestroyNow();
    bool IsDestroyed() const { return m_destroyed; }
    // Spares this root when a scene is replaced.
    void KeepAcrossScenes() { m_kept = true; }

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }
    void SetLayerRecursively(int layer);

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Transform& GetTransform() const { return *m_transform; }

    Object* Parent() const { return m_parent; }
    Object& Root();
    // Throws when the parent lies below this object.
    void SetParent(Object* parent, Keep keep = Keep::Local);
    // True for the ancestor itself too.
    bool IsWithin(const Object& ancestor) const;
    // Do not add, move or destroy children while walking this.
    std::span<Object* const> Children() const { return m_children; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // Throws when out of range.
    Object& Child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    void DestroyChildren();
    int SiblingIndex() const;
    // Clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
    // The descendant at a slash-separated path of names, active or not.
    Handle<Object> Find(std::string_view path) const;
    // The names from the root down, for messages.
    std::string Path() const;

    template <std::derived_from<Component> T, class... Args>
    T& AddComponent(Args&&... args)
    {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    Component& AddComponent(std::unique_ptr<Component> component);
    // As Destroy and DestroyNow, for one component other than the transform.
    void RemoveComponent(Component& component);
    void RemoveComponentNow(Component& component);
    // The transform comes first.
    std::span<Component* const> Components() const { return m_components; }

    // The first component that is a T, which may be an interface.
    template <class T>
    T* FindComponent() const
    {
        for (Component* component : m_components)
            if (auto* found = dynamic_cast<T*>(component))
                return found;
        return nullptr;
    }

    template <class T>
    Handle<T> GetComponent() const
    {
        return FindComponent<T>();
    }

    // By the registered name of its type or of a base.
    Handle<Component> GetComponent(std::string_view typeName) const;

    template <class T>
    T& GetOrAddComponent()
    {
        T* found = FindComponent<T>();
        return found ? *found : AddComponent<T>();
    }

    // Depth first, starting with this object, which is searched even when inactive.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        Handle<T> found = GetComponent<T>();
        for (const Object* child : m_children)
            if (!found && (inactive == Inactive::Include || child->m_activeSelf))
                found = child->GetComponentInChildren<T>(inactive);
        return found;
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        std::vector<Handle<T>> found;
        Collect(found, inactive);
        return found;
    }

    // Upwards, starting with this object.
    template <class T>
    Handle<T> GetComponentInParents() const
    {
        T* found = FindComponent<T>();
        return found || !m_parent ? Handle<T>(found) : m_parent->GetComponentInParents<T>();
    }

private:
    friend class Scene;
    friend class ObjectBuilder;

    Object() = default;

    template <class T>
    void Collect(std::vector<Handle<T>>& found, Inactive inactive) const
    {
        for (Component* component : m_components)
            if (auto* match = dynamic_cast<T*>(component))
                found.emplace_back(match);
        for (const Object* child : m_children)
            if (inactive == Inactive::Include || child->m_activeSelf)
                child->Collect(found, inactive);
    }

    std::vector<Object*>& Siblings() const;
    void Attach(Object* parent);
    void NotifyParent() const;
    void RefreshActive();
    static void RefreshAll(const std::vector<Handle<Component>>& components);
    void PropagateActive(std::vector<Handle<Component>>& affected);
    void CollectTree(std::vector<Object*>& tree);

    std::string m_name;
    std::string m_tag;
    int m_layer = 0;
    Object* m_parent = nullptr;
    Transform* m_transform = nullptr;
    std::vector<Object*> m_children;
    std::vector<Component*> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_underConstruction = false;
    bool m_kept = false;
    bool m_destroyed = false;
    bool m_finished = false;
    bool m_garbage = false;
};

template <class T>
Handle<T> Component::GetComponent() const
{
    return m_owner->GetComponent<T>();
}

} // namespace engine
