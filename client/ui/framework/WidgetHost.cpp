/*
 * Binds the host's manifest from its serialized widget map, and does nothing for a host without a
 * manifest or with an empty map.
 */
#include "client/ui/framework/WidgetHost.h"

#include "client/ui/framework/PanelManager.h"

namespace client {

void WidgetHost::Describe(TypeBuilder<WidgetHost>& type)
{
    type.Field("paneldata", &WidgetHost::m_paneldata);
}

void WidgetHost::ReadManifest()
{
    if (Manifest* manifest = GetManifest(); manifest && !m_paneldata.empty())
        PanelManager::ReadManifest(*manifest, m_paneldata, Owner());
}

std::vector<std::string> WidgetHost::UnboundWidgets()
{
    // Binding comes first, since Unbound reports on the fields as they are then.
    ReadManifest();
    const Manifest* manifest = GetManifest();
    return manifest ? manifest->Unbound() : std::vector<std::string>();
}

} // namespace client
