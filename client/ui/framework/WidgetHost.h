#pragma once

#include "client/ui/framework/Manifest.h"
#include "client/ui/framework/WidgetHelpers.h"

#include <string>
#include <vector>

namespace client {

// What panels and list cells have in common: a widget map, and the helpers that fill widgets.
class WidgetHost : public Component, public WidgetHelpers {
public:
    static void Describe(TypeBuilder<WidgetHost>& type);

    // Binds the manifest anew, and names the fields that found no widget. For checking content.
    std::vector<std::string> UnboundWidgets();

    template <class T>
    Handle<T> GetTargetComponent(std::string_view targetPath) const
    {
        return GetComponentInChildren<T>(*this, targetPath);
    }

    Handle<Object> GetTargetObject(std::string_view targetPath) const { return Owner().Find(targetPath); }

protected:
    // Binds the manifest's fields to widgets below this object. Throws DataError for a damaged widget map.
    void ReadManifest();

private:
    virtual Manifest* GetManifest() { return nullptr; }

    std::string m_paneldata;
};

// Gives a panel or cell its manifest, which is bound before its Init runs.
template <class Host, std::derived_from<Manifest> ManifestType>
class WithManifest : public Host {
public:
    const ManifestType& Widgets() const { return m_manifest; }

protected:
    ManifestType m_manifest;

private:
    Manifest* GetManifest() final { return &m_manifest; }
};

} // namespace client
