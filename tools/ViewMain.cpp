// Draws compiled models or a scene into a PNG file. See docs/maps.md.
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/assets/Template.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/TypeRegistry.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>

namespace {

using namespace engine;

// The size of the whole picture; DrawSheet divides it into tiles.
constexpr IVec2 SheetSize{1600, 900};
constexpr double FrameTime = 1.0 / 30;

struct Request {
    std::vector<std::string> subjects;
    std::string output = "view.png";
    // Each inner list is one viewpoint, x, y, z, pitch and yaw, and gets one tile of the sheet.
    std::vector<std::vector<float>> eyes;
    float turn = 155;
};

// Stands in for the game's receiver of clip events.
class SilentReceiver : public Component {};

// Runs the engine offscreen on a clock moved by hand and collects one capture for each viewpoint
// or model. It keeps a reference to the request, which must outlive it.
class Viewer {
public:
    explicit Viewer(const Request& request) : m_request(request), m_engine(Options(), m_clock)
    {
        // Registered before Run loads anything, so that a template naming this component finds a
        // type for it.
        TypeRegistry::Get().Add<SilentReceiver, Component>("AnimationEvent");
        m_engine.SetDrawing(false);
    }

    void Run()
    {
        const std::string& first = m_request.subjects[0];
        // Only the first subject is tried as a scene. If there is no such bundle, all subjects are
        // taken as models.
        if (const auto scene = Load("scenes/scene_", first)) {
            AssetLibrary::LoadScene(*scene, SceneMode::Replace);
            // Without viewpoints there is still one tile, and LookFrom then leaves the scene's own
            // camera where it is.
            DrawSheet(std::max<int>(m_request.eyes.size(), 1), [&](int index) { LookFrom(index); });
        } else {
            // Models bring no scene with them, so a main camera is made here for Frame to place.
            Object& camera = Object::Create("Camera");
            camera.SetTag(std::string(Camera::MainTag));
            camera.AddComponent<Camera>().SetBackground(Color::FromBytes(170, 200, 225));
            DrawSheet(int(m_request.subjects.size()),
                      [&](int index) { ShowModel(m_request.subjects[index]); });
        }
    }

private:
    static EngineOptions Options()
    {
        DeviceInfo device = DeviceInfo::Detect("hideseek");
        device.dataFolder = std::filesystem::temp_directory_path() / "hideseek-view";
        return {.window = {.mode = WindowMode::Offscreen, .size = SheetSize}, .device = device};
    }

    static std::filesystem::path PathOf(const std::string& bundle)
    {
        return Device::Info().contentFolder / PlatformFolder(Device::Info().platform) / bundle;
    }

    // Opens dependencies first, to any depth. A missing file gives null, which Load passes on as
    // "not found"; for a dependency the result is not looked at.
    std::shared_ptr<Bundle> Open(const std::string& name)
    {
        const std::optional<std::string> bytes = ReadFile(PathOf(name));
        if (!bytes)
            return nullptr;
        BundleFile file = BundleFile::Parse(*bytes);
        for (const std::string& dependency : file.dependencies)
            Open(dependency);
        return m_bundles.emplace_back(AssetLibrary::Get().Open(std::move(file)));
    }

    std::shared_ptr<Template> Load(const std::string& prefix, const std::string& name)
    {
        // The file name is in lower case, but the template is looked up as typed: "Hall" is read
        // from scene_hall.bundle under the name "Hall".
        const std::shared_ptr<Bundle> bundle = Open(prefix + ToLower(name) + ".bundle");
        return bundle ? bundle->Load<Template>(name) : nullptr;
    }

    void LookFrom(std::size_t index) const
    {
        if (index >= m_request.eyes.size())
            return;
        const std::vector<float>& eye = m_request.eyes[index];
        Transform& camera = Camera::Main()->GetTransform();
        // at() throws if a viewpoint has fewer than five numbers. The roll stays 0.
        camera.SetPosition({eye.at(0), eye.at(1), eye.at(2)});
        camera.SetEuler({eye.at(3), eye.at(4), 0});
    }

