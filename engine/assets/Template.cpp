/*
 * Makes live objects from a template's data in two passes. Build first creates all objects and
 * components in order, recursing into a nested Instantiation where an object starts from another
 * template; only then does it set fields, so a field can refer to an object further down the list.
 * Each Instantiation has ids of its own, while a single ObjectBuilder serves the whole nest and is
 * finished once, by Instantiate.
 */
#include "engine/assets/Template.h"

#include "engine/base/Log.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {
namespace {

constexpr int MaxNesting = 8;

const TypeInfo& TypeNamed(const std::string& name)
{
    if (const TypeInfo* type = TypeRegistry::Get().Find(name))
        return *type;
    throw DataError("unknown component " + name);
}

} // namespace

// One use of a template, and the scope of its ids.
class Template::Instantiation final : public FieldLinks {
public:
    Instantiation(const Template& source, ObjectBuilder& builder, int nesting)
        : m_source(source), m_builder(builder), m_nesting(nesting)
    {}

    Object& Build(Object* parent, int layer)
    {
        // Instantiate starts at 0, so levels 0 to 8 pass and level 9 throws. Without this, a
        // template that starts from itself would recurse without end.
        if (m_nesting > MaxNesting)
            throw DataError(m_source.Name() + " is made from itself");
        for (const ObjectData& data : m_source.m_data.objects) {
            // m_objects runs parallel to the data's list, so an index finds its object as long as
            // parents come first; at() throws otherwise. Roots go under the parent that was passed
            // in.
            Object* above = data.parent < 0 ? nullptr : m_objects.at(static_cast<std::size_t>(data.parent));
            m_objects.push_back(&BuildObject(data, above ? above : parent, above ? above->Layer() : layer));
        }
        // A nested template has set its own fields by now, inside its Build, so values given here
        // override those of the template an object starts from.
        for (const auto& [component, data] : m_components)
            SetFields(*component, *data);
        return *m_objects.at(0);
    }

    Object& ResolveObject(std::string_view reference) override
    {
        // "@door/Handle" looks up the id "door" and then finds "Handle" from that object; "@door"
        // alone is the object itself.
        const std::size_t slash = reference.find('/');
        const auto named =
            reference.starts_with('@') ? m_ids.find(reference.substr(0, slash).substr(1)) : m_ids.end();
        Handle<Object> found = named == m_ids.end() ? nullptr : named->second;
        if (found && slash != reference.npos)
            found = found->Find(reference.substr(slash + 1));
        if (!found)
            ThrowBadField(reference, "an object of this template");
        return *found;
    }

    using AssetResolver::Resolve;

    std::shared_ptr<Asset> Resolve(std::string_view reference, std::type_index type) override
    {
        // A missing asset costs a warning and gives null, unlike a missing object, which throws.
        std::shared_ptr<Asset> asset =
            m_source.m_resolver ? m_source.m_resolver->Resolve(reference, type) : nullptr;
        if (!asset)
            Log::Warning("{} refers to the missing asset {}", m_source.Name(), reference);
        return asset;
    }

private:
    Object& BuildObject(const ObjectData& data, Object* parent, int layer)
    {
        if (!data.layer.empty())
            layer = Layers::Index(data.layer);
        // This pointer keeps the nested template alive while its Instantiation, which has only a
        // reference to it, is at work. If the template cannot be found, a plain object is made
        // instead.
        const auto base = data.from.empty() ? nullptr : Resolve<Template>(data.from);
        Object& object = base ? Instantiation(*base, m_builder, m_nesting + 1).Build(parent, layer)
                              : m_builder.Add(data.name, parent, MakeTransform(data));
        // A nested root has already settled its layer, perhaps with one of its own, so only a
        // layer named here may replace it.
        if (!base || !data.layer.empty())
            object.SetLayer(layer);
        if (!data.name.empty())
            object.SetName(data.name);
        if (!data.tag.empty())
            object.SetTag(data.tag);
        // The keys are views into the template's data, which has to stay in place throughout. When
        // an id repeats, the last object has it.
        if (!data.id.empty())
            m_ids[data.id] = &object;
        object.SetActive(data.active);

        // A listed component that the object starts with is that one; any other is new.
        const std::size_t given = object.Components().size();
        // Searching just the components the object started with lets a list add two of the same
        // type: the second entry does not find the one that the first has added.
        for (const ComponentData& component : data.components)
            m_components.emplace_back(&FindOrAdd(object, given, TypeNamed(component.type)), &component);
        return object;
    }

    static std::unique_ptr<Transform> MakeTransform(const ObjectData& data)
    {
        const TypeRegistry& types = TypeRegistry::Get();
        // The kind of transform is settled when the object is made, so only the first listed
        // component is considered for it.
        const TypeInfo* first = data.components.empty() ? nullptr : &TypeNamed(data.components.front().type);
        return first && first->IsA(*types.Find(typeid(Transform))) ? first->Create<Transform>()
                                                                   : std::make_unique<Transform>();
    }

    static Component& FindOrAdd(Object& object, std::size_t given, const TypeInfo& type)
    {
        // IsA lets an entry that names a base type match a component of a derived one.
        for (Component* component : object.Components().first(given))
            if (TypeRegistry::Get().TypeOf(*component)->IsA(type))
                return *component;
        std::unique_ptr<Component> made = type.Create<Component>();
        // A transform gets here when the object's own is not of the listed kind, and it cannot be
        // added as a second one.
        if (!made || dynamic_cast<Transform*>(made.get()))
            throw DataError(fmt::format("{} cannot be added to {}", type.name, object.Path()));
        return object.AddComponent(std::move(made));
    }

    void SetFields(Component& component, const ComponentData& data)
    {
        const TypeInfo& type = *TypeRegistry::Get().TypeOf(component);
        for (const auto& [name, value] : data.fields) {
            // The error is thrown again with the object's path, the component type and the field
            // in front, since the codec's message alone would not tell where the value is.
            try {
                const FieldInfo* field = type.FindField(name);
                if (!field)
                    throw DataError("no such field");
                field->Parse(component, value, *this);
            } catch (const DataError& error) {
                throw DataError(
                    fmt::format("{}: {}.{}: {}", component.Owner().Path(), type.name, name, error.what()));
            }
        }
    }

    const Template& m_source;
    ObjectBuilder& m_builder;
    int m_nesting;
    std::vector<Object*> m_objects;
    std::map<std::string_view, Object*> m_ids;
    std::vector<std::pair<Component*, const ComponentData*>> m_components;
};

Template::Template(TemplateData data, std::shared_ptr<AssetResolver> resolver)
    : m_data(std::move(data)), m_resolver(std::move(resolver))
{}

Object& Template::Instantiate(Object* parent) const
{
    ObjectBuilder builder;
    // An exception from Build skips Finish, so the builder is finished only when every object
    // exists and all fields are set.
    Object& root = Instantiation(*this, builder, 0).Build(parent, 0);
    builder.Finish();
    return root;
}

} // namespace engine
