/*
 * Feeds glTF files built in memory, and a few exported by Blender, through packing, parsing and
 * placing, and checks the resulting objects, pixels and animation tracks. Most tests start from
 * Document, whose offsets and counts describe the bytes that Buffer writes, so the two have to
 * change together. BinaryFile joins them into one file, while Generated builds text documents
 * around a single triangle and packs them. The tests of bad input alter a valid file in one
 * respect and expect a DataError that names the reason.
 */
#include "engine/render/Model.h"

#include "engine/anim/Pose.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Texture.h"
#include "engine/render/gltf/GltfPacking.h"
#include "tests/support/Allocations.h"
#include "tests/support/RenderTest.h"
#include "tests/support/Timing.h"

#include <fmt/ranges.h>

namespace tests {
namespace {

// A sign: a square of side 2 that faces +z, with a picture whose upper left quarter is red, and a copy of it
// that a bone carries.
constexpr std::string_view Document = R"({
"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
"nodes": [
  {"name": "Sign", "children": [1, 2, 3], "extras": {"layer": "NPC", "components": {"BlobShadow": {"radius": [2, 3]}}}},
  {"name": "board", "mesh": 0, "translation": [3, 0, 0], "extras": {"tag": "Board"}},
  {"name": "bone", "matrix": [0,1,0,0, -1,0,0,0, 0,0,1,0, -3,0,0,1]},
  {"name": "flag", "mesh": 0, "skin": 0}],
"skins": [{"joints": [2]}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "mode": 5, "material": 0}]}],
"materials": [{"name": "paint", "extensions": {"KHR_materials_unlit": {}},
  "pbrMetallicRoughness": {"baseColorFactor": [1, 1, 0.214, 1], "baseColorTexture": {"index": 0}}}],
"textures": [{"source": 0, "sampler": 0}], "samplers": [{"magFilter": 9728}],
"images": [{"bufferView": 2, "mimeType": "image/png"}],
"animations": [{"name": "wave", "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}],
  "samplers": [{"input": 2, "output": 3, "interpolation": "STEP"}]}],
"accessors": [
  {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 4},
  {"bufferView": 0, "byteOffset": 12, "componentType": 5123, "normalized": true, "type": "VEC2", "count": 4},
  {"bufferView": 1, "componentType": 5126, "type": "SCALAR", "count": 2},
  {"componentType": 5126, "type": "VEC3", "count": 2, "sparse": {"count": 1,
    "indices": {"bufferView": 1, "byteOffset": 8, "componentType": 5125}, "values": {"bufferView": 1, "byteOffset": 12}}}],
"bufferViews": [{"buffer": 0, "byteLength": 64, "byteStride": 16}, {"buffer": 0, "byteOffset": 64, "byteLength": 24},
  {"buffer": 0, "byteOffset": 88, "byteLength": 200}],
"buffers": [{"byteLength": 288}]})";

std::string Buffer()
{
    // The layout has to match the buffer views in Document. Bytes 0 to 63 are four corners of 16
    // bytes, a position of three floats and a texture coordinate of two 16 bit numbers. Bytes 64
    // to 87 hold two key times, one sparse index and one sparse value, and the picture starts at
    // 88.
    ByteWriter buffer;
    for (const Vec2& uv : {Vec2(0, 1), Vec2(1, 1), Vec2(0, 0), Vec2(1, 0)}) {
        // The texture's v runs downwards and y upwards, so (0, 1) becomes the lower left corner
        // (-1, -1). The corners go lower left, lower right, upper left, upper right, the order a
        // triangle strip needs to face +z.
        buffer.Write(std::array{uv.x * 2 - 1, 1 - uv.y * 2, 0.0f});
        buffer.Write(
            std::array{Saturate<std::uint16_t>(uv.x * 65535), Saturate<std::uint16_t>(uv.y * 65535)});
    }
    buffer.Write(std::array{0.0f, 0.5f});
    // The sparse accessor has no buffer view of its own and starts as two zero vectors. This index
    // replaces the second of them with (1, 2, 3).
    buffer.Write(std::uint32_t{1});
    buffer.Write(std::array{1.0f, 2.0f, 3.0f});
    Bitmap picture({2, 2}, Pixel::From(Color::Blue));
    picture.At(0, 1) = Pixel::From(Color::Red);
    buffer.WriteRaw(picture.EncodePng());
    std::string bytes = buffer.Take();
    // Pads the picture's view to its declared 200 bytes. A picture longer than that would be cut
    // off here, so it has to stay small.
    bytes.resize(288);
    return bytes;
}

