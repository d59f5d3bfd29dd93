/*
 * Builds small bundles in memory and checks how they are parsed, opened, unloaded and turned into
 * objects. BundleOf packs a list of objects into one template asset; the tests feed its serialized
 * bytes back to the parser, or open the bundle through the asset library and load the template or
 * scene by name. Library and scene are global, so a test sees in them what its own earlier steps
 * left there.
 */
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/Template.h"
#include "engine/base/Bytes.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineTest.h"

namespace tests {
namespace {

using BundleTest = EngineTest;

// The single asset takes the bundle's own name, so the room below refers to the chair as
// "chair:chair", bundle first and asset second.
BundleFile BundleOf(const std::string& name, std::vector<ObjectData> objects,
                    std::vector<std::string> dependencies = {})
{
    return {name,
            std::move(dependencies),
            {{name, TemplateData::Format, TemplateData{std::move(objects)}.Serialize()}}};
}

TEST_F(BundleTest, ADamagedFileIsRefusedWhole)
{
    // A parent is an index into the same list, so 0 hangs the child under "root".
    const std::string good = BundleOf("a", {{.name = "root"}, {.name = "child", .parent = 0}}).Serialize();
    EXPECT_NO_THROW(BundleFile::Parse(good));
    // Tries each proper prefix, from the empty string to one byte short of the whole.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_THROW(BundleFile::Parse(good.substr(0, length)), DataError) << length;
    EXPECT_THROW(BundleFile::Parse(good + 'x'), DataError);
    EXPECT_THROW(BundleFile::Parse(std::string(good).replace(8, 1, "\2")), DataError) << "a later version";
    // Each object names the other as its parent, so neither hangs from a root.
    EXPECT_THROW(BundleFile::Parse(BundleOf("a", {{.parent = 1}, {.parent = 0}}).Serialize()), DataError);
    EXPECT_THROW(BundleManifest({{"a", {"b"}}, {"b", {"a"}}}), DataError);
}

TEST_F(BundleTest, ATemplateOutlivesItsBundleAndThoseItRefersInto)
{
    auto chairs =
        AssetLibrary::Get().Open(BundleOf("chair", {{.name = "Chair"}, {.name = "leg", .parent = 0}}));
    // No name is given here; the lookup of "Chair/leg" below relies on the name coming from the
    // chair's template.
    const ObjectData placed{
        .from = "chair:chair", .parent = 0, .components = {{"Transform", {{"position", "1 0 2"}}}}};
    auto rooms = AssetLibrary::Get().Open(BundleOf("room", {{.name = "Room"}, placed}, {"chair"}));
    const std::shared_ptr<Template> room = rooms->Load<Template>("room");
    // The exchange empties the local pointer as the bundle is unloaded, so that from here on the
    // test holds nothing but the room template.
    std::exchange(chairs, nullptr)->Unload();
    std::exchange(rooms, nullptr)->Unload();

    EXPECT_EQ(room->Instantiate().Find("Chair/leg")->GetTransform().Position(), Vec3(1, 0, 2));
}

TEST_F(BundleTest, AFaultyTemplateSaysWhatIsWrongAndLeavesNothingBehind)
{
    const std::pair<ObjectData, const char*> cases[] = {
        {{.components = {{"Nonsense"}}}, "unknown component Nonsense"},
        {{.name = "a", .components = {{"Transform", {{"colour", "1"}}}}},
         "a: Transform.colour: no such field"},
        {{.name = "a", .components = {{"Transform", {{"scale", "1 2"}}}}}, "\"1 2\" is not 3 numbers"},
        {{.from = "bad"}, "bad is made from itself"},
    };
    // Taken by copy, because the cases are const and the parent still has to be set.
    for (auto [object, message] : cases) {
        object.parent = 0;
        const auto bundle = AssetLibrary::Get().Open(BundleOf("bad", {{.name = "root"}, object}));
        EXPECT_THAT([&] { bundle->Load<Template>("bad")->Instantiate(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(message)));
        // The root is sound in each case, so an object found here would be a half-built instance.
        EXPECT_TRUE(Scene::Get().Roots().empty());
    }
}

TEST_F(BundleTest, AnAbandonedSceneLoadDoesNotHappen)
{
    const auto bundle = AssetLibrary::Get().Open(BundleOf("park", {{.name = "Tree"}}));
    const Handle<Object> old = &Object::Create("old");
    // The returned request is dropped at once, and that alone abandons the load.
    AssetLibrary::Get().LoadSceneAsync(bundle, "park", SceneMode::Replace);
    RunFrames();
    EXPECT_TRUE(old);

    // Holding the request keeps the load alive, but it still takes frames to finish.
    const auto request = AssetLibrary::Get().LoadSceneAsync(bundle, "park", SceneMode::Replace);
    EXPECT_FALSE(request->IsDone());
    RunFrames();
    EXPECT_FALSE(old);
    EXPECT_TRUE(Scene::Find("Tree"));
}

} // namespace
} // namespace tests
