#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

// The base of what bundles hold. Assets are shared, and whoever holds one may outlive its bundle.
class Asset {
public:
    virtual ~Asset() = default;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

// Finds the assets that another asset refers to: "bundle:name", or "name" within the same bundle.
class AssetResolver {
public:
    virtual ~AssetResolver() = default;

    // Null when there is no such asset of that type.
    virtual std::shared_ptr<Asset> Resolve(std::string_view reference, std::type_index type) = 0;

    template <class T>
    std::shared_ptr<T> Resolve(std::string_view reference)
    {
        return std::dynamic_pointer_cast<T>(Resolve(reference, typeid(T)));
    }
};

} // namespace engine