std::string BinaryFile(std::string_view document = Document)
{
    return BinaryGltf(std::string(document), Buffer());
}

using ModelTest = RenderTest;

TEST_F(ModelTest, ReadsAsATemplateThatLooksTheSameFromTheFront)
{
    const auto bundle = AssetLibrary::Get().Open(
        BundleFile{.name = "sign", .entries = {{"Sign", Model::Format, BinaryFile()}}});
    Object& sign = bundle->Load<Template>("Sign")->Instantiate();
    EXPECT_EQ(sign.GetComponent<BlobShadow>()->radius, Vec2(2, 3));
    EXPECT_EQ(sign.Find("board")->Tag(), "Board");
    // Only the root names a layer in its extras, so the board must have taken it from its parent.
    EXPECT_EQ(sign.Find("board")->Layer(), Layers::Index("NPC"));
    EXPECT_EQ(sign.Find("board")->GetComponent<MeshRenderer>()->Materials().at(0)->Name(), "paint");
    // The camera looks along +z and the sign faces the same way, so its back is turned and nothing
    // red shows.
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 0);

    // A copy's skin follows the copy's bones.
    sign.Instantiate().GetTransform().SetEuler({0, 180, 0});
    // The x axis is mirrored on reading, which puts the board at -3, and the half turn brings it
    // to 3. It spans x from 2 to 4 there, so this is the middle of its upper left quarter.
    EXPECT_THAT(PixelAt({2.5f, 0.5f, 0}), Shows(Color::Red));
    // The file's colour factors are linear: 0.214 is about 0.5 once encoded for display, which
    // halves the picture's blue.
    EXPECT_THAT(PixelAt({3.5f, 0.5f, 0}), Shows({0, 0, 0.5f}));
    // A quarter turn anticlockwise.
    EXPECT_THAT(PixelAt({-3.5f, -0.5f, 0}), Shows(Color::Red));
    // The board and the flag each show one red quarter of 1 by 1 unit, 100 pixels. The first sign
    // still has its back to the camera and adds none.
    EXPECT_EQ(CountPixels(Capture(), Color::Red), 200);
}

TEST(Model, KeepsItsAnimationsInOurSpace)
{
    const auto model = Model::Parse("Sign", BinaryFile());
    EXPECT_EQ(model->animations.at(0).name, "wave");
    const ModelTrack& track = model->animations[0].tracks.at(0);
    // The path is relative to the model's root, so it does not begin with "Sign".
    EXPECT_EQ(track.path, "bone");
    EXPECT_EQ(track.interpolation, ModelTrack::Interpolation::Step);
    EXPECT_THAT(track.times, testing::ElementsAre(0, 0.5f));
    // The second key is (1, 2, 3) in the file, and its x changes sign along with the rest of the
    // model.
    EXPECT_THAT(track.values, testing::ElementsAre(Vec4(0), Vec4(-1, 2, 3, 0)));
}

