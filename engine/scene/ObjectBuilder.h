#pragma once

#include "engine/scene/Object.h"

namespace engine {

// Builds trees of objects whose hooks wait until the whole is there, so that every OnCreated finds its
// children and its fields. A builder that is dropped unfinished destroys what it made.
class ObjectBuilder {
public:
    ObjectBuilder() = default;
    ObjectBuilder(const ObjectBuilder&) = delete;
    ~ObjectBuilder();

    // The parent is an existing object, one made here, or null.
    Object& Add(std::string name, Object* parent, std::unique_ptr<Transform> transform);
    // As Object::Instantiate describes.
    Object& AddCopy(const Object& original, Object* parent);
    void Finish();

private:
    std::vector<Handle<Object>> m_tops;
};

} // namespace engine
