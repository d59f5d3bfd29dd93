#include "client/ui/framework/DimLayer.h"

#include "client/ui/framework/PanelManager.h"
#include "engine/ui/Canvas.h"
#include "tests/support/ClientTest.h"

namespace tests {
namespace {

// The order that a dialog below that object is drawn at.
int DialogOrder(const Object& object)
{
    for (const Handle<DimLayer>& dim : object.GetComponentsInChildren<DimLayer>())
        return dim->Owner().GetComponent<Canvas>()->SortingOrder();
    throw std::runtime_error(object.Path() + " shows no dialog");
}

int Order(std::string_view panel)
{
    return PanelManager::GetPanel(panel)->SortingOrder();
}

class DimLayerTest : public ClientTest {};

} // namespace

// A dialog stays above the panels that were open when it came, as they close, hide and show again, and under
// the panels that open after it.
TEST_F(DimLayerTest, StandsAboveThePanelsBeforeItAndUnderThoseAfter)
{
    PanelManager::OpenPanel("BenchPanel");
    PanelManager::OpenPanel("GalleryHud");
    const Object& gallery = PanelManager::OpenPanel("GalleryDialog")->Owner();
    RunFrames();
    EXPECT_GT(DialogOrder(gallery), Order("GalleryHud"));
    PanelManager::ClosePanel("BenchPanel");
    PanelManager::OpenPanel("GalleryControls");
    EXPECT_GT(DialogOrder(gallery), Order("GalleryDialog"));
    EXPECT_LT(DialogOrder(gallery), Order("GalleryControls"));

    // A second dialog of the panel comes while a panel above the first is hidden, and stays above it as it
    // shows.
    PanelManager::HidePanel("GalleryControls");
    gallery.Find("question")->SetActive(true);
    RunFrames();
    PanelManager::ShowPanel("GalleryControls");
    EXPECT_GT(DialogOrder(*gallery.Find("question")), Order("GalleryControls"));
}

} // namespace tests