TEST(Model, IsPackedWithTheFilesBesideIt)
{
    const std::map<std::string, std::string> files = {{"sign data.bin", Buffer()},
                                                      {"paint/wide.png", Bitmap({3, 1}).EncodePng()}};
    const auto read = [&](const std::string& path) { return files.at(path); };
    const std::string withPicture =
        ReplaceAll(Document, R"("bufferView": 2,)", R"("uri": "paint/wide.png",)");
    // The buffer's length is the one place where 288 occurs in Document. The %20 must be decoded
    // before the name is looked up, as the map's key has a plain space.
    const std::string withBoth = ReplaceAll(withPicture, "288", R"(288, "uri": "sign%20data.bin")");

    // The first is a binary file with just its picture outside, the second a text file with both
    // picture and buffer outside.
    for (const std::string& bytes : {BinaryFile(withPicture), withBoth}) {
        const auto model = Model::Parse("Sign", PackGltf(bytes, read));
        // The picture beside the file is 3 by 1 and the one inside the buffer 2 by 2, so the size
        // tells which was used.
        EXPECT_EQ(dynamic_cast<Material&>(*model->parts.at("#material0")).GetTexture("_MainTex")->Size(),
                  IVec2(3, 1));
        EXPECT_EQ(dynamic_cast<Mesh&>(*model->parts.at("#mesh0")).LocalBounds().Size(), Vec3(2, 2, 0));
    }
    // Decoded, the path begins with "../" and leaves the file's folder. It has to be refused
    // before `read` is called, whose map would throw std::out_of_range instead of DataError.
    EXPECT_THROW(PackGltf(ReplaceAll(withBoth, "paint/", "%2e%2e/"), read), DataError);
}

// `count` copies of `item`, which may hold {0} for the copy's number and {1} for the next, joined by commas.
std::string Repeat(int count, std::string_view item)
{
    // The item is a format string, so its literal braces are doubled: Repeat(2, "{{}}") gives
    // "{},{}", and Repeat(3, "{0}") gives "0,1,2".
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back(fmt::format(fmt::runtime(item), i, i + 1));
    return fmt::to_string(fmt::join(items, ","));
}

// An accessor of zeros, with no buffer behind it.
std::string Zeros(std::string_view type, int count, int componentType = 5126)
{
    // In glTF an accessor without a buffer view reads as zeros, so a few bytes of text can claim
    // millions of elements.
    return fmt::format(R"({{"componentType": {}, "type": "{}", "count": {}}})", componentType, type, count);
}

// A text file with the members given. Its buffer views are one triangle and then `zeros` bytes of 0;
// "picture.png" beside it is `picture`.
std::string Generated(std::string_view members, const Bitmap& picture = Bitmap({1, 1}), std::size_t zeros = 0)
{
    // The triangle takes nine floats, 36 bytes, which is why the second buffer view starts at 36.
    // With no zeros asked for, that view is empty.
    ByteWriter buffer;
    buffer.Write(std::array{0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f});
    const std::string document = fmt::format(
        R"({{"asset": {{"version": "2.0"}}, "buffers": [{{"byteLength": {}, "uri": "triangle.bin"}}],
             "bufferViews": [{{"buffer": 0, "byteLength": 36}}, {{"buffer": 0, "byteOffset": 36, "byteLength": {}}}],
             {}}})",
        36 + zeros, zeros, members);
    const std::map<std::string, std::string> files = {
        {"triangle.bin", buffer.Take() + std::string(zeros, '\0')}, {"picture.png", picture.EncodePng()}};
    return PackGltf(document, [&](const std::string& path) { return files.at(path); });
}

constexpr std::string_view Triangle =
    R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3})";

// Primitives with a picture each.
std::string Textured(int count)
{
    // Primitive i uses material i, which uses texture i and image i. All the images name the same
    // file, yet each is an entry of its own and has to count towards the limit.
    return fmt::format(
        R"("images": [{}], "textures": [{}], "materials": [{}], "accessors": [{}],
                          "nodes": [{{"mesh": 0}}], "meshes": [{{"primitives": [{}]}}])",
        Repeat(count, R"({{"uri": "picture.png"}})"), Repeat(count, R"({{"source": {0}}})"),
        Repeat(count, R"({{"pbrMetallicRoughness": {{"baseColorTexture": {{"index": {0}}}}}}})"), Triangle,
        Repeat(count, R"({{"attributes": {{"POSITION": 0}}, "material": {0}}})"));
}

