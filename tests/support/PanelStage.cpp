/*
 * Finds the panel templates in the content's bundles and makes objects of them on request. The
 * constructor opens the texture bundles, then notes for each panel name the bundle it comes from.
 * Show loads the template from that bundle and instantiates it under the PanelManager's parent,
 * and FillLists can then be used on the result.
 */
#include "tests/support/PanelStage.h"

#include "client/assets/Utility.h"
#include "client/ui/framework/LoopViewPool.h"
#include "client/ui/framework/PanelManager.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollArea.h"

#include <algorithm>

namespace tests {
namespace {

namespace fs = std::filesystem;

std::vector<std::shared_ptr<Bundle>> OpenBundlesIn(std::string_view folder)
{
    std::vector<std::shared_ptr<Bundle>> bundles;
    // Only the folder's own files are visited, so opening "ui" does not take in "ui/texture".
    for (const fs::directory_entry& file : fs::directory_iterator(Utility::GetAssetBundleDiskPath(folder)))
        if (file.is_regular_file())
            bundles.push_back(AssetLibrary::Get().Open(file.path()));
    return bundles;
}

// A list needs its template to be some kind of cell.
void SkipMissingTypes(ObjectData& object)
{
    for (ComponentData& component : object.components) {
        if (TypeRegistry::Get().Find(component.type))
            continue;
        Log::Warning("there is no class {} yet", component.type);
        const bool isHost =
            std::ranges::count(component.fields, "paneldata", &ComponentData::Field::name) > 0;
        // An unknown component with a "paneldata" field becomes a plain cell, unless it sits on
        // the root, which has no parent. Any other gets an empty type, which marks it for removal
        // after the loop; erasing inside the loop would upset the iteration.
        component = {.type = isHost && object.parent >= 0 ? "LoopViewPoolCell" : "", .fields = {}};
    }
    std::erase_if(object.components, [](const ComponentData& each) { return each.type.empty(); });
}

} // namespace

PanelStage::PanelStage() : m_textures(OpenBundlesIn("ui/texture"))
{
    for (const std::shared_ptr<Bundle>& bundle : OpenBundlesIn("ui"))
        AddPanelsOf(bundle);
    AddPanelsOf(AssetLibrary::Get().Open(Device::Info().contentFolder / AssetLibrary::BuiltInName));
}

void PanelStage::AddPanelsOf(const std::shared_ptr<Bundle>& bundle)
{
    for (const BundleFile::Entry& entry : bundle->Entries()) {
        if (entry.format != TemplateData::Format)
            continue;
        const std::vector<ComponentData> root = TemplateData::Parse(entry.bytes).objects.front().components;
        // The first component of the root object tells panels from other templates. If a name
        // occurs again, the later bundle replaces the earlier, so the built-in one, added last,
        // wins.
        if (!root.empty() && root.front().type == "RectTransform")
            m_bundleOfPanel[entry.name] = bundle;
    }
}

std::vector<std::string> PanelStage::Names() const
{
    std::vector<std::string> names;
    for (const auto& [name, bundle] : m_bundleOfPanel)
        names.push_back(name);
    return names;
}

Object& PanelStage::Show(const std::string& name, MissingTypes missing) const
{
    const auto bundle = m_bundleOfPanel.find(name);
    if (bundle == m_bundleOfPanel.end())
        throw DataError("there is no panel " + name);
    // A copy of the data, so that dropping components does not change the loaded template.
    TemplateData data = bundle->second->Load<Template>(name)->Data();
    if (missing == MissingTypes::Skip)
        std::ranges::for_each(data.objects, SkipMissingTypes);
    Object& panel = Template(std::move(data), bundle->second).Instantiate(&PanelManager::Parent()->Owner());
    panel.SetActive(true);
    return panel;
}

void PanelStage::FillLists(const Object& panel, int cells)
{
    // Inactive pools are included, since the templates may lie in a hidden part of the panel.
    for (const Handle<LoopViewPool>& pool : panel.GetComponentsInChildren<LoopViewPool>(Inactive::Include)) {
        const Handle<ScrollArea> list = pool->Owner().Parent()->GetComponent<ScrollArea>();
        const int kinds = pool->Owner().ChildCount();
        if (!list || kinds == 0)
            continue;
        Object& content = list->Content()->Owner();
        // Moving a cell takes it out of the pool, so the next one is at 0 again; a counting index
        // would pass over every second cell.
        while (pool->Owner().ChildCount() > 0) {
            Object& cell = pool->Owner().Child(0);
            cell.SetParent(&content);
            cell.SetActive(true);
        }
        // Copies the kinds in turn: with 2 kinds and 5 cells, i runs from 2 to 4 and copies
        // children 0, 1 and 0. This counts on the templates being the content's first children.
        // With as many kinds as cells, or more, nothing is copied.
        for (int i = kinds; i < cells; ++i)
            content.Child(i % kinds).Instantiate(&content);
    }
}

} // namespace tests
