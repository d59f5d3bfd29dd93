#pragma once

#include "client/core/Client.h"
#include "engine/assets/Bundle.h"
#include "engine/scene/Object.h"

#include <map>

namespace tests {

using namespace client;

// Puts the panels of the compiled content on the canvas as they were authored. Their own code does not run
// as long as no frame does, so they need no server and no player.
class PanelStage {
public:
    // A panel can be looked at before its classes are written.
    enum class MissingTypes { Refuse, Skip };

    PanelStage();

    std::vector<std::string> Names() const;
    // Throws when there is no such panel or it cannot be made.
    Object& Show(const std::string& name, MissingTypes missing = MissingTypes::Refuse) const;

    // Moves the cell templates of each list into it, and copies them until there are that many.
    static void FillLists(const Object& panel, int cells);

private:
    void AddPanelsOf(const std::shared_ptr<Bundle>& bundle);

    std::vector<std::shared_ptr<Bundle>> m_textures;
    std::map<std::string, std::shared_ptr<Bundle>> m_bundleOfPanel;
};

} // namespace tests