// A spine of nodes, each below the last, as deep as a model may be, with the rest hanging from it in turn.
std::string Tree(int count)
{
    // Nodes 0 to 189 form the spine, each the child of the one before. From 190 on, node i hangs
    // from node i % 190: 190 from the root, 191 from node 1, 380 from the root again. That gives a
    // tree both deep and broad, without going more than one level below the spine.
    constexpr int Spine = 190;
    std::vector<std::vector<int>> children(count);
    for (int i = 1; i < count; ++i)
        children[i < Spine ? i - 1 : i % Spine].push_back(i);
    std::vector<std::string> nodes;
    for (int i = 0; i < count; ++i)
        nodes.push_back(
            fmt::format(R"({{"name": "n{}", "children": [{}]}})", i, fmt::join(children[i], ",")));
    return Generated(fmt::format(R"("nodes": [{}], "scenes": [{{"nodes": [0]}}])", fmt::join(nodes, ",")));
}

// Each is refused before it takes much time or memory: a few of these held gigabytes, or took minutes.
TEST(Model, RefusesAModelBeyondItsLimitsBeforeItCostsMuch)
{
    // Each file is meant to break the one limit it names and keep within those checked before it.
    // The chain has 5001 nodes, fewer than the 10000 allowed, so its depth is what fails. The
    // bones come from 1000 nodes that share one skin of 200 joints, 200000 in all from just 1200
    // nodes. The triangles come from strips of 1200000 one-byte indices, each good for 1199998
    // triangles, over a mere three corners. Five pictures of 2048 by 2048 make 20971520 pixels,
    // though each is within 4096 on a side.
    const struct {
        const char* name;
        std::string file;
        const char* reason;
    } cases[] = {
        {"a chain",
         Generated(fmt::format(R"("nodes": [{}, {{}}])", Repeat(5000, R"({{"children": [{1}]}})"))),
         "nested too deeply"},
        {"nodes", Generated(fmt::format(R"("nodes": [{}])", Repeat(20'000, "{{}}"))), "10000 nodes"},
        {"a huge document", Generated(fmt::format(R"("nodes": [{}])", Repeat(3'000'000, "{{}}"))),
         "1000000 values"},
        {"primitives",
         Generated(
             fmt::format(R"("accessors": [{}], "nodes": [{{"mesh": 0}}], "meshes": [{{"primitives": [{}]}}])",
                         Triangle, Repeat(20'000, R"({{"attributes": {{"POSITION": 0}}}})"))),
         "1000 primitives"},
        {"vertices",
         Generated(
             fmt::format(R"("accessors": [{}], "nodes": [{{"mesh": 0}}], "meshes": [{{"primitives": [{}]}}])",
                         Zeros("VEC3", 1 << 20), Repeat(8, R"({{"attributes": {{"POSITION": 0}}}})"))),
         "500000 vertices"},
        {"triangles",
         Generated(
             fmt::format(
                 R"("accessors": [{}, {{"bufferView": 1, "componentType": 5121, "type": "SCALAR", "count": 1200000}}],
                "nodes": [{{"mesh": 0}}], "meshes": [{{"primitives": [{}]}}])",
                 Triangle, Repeat(8, R"({{"attributes": {{"POSITION": 0}}, "indices": 1, "mode": 5}})")),
             Bitmap({1, 1}), 1'200'000),
         "1000000 triangles"},
        {"bones",
         Generated(fmt::format(
             R"("accessors": [{}], "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}}}]}}],
                                  "skins": [{{"joints": [{}]}}], "nodes": [{}, {}])",
             Triangle, Repeat(200, "{0}"), Repeat(200, "{{}}"), Repeat(1000, R"({{"mesh": 0, "skin": 0}})"))),
         "100000 bones"},
        {"key frames",
         Generated(
             fmt::format(R"("accessors": [{}, {}], "nodes": [{{}}],
                                  "animations": [{{"channels": [{}], "samplers": [{{"input": 0, "output": 1}}]}}])",
                         Zeros("SCALAR", 2'000'000), Zeros("VEC3", 2'000'000),
                         Repeat(4, R"({{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}})"))),
         "1000000 key frames"},
        {"a wide texture", Generated(Textured(1), Bitmap({5000, 1})), "larger than 4096 on a side"},
        {"many textures", Generated(Textured(5), Bitmap({2048, 2048})), "pixels of texture"},
    };
    for (const auto& [name, file, reason] : cases) {
        SCOPED_TRACE(name);
        // The files were built with the table above, so the count and the clock cover parsing
        // alone.
        const AllocationCount allocations;
        const double seconds = SecondsOf([&] {
            EXPECT_THAT([&] { Model::Parse("Big", file); },
                        testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
        });
        EXPECT_LT(seconds, 3.0);
        // Three tries, each within what the library takes to read the file and what the limits let in.
        if (AllocationCount::Works()) {
            // The allowance grows with the file, since reading a long document costs memory in
            // itself. For a small file it comes to about 480 MB over the three tries.
            EXPECT_LT(allocations.Bytes(), 3 * (40 * file.size() + 160'000'000));
        }
    }
}

