/*
 * Compiles each model of one source file into a bundle. A recipe is read into nodes, given its
 * states, shadow, shading and colliders, and written as glTF. A model with a `file` also packs
 * that glTF file beside it, and its root refers to the packed one. Bundle names come from one
 * function, so that references made elsewhere agree with what is emitted here.
 */
#include "tools/content/model/ModelCompiler.h"

#include "engine/anim/AnimationController.h"
#include "engine/base/Strings.h"
#include "engine/render/gltf/GltfPacking.h"
#include "tools/content/model/Finishing.h"
#include "tools/content/model/GltfWriter.h"
#include "tools/content/model/RecipeReader.h"
#include "tools/content/model/States.h"

#include <fmt/format.h>

namespace tools {

namespace {

// Names of a model's companions within its bundle.
constexpr const char* OwnController = "controller";
constexpr const char* ImportedModel = "imported";

constexpr float ShadowOverhang = 0.14f;

// An item named "Key" goes to "models/mdl_key.bundle", while roles and disguises share the prefix
// "role". Pieces fail here, as they have no bundle.
std::string BundleOf(const RecipeElement& model)
{
    const std::string& kind = model.Kind();
    if (kind != "role" && kind != "disguise" && kind != "item")
        model.Fail(fmt::format("<{}> is not a kind of model", kind));
    return ToLower(fmt::format("models/{}_{}.bundle", kind == "item" ? "mdl" : "role", model.Text("name")));
}

// Collects <state> elements as marks instead of failing on them. ModelBounds reads through here
// too, so it accepts the same elements as the compiler.
Recipe ReadModel(const RecipeBook& book, const RecipeElement& model)
{
    return ReadRecipe(book, model, {"state"});
}

void AddShadow(ObjectData& root, const RecipeElement& model, const Bounds& bounds)
{
    // By default the shadow reaches a little past half the model's size: one that is 0.6 across
    // gets 0.3 + 0.14 = 0.44. A `shadow` of 0 leaves the component out.
    const Vec3 radius = model.Size("shadow", bounds.Size() / 2.0f + ShadowOverhang);
    if (radius.x > 0)
        root.GetComponent("BlobShadow").Set("radius", fmt::format("{:.3f} {:.3f}", radius.x, radius.z));
}

// The model plays its states by itself, and `controller` names a bundle from which code loads them too.
void EmitControllers(Job& job, const RecipeElement& model, const std::string& layers)
{
    const std::string bundle = BundleOf(model);
    const std::string clips = model.Has("file") ? ImportedModel : model.Text("name");
    // Within the model's own bundle the clips go by their bare name. The controller in the other
    // bundle needs "bundle:name", and passes that reference to Emit as well.
    const auto document = [&](const std::string& reference) {
        return fmt::format("<controller model=\"{}\">{}</controller>", EscapeXml(reference), layers);
    };
    job.Emit(bundle, OwnController, AnimationController::Format, document(clips));
    if (const std::string name = model.Text("controller"); !name.empty()) {
        const std::string reference = bundle + ":" + clips;
        job.Emit("controllers/" + ToLower(name) + ".bundle", name, AnimationController::Format,
                 document(reference), {reference});
    }
}

std::string Import(Job& job, const RecipeElement& model)
{
    const std::filesystem::path file = "models/" + model.Text("file");
    try {
        // Files that the glTF names are looked up relative to its own folder.
        const std::string bytes = PackGltf(job.Read(file), [&](const std::string& neighbour) {
            return job.Read(file.parent_path() / neighbour);
        });
        // The parsed model is dropped. Parsing here makes a broken file fail at compile time, at
        // the element that names it.
        Model::Parse(ImportedModel, bytes);
        return bytes;
    } catch (const DataError& error) {
        model.Fail(error.what());
    }
}

void CompileModel(Job& job, const RecipeBook& book, const RecipeElement& model)
{
    const std::string bundle = BundleOf(model);
    Recipe recipe = ReadModel(book, model);
    // Refers into recipe.nodes, so no node may be added between here and its last use in
    // AddShadow.
    ObjectData& root = recipe.nodes[0].object;
    if (model.Has("file")) {
        job.Emit(bundle, ImportedModel, Model::Format, Import(job, model));
        root.from = ImportedModel;
    }
    if (const std::string layers = CompileStates(recipe); !layers.empty()) {
        root.GetComponent("Animator").Set("controller", OwnController);
        EmitControllers(job, model, layers);
    }
    AddShadow(root, model, ModelBounds(book, model));

    // The warehouse shows a disguise that is not owned without its texture.
    if (model.Kind() == "disguise")
        MoveColorsToTexture(recipe);
    ShadeFeet(recipe);
    AddColliders(recipe);
    job.Emit(bundle, model.Text("name"), Model::Format, WriteGltf(recipe));
}

} // namespace

void CompileModels(Job& job)
{
    const RecipeBook book(job);
    // The book holds the entries of all files, as recipes may name each other's, but only those of
    // the job's own source are emitted.
    for (const RecipeElement& entry : book.Entries())
        if (entry.File() == job.Source() && entry.Kind() != "piece")
            CompileModel(job, book, entry);
}

std::string ModelReference(const RecipeElement& model)
{
    return BundleOf(model) + ":" + model.Text("name");
}

// A recipe is read anew and measured. An imported file is not measured, so its element must give a
// size, which becomes a box standing on the origin: "1 2 1" reaches from (-0.5, 0, -0.5) to (0.5,
// 2, 0.5).
Bounds ModelBounds(const RecipeBook& book, const RecipeElement& model)
{
    if (!model.Has("file"))
        return ReadModel(book, model).ShownBounds();
    model.Require("size");
    const Vec3 size = model.Size("size");
    return {size * Vec3(-0.5f, 0, -0.5f), size * Vec3(0.5f, 1, 0.5f)};
}

} // namespace tools
