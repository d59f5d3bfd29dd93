/*
 * Gives pictures to images by name and checks what they show and how IconManager recycles the icon
 * objects behind them. A load takes some frames, so the tests run LoadFrames before they look at a
 * picture. Counts of references and icons are compared with those at the start of a test, or with
 * the limit of the pool.
 */
#include "client/ui/framework/SImage.h"

#include "client/assets/AssetLoadManager.h"
#include "client/assets/IconManager.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/SRawImage.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "tests/client/ui/framework/BenchTest.h"
#include "tests/support/Tables.h"

#include <algorithm>

namespace tests {
namespace {

constexpr int LoadFrames = 5;

class SImageTest : public BenchTest {
protected:
    SImageTest() { LoadTables(); }

    // The name of what the image then shows.
    std::string Show(std::string_view image, std::string_view name)
    {
        Get<SImage>(image).SetSpriteName(name);
        RunFrames(LoadFrames);
        return Get<Image>(image).IsEnabled() ? Get<Image>(image).GetSprite()->Name() : "hidden";
    }
};

TEST_F(SImageTest, ShowsTheLastPictureThatCouldBeLoaded)
{
    const int references = AssetLoadManager::ReferenceCount();
    EXPECT_EQ(Show("photo", "not listed"), "hidden");
    EXPECT_EQ(Show("photo", "diamond"), "diamond");
    // A name that cannot be loaded leaves the last picture in place, while an empty name takes it
    // away. The image called based then returns to its coin, where photo has nothing to show and
    // is hidden.
    EXPECT_EQ(Show("photo", "not listed"), "diamond");
    EXPECT_EQ(Show("photo", ""), "hidden");
    EXPECT_EQ(Show("based", "diamond"), "diamond");
    EXPECT_EQ(Show("based", ""), "coin");

    Get<SRawImage>("raw").SetSpriteName("coin");
    RunFrames(LoadFrames);
    EXPECT_TRUE(Get<RawImage>("raw").IsEnabled() && Get<RawImage>("raw").GetTexture());
    Get<SRawImage>("raw").Owner().Destroy();
    RunFrames();
    // All that was loaded is given back: photo and based were cleared by an empty name, and raw by
    // destroying its object.
    EXPECT_EQ(AssetLoadManager::ReferenceCount(), references);
}

// Panels name their pictures at every open, and a raw image may show a texture that has been redrawn.
TEST_F(SImageTest, AnImageAsksOnceForTheSameNameAndARawImageEachTime)
{
    const std::size_t active = IconManager::ActiveCount();
    const std::size_t pooled = IconManager::PoolCount();
    for (int i = 0; i < 2; ++i) {
        Get<SImage>("photo").SetSpriteName("coin");
        Get<SRawImage>("raw").SetSpriteName("coin");
    }
    RunFrames();
    // The image asks once and the raw image twice, which makes three icon objects. The raw image's
    // second replaces its first, so two are active and one goes to the pool.
    EXPECT_EQ(IconManager::ActiveCount(), active + 2);
    EXPECT_EQ(IconManager::PoolCount(), pooled + 1);
}

TEST_F(SImageTest, ShowsTheSexOfARoleKey)
{
    std::vector<std::string> names;
    for (const int rolekey : {1, 2, 99}) {
        SetSexSpriteName(Get<SImage>("photo"), rolekey);
        names.push_back(Get<SImage>("photo").SpriteName());
    }
    // Key 1 gives the man and 2 the woman, and so does 99, which stands for a key without a role.
    EXPECT_THAT(names, testing::ElementsAre("COM_sex_man", "COM_sex_woman", "COM_sex_woman"));
}

TEST_F(SImageTest, KeepsANameGivenWhileInactiveAndCoversTheScreenOnRequest)
{
    // The name is set while the object above the photo is inactive. The frames that Show runs for
    // the cover also give the photo time to load.
    UIBase::SetPhoto({m_bench, "unseen/photo"}, "coin");
    UIBase::SetActive({m_bench, "unseen"}, true);
    Show("cover", "coin");
    EXPECT_TRUE(m_bench->GetTargetComponent<Image>("unseen/photo")->IsRunning());
    EXPECT_FLOAT_EQ(Get<Transform>("cover").LocalScale().x, 16.0f / 9);
}

TEST_F(SImageTest, IconObjectsAreRecycledByNameAndEndWithTheScene)
{
    std::vector<std::shared_ptr<SpriteObject>> icons(31);
    std::ranges::generate(icons, [] { return IconManager::GetSprite<SpriteObject>("coin"); });
    std::ranges::for_each(icons, &IconObject::Destroy);
    RunFrames();
    EXPECT_EQ(IconManager::PoolCount(), 30u);
    // The pool holds 30, so the last of the 31 pushed out icons[0], and the oldest one left is
    // handed out first.
    EXPECT_EQ(IconManager::GetSprite<SpriteObject>("coin"), icons[1]);

    const auto texture = IconManager::GetSprite<TextureObject>("coin");
    // Both requests for coin take an object out of the pool, from 30 to 28, though the second asks
    // for another class.
    EXPECT_EQ(IconManager::PoolCount(), 28u);
    texture->LoadAsset();
    m_log.AllowErrors("loadingpanel");
    GameEventManager::RaiseEvent(GameEventTypes::ExitScene);
    RunFrames(LoadFrames);
    // The test still holds the texture object, but leaving the scene has unloaded it all the same.
    EXPECT_FALSE(texture->IsLoaded());
    // What is left is the logo of the loading screen that the exit opens.
    EXPECT_EQ(IconManager::PoolCount() + IconManager::ActiveCount(),
              PanelManager::IsOpen("LoadingPanel") ? 1u : 0u);
}

} // namespace
} // namespace tests
