/*
 * Adds the guide and its two panels to the type registry by name, listing UIBase with both panels.
 */
#include "client/ui/guide/GuideTypes.h"

#include "client/ui/guide/Guide.h"
#include "client/ui/guide/NewGuidePanel.h"
#include "client/ui/guide/VideoGuidePanel.h"

namespace client {

void RegisterGuideTypes(TypeRegistry& types)
{
    types.Add<Guide>("Guide");
    types.Add<NewGuidePanel, UIBase>("NewGuidePanel");
    types.Add<VideoGuidePanel, UIBase>("VideoGuidePanel");
}

} // namespace client
