#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ComponentData {
    struct Field {
        std::string name;
        // As FieldCodec.h describes.
        std::string value;
    };

    std::string type;
    std::vector<Field> fields;

    void Set(std::string_view field, std::string value);
};

struct ObjectData {
    std::string name;
    // What fields call this object, as "@id". May be empty.
    std::string id;
    std::string tag;
    // Empty for the parent's layer.
    std::string layer;
    // A template to start from. Its root becomes this object; the components listed here then add to its
    // own, or set fields of those it has.
    std::string from;
    // The index of an earlier object, or -1 for a root.
    int parent = -1;
    bool active = true;
    // A kind of transform, if there is one, comes first.
    std::vector<ComponentData> components;

    // Added when absent.
    ComponentData& GetComponent(std::string_view type);
};

// Trees of objects as a bundle stores them: parents before their children, siblings in order.
struct TemplateData {
    static constexpr const char* Format = "template";

    std::vector<ObjectData> objects;

    std::string Serialize() const;
    // Throws DataError.
    static TemplateData Parse(std::string_view bytes);
};

} // namespace engine
