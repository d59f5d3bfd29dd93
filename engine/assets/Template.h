#pragma once

#include "engine/assets/TemplateData.h"
#include "engine/base/Asset.h"
#include "engine/scene/Object.h"

namespace engine {

// An asset from which objects are made: a panel, a model, an effect, or with several roots a scene.
class Template final : public Asset {
public:
    // The resolver, which may be null, finds the assets that fields refer to.
    Template(TemplateData data, std::shared_ptr<AssetResolver> resolver);

    // Makes the objects and gives the first root. Throws DataError, and leaves nothing behind, when the
    // data names a type, field or object that is not there.
    Object& Instantiate(Object* parent = nullptr) const;

    const TemplateData& Data() const { return m_data; }

private:
    class Instantiation;

    TemplateData m_data;
    std::shared_ptr<AssetResolver> m_resolver;
};

} // namespace engine