// As the content compiler packs it, then as the client reads and places it.
TEST_F(ModelTest, ATreeOfNodesLoadsInTimeInProportionToItsSize)
{
    const auto load = [this](int count) {
        const auto bundle = AssetLibrary::Get().Open(
            BundleFile{.name = "tree", .entries = {{"Tree", Model::Format, Tree(count)}}});
        Object& tree = bundle->Load<Template>("Tree")->Instantiate();
        // There is one Transform for each node, so the tree must arrive whole, with no extra
        // object around node 0.
        ASSERT_EQ(std::ssize(tree.GetComponentsInChildren<Transform>()), count);
        // The tree is taken down within the timed run, so that one load does not leave its objects
        // for the next to carry.
        tree.Destroy();
        RunFrames();
    };
    // Ten times the nodes should take about ten times as long. The bound of 30 leaves room for
    // noise and still lies well below the 100 of quadratic work.
    EXPECT_LT(GrowthOfTime(load, 1000, 10'000), 30) << "10 for time in proportion, 100 for its square";
}

// Made by Blender's glTF exporter, as an artist's models come: tests/fixtures/blender/make.py says how.
std::string Exported(std::string_view name)
{
    return ReadFile(BuildFolder() / "test-fixtures/blender" / name).value();
}

// A barrel with a striped picture, and a figure of two boxes whose upper one twists on its bone.
TEST_F(ModelTest, ModelsFromBlenderLoadDrawAndMove)
{
    const auto bundle =
        AssetLibrary::Get().Open(BundleFile{.name = "blender",
                                            .entries = {{"Barrel", Model::Format, Exported("barrel.gltf")},
                                                        {"Figure", Model::Format, Exported("figure.gltf")}}});
    Object& barrel = bundle->Load<Template>("Barrel")->Instantiate();
    barrel.GetTransform().SetPosition({-3, -2, 0});
    Object& figure = bundle->Load<Template>("Figure")->Instantiate();
    figure.GetTransform().SetPosition({3, -2, 0});
    const auto isRed = [](const Pixel& pixel) { return pixel.r > 200 && pixel.g < 40 && pixel.b < 40; };
    const auto isWhite = [](const Pixel& pixel) { return std::min({pixel.r, pixel.g, pixel.b}) > 200; };
    // Across the figure's shoulders, a little below the top of its upper box.
    const auto shoulders = [&] {
        const Bitmap picture = Capture();
        int width = 0;
        // Starts at the middle of the picture, so the barrel on the left is not counted. Row 48 is
        // just below the world's y = 0.
        for (int x = 80; x < ScreenSize.x; ++x)
            width += picture.At(x, 48) != Pixel::From(Color::Black) ? 1 : 0;
        return width;
    };
    RunFrames();

    // The side of the cylinder takes the upper half of the picture, a red stripe under a white one.
    EXPECT_TRUE(isRed(PixelAt({-3, -1.75f, -1})));
    EXPECT_TRUE(isWhite(PixelAt({-3, -1.25f, -1})));
    // Ten pixels make a box one unit wide while it faces the camera.
    EXPECT_EQ(shoulders(), 10);

    // The middle of the clip's three keys, a turn of 60 degrees about the bone. Blender counts frames from 1.
    const std::shared_ptr<Model> model = bundle->Load<Model>("Figure");
    ASSERT_EQ(model->animations.at(0).name, "wave");
    AnimationClip clip;
    clip.tracks = model->animations[0].tracks;
    Pose pose;
    ASSERT_EQ(clip.tracks.at(0).times.size(), 3u);
    // Frame 13 at 24 frames a second is about 0.54 seconds. Sampling at exactly this key below
    // avoids any blend with its neighbours, so the turn can be compared with the full 60 degrees.
    EXPECT_NEAR(clip.tracks[0].times[1], 13 / 24.0, 1e-4);
    pose.Sample(figure, clip, clip.tracks[0].times[1]);
    pose.Apply(0);
    const Quat turn = figure.Find("hip/chest")->GetTransform().LocalRotation();
    EXPECT_NEAR(glm::degrees(glm::angle(turn)), 60, 0.1);
    // The sign of the axis depends on the sense of the turn, which is not at issue here, so either
    // direction along y will do.
    EXPECT_NEAR(std::abs(glm::axis(turn).y), 1, 1e-3) << "about the bone, which points up";
    RunFrames();
    // A unit square turned by 60 degrees spans cos 60 + sin 60 = 0.5 + 0.87 = 1.37 units, between
    // 13 and 14 pixels. The bone's rotation alone would not show that the skin follows it.
    EXPECT_GE(shoulders(), 13) << "seen from the front, a box turned by 60 degrees is wider";
}

TEST(Model, RefusesAnInvalidFileWithItsReason)
{
    const auto refuses = [](const std::string& bytes, const char* reason) {
        // The message is compared as well as the type, so that a file refused for some other
        // reason does not pass.
        EXPECT_THAT([&] { Model::Parse("Sign", bytes); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(reason)));
    };
    // Each case replaces one piece of the valid document. Five positions need 4 * 16 + 12 = 76
    // bytes, but their view has 64. A picture read from byte 80 starts 8 bytes before its
    // signature. A sparse index read from offset 4 takes the bits of the key time 0.5, a number
    // far above the two elements there are. The last two name files outside, which Parse, given no
    // way to read them, has to turn down.
    const struct {
        const char* good;
        const char* bad;
        const char* reason;
    } cases[] = {
        {R"("version": "2.0"})", R"("version": "1.0"})", "version 1.0"},
        {R"("scenes")", R"("extensionsRequired": ["EXT_unknown"], "scenes")", "EXT_unknown"},
        {"[1, 2, 3]", "[1, 2, 3, 0]", "more than one parent"},
        {"[1, 2, 3]", "[1, 3]", "joint 2 is not in the scene"},
        {R"("mesh": 0, "skin")", R"("mesh": 7, "skin")", "no mesh 7"},
        {R"("VEC3", "count": 4)", R"("VEC3", "count": 5)", "beyond buffer view 0"},
        {R"("VEC2", "count": 4)", R"("VEC2", "count": 3)", "differ in length"},
        {R"("byteLength": 200)", R"("byteLength": 2000)", "beyond its buffer"},
        {R"("byteOffset": 88)", R"("byteOffset": 80)", "neither PNG nor JPEG"},
        {R"("byteOffset": 8, )", R"("byteOffset": 4, )", "sparse"},
        {R"("SCALAR", "count": 2)", R"("SCALAR", "count": 1)", "differ in number"},
        {R"("bufferView": 2, "mimeType")", R"("uri": "/etc/passwd", "mimeType")", "not inside the file"},
        {R"("byteLength": 288)", R"("byteLength": 288, "uri": "/dev/zero")", "not found"},
    };
    // The pieces have to match Document to the letter, spaces included. One that no longer occurs
    // there would leave the file valid, and its case would fail for want of an exception.
    for (const auto& [good, bad, reason] : cases)
        refuses(BinaryFile(ReplaceAll(Document, good, bad)), reason);
    // A binary glTF file states its full length in its header, so the loss of its end shows before
    // anything in it is read.
    refuses(BinaryFile().substr(0, 500), "not as long");
    refuses("<model/>", "not a valid glTF file");
}

} // namespace
} // namespace tests
