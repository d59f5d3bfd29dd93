/*
 * Draws each panel named on the command line into an offscreen window and saves it as a PNG, with
 * sample content in place of what the panel's own code would supply. The options are parsed into
 * one struct, which is then only read. One engine serves the whole run, and the panels pass
 * through it one at a time: shown, dressed, captured, destroyed. An exception ends the run with a
 * failure code, but pictures already written stay on disk.
 */
#include "client/app/ClientTypes.h"
#include "client/core/LanguageType.h"
#include "client/core/Managers.h"
#include "client/ui/framework/PanelManager.h"
#include "client/ui/framework/SImage.h"
#include "client/ui/framework/TriggerListener.h"
#include "client/ui/framework/TriggerListenerGroup.h"
#include "client/ui/framework/UITextParse.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/host/Settings.h"
#include "engine/render/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/TextInput.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PanelStage.h"
#include "tests/support/Tables.h"

#include <CLI/CLI.hpp>

namespace tests {
namespace {

// Stands in for the 3D view.
constexpr Color Scenery = Color::FromBytes(150, 190, 160);

// Filled by the flags in main; the values here are what holds when a flag is left out. Each entry
// of texts is still an unsplit name=text, and size is width, then height.
struct PreviewOptions {
    std::vector<std::string> panels;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    std::vector<std::string> texts;
    bool chinese = false;
    int cells = 12;
    std::array<int, 2> size{1280, 720};
};

// Matches whole path segments from the end: "ok" finds "shop/ok" but not "shop/book", and
// "shop/ok" narrows it to one parent. Inactive objects are searched too, or --show could not reach
// what it has to switch on.
std::vector<Object*> Named(const Object& panel, std::string_view name)
{
    std::vector<Object*> objects;
    for (const Handle<Transform>& each : panel.GetComponentsInChildren<Transform>(Inactive::Include))
        if (each->Owner().Path().ends_with(fmt::format("/{}", name)))
            objects.push_back(&each->Owner());
    return objects;
}

// Fills what the panel's code would: an empty label shows its name, a photo a disc, a group its first tab.
void AddSamples(const Object& panel)
{
    // A text inside an input field stays empty, as an empty field would look.
    for (const Handle<Text>& text : panel.GetComponentsInChildren<Text>())
        if (text->GetText().empty() && !text->Owner().GetComponentInParents<TextInput>())
            text->SetText(text->Owner().Name());
    for (const Handle<SImage>& photo : panel.GetComponentsInChildren<SImage>()) {
        if (const Handle<Image> image = photo->GetComponent<Image>(); image && !image->GetSprite()) {
            image->SetSprite(AssetLibrary::BuiltIn<Sprite>("knob_teal"));
            image->SetEnabled(true);
        }
    }
    for (const Handle<TriggerListenerGroup>& group : panel.GetComponentsInChildren<TriggerListenerGroup>())
        if (const Handle<TriggerListener> tab = group->Owner().GetComponentInChildren<TriggerListener>())
            tab->ChangeSelectTrans(true);
}

// The order matters: lists are filled first so that names can also match objects inside the cells,
// and samples come last so that they leave alone the labels that --text has filled.
void Dress(const Object& panel, const PreviewOptions& options)
{
    PanelStage::FillLists(panel, options.cells);
    // Hiding runs second, so an object matched by both lists ends up hidden.
    for (const bool show : {true, false})
        for (const std::string& name : show ? options.shown : options.hidden)
            for (Object* object : Named(panel, name))
                object->SetActive(show);
    for (const std::string& assignment : options.texts) {
        // Only the first '=' splits, so "title=a=b" writes "a=b". Without one, npos + 1 wraps to 0
        // and the whole string is both name and text.
        const std::size_t equals = assignment.find('=');
        for (Object* object : Named(panel, assignment.substr(0, equals)))
            UIBase::SetText(*object, assignment.substr(equals + 1));
    }
    AddSamples(panel);
}

void Preview(const PreviewOptions& options)
{
    // Locals are destroyed in reverse order, so the engine goes before the clock and folder it was
    // given, and the managers before the engine.
    const TestFolder folder;
    ManualClock clock;
    EngineOptions engineOptions = TestOptions(folder.Path());
    engineOptions.window.mode = WindowMode::Offscreen;
    engineOptions.window.size = {options.size[0], options.size[1]};
    const Engine engine(engineOptions, clock);
    RegisterClientTypes(TypeRegistry::Get());
    const Managers managers;
    LoadTables();
    const LanguageType language = options.chinese ? LanguageType::Chinese : LanguageType::English;
    Settings::SetInt(UITextParse::languageKey, static_cast<int>(language));

    Object& scenery = RectTransform::CreateStretched("scenery", PanelManager::Parent()->Owner()).Owner();
    scenery.AddComponent<Image>().SetColor(Scenery);
    const PanelStage stage;
    for (const std::string& name : options.panels) {
        Object& panel = stage.Show(name, PanelStage::MissingTypes::Skip);
        Dress(panel, options);
        const std::filesystem::path file = BuildFolder().parent_path() / "screens/panels" / (name + ".png");
        Graphics::Get().Capture().SavePng(file);
        fmt::print("{}\n", file.string());
        // Gone at once, so that the next panel's picture does not include this one.
        panel.DestroyNow();
    }
}

} // namespace
} // namespace tests

int main(int argc, char** argv)
{
    tests::PreviewOptions options;
    CLI::App flags("Draws panels as they are authored, without running their code.", "hideseek-panel");
    flags.add_option("panels", options.panels, "The panels' names")->required();
    flags.add_option("--show", options.shown, "Objects to show, by name or end of path")->delimiter(',');
    flags.add_option("--hide", options.hidden, "Objects to hide")->delimiter(',');
    // No delimiter here, unlike --show and --hide, so a text may contain commas.
    flags.add_option("--text", options.texts, "name=text for a label");
    flags.add_flag("--chinese", options.chinese, "In place of English");
    flags.add_option("--cells", options.cells, "How many cells each list gets");
    flags.add_option("--size", options.size, "The window's width and height");
    // Returns from main on a bad flag or --help, before any engine is made.
    CLI11_PARSE(flags, argc, argv);

    try {
        tests::Preview(options);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "hideseek-panel: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