    // The name, then after commas any objects to show and a "state@fraction" to pose in.
    void ShowModel(const std::string& subject)
    {
        const std::vector<std::string> words = Split(subject, ',');
        // A name is tried as a role first and then as another model, so a role hides a model of
        // the same name.
        std::shared_ptr<Template> source = Load("models/role_", words[0]);
        if (!source && !(source = Load("models/mdl_", words[0])))
            throw DataError("there is no model or scene " + words[0]);
        // Removed at once, or the previous model would still stand in the next tile.
        if (m_model)
            m_model->DestroyNow();
        m_model = &source->Instantiate();
        m_model->GetTransform().SetEuler({0, m_request.turn, 0});
        // Naming an object shows it and hides its siblings, so "cat,hat" leaves hat alone under
        // its parent. Inactive objects are searched too, since the wanted one may be switched off.
        for (const Handle<Transform>& part : m_model->GetComponentsInChildren<Transform>(Inactive::Include))
            if (std::ranges::find(words.begin() + 1, words.end(), part->Owner().Name()) != words.end())
                for (Object* sibling : part->Owner().Parent()->Children())
                    sibling->SetActive(sibling == &part->Owner());
        // Measured after the parts are chosen but before posing, so the pose does not move the
        // camera.
        Frame(*m_model);
        for (const std::string& word : words)
            if (const std::vector<std::string> pose = Split(word, '@'); pose.size() == 2)
                Pose(*m_model->GetComponent<Animator>(), pose[0], ParseNumber<float>(pose[1]).value_or(0));
    }

    static void Pose(Animator& animator, const std::string& state, float fraction)
    {
        animator.Play(state, Animator::AnyLayer, fraction);
        // A step of zero applies the pose without moving past it, and switching the animator off
        // keeps it through the frames that DrawSheet still runs.
        animator.Advance(0);
        animator.SetEnabled(false);
    }

    static void Frame(const Object& model)
    {
        // Starts as a point at the origin, so the origin always counts as part of the model.
        Bounds bounds{Vec3(0), Vec3(0)};
        for (const Handle<Renderer>& renderer : model.GetComponentsInChildren<Renderer>())
            bounds = bounds.Joined(renderer->WorldBounds());
        Camera& camera = *Camera::Main();
        camera.SetFieldOfView(25);
        // The turn must come before the position, which is found by going back along Forward. A
        // model with a diagonal of 2 is seen from 4.2 away.
        camera.GetTransform().SetEuler({16, 0, 0});
        camera.GetTransform().SetPosition(bounds.Center() - camera.GetTransform().Forward() * 2.1f *
                                                                glm::length(bounds.Size()));
    }

    // One tile for each picture, from the top left.
    void DrawSheet(int count, const std::function<void(int)>& prepare)
    {
        // Five models give round(sqrt(3)) = 2 rows and 3 columns, with tiles of 533 by 450. Four
        // viewpoints give 2 by 2, whose tiles of 800 by 450 keep the shape of the sheet.
        const int rows = Saturate<int>(std::round(std::sqrt(m_request.eyes.empty() ? count * 0.6 : count)));
        const int columns = (count + rows - 1) / rows;
        const IVec2 tile = SheetSize / IVec2(columns, rows);
        Window::Get().Resize(tile);
        Bitmap sheet(SheetSize, Pixel::From(Color::White));
        for (int index = 0; index < count; ++index) {
            prepare(index);
            // Thirty steps of 1/30 s let one second pass before each capture, however long the
            // drawing takes.
            for (int frame = 0; frame < 30; ++frame) {
                m_clock.Advance(FrameTime);
                m_engine.RunFrame();
            }
            const Bitmap picture = Graphics::Get().Capture();
            // Rows count up from the bottom of the bitmap. With 3 columns and 2 rows, picture 0
            // starts at (0, 450) and picture 4 at (533, 0).
            const IVec2 corner = tile * IVec2(index % columns, rows - 1 - index / columns);
            for (int y = 0; y < tile.y; ++y)
                for (int x = 0; x < tile.x; ++x)
                    sheet.At(corner.x + x, corner.y + y) = picture.At(x, y);
        }
        sheet.SavePng(m_request.output);
    }

    const Request& m_request;
    // Declared before the engine, which is built with it. The bundles and the model come after the
    // engine, so they are let go before it is destroyed.
    ManualClock m_clock;
    Engine m_engine;
    std::vector<std::shared_ptr<Bundle>> m_bundles;
    Handle<Object> m_model;
};

} // namespace

int main(int argc, char** argv)
{
    Request request;
    CLI::App app("Draws models, or a scene, into a PNG file.");
    app.add_option("subjects", request.subjects, "A scene, or models as NAME[,OBJECT...][,STATE@FRACTION]")
        ->required();
    app.add_option("-o,--output", request.output, "The file to write");
    app.add_option("--eye", request.eyes, "Where to look at a scene from: x,y,z,pitch,yaw")->delimiter(',');
    app.add_option("--turn", request.turn, "The models' yaw");
    CLI11_PARSE(app, argc, argv);

    const LogSink log = LogSink::ToStandardError();
    // The viewer lives and dies inside the guarded call, while the log sink and the request last
    // until main returns.
    return Guarded("hideseek-view", [&] { Viewer(request).Run(); }) ? 0 : 1;
}
