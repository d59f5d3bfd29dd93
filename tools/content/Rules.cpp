/*
 * Pairs the beginnings and endings of source paths with the functions that compile them, in one
 * constant table that Rules hands out. The compiler for the text in builtin/ is defined here; the
 * others come from the included headers.
 */
#include "tools/content/Rules.h"

#include "engine/assets/AssetLibrary.h"
#include "engine/assets/TextAsset.h"
#include "tools/content/IconTable.h"
#include "tools/content/Materials.h"
#include "tools/content/ObjectXml.h"
#include "tools/content/Pictures.h"
#include "tools/content/Sounds.h"
#include "tools/content/Tables.h"
#include "tools/content/Videos.h"
#include "tools/content/map/MapCompiler.h"
#include "tools/content/map/MapDocuments.h"
#include "tools/content/model/ModelCompiler.h"
#include "tools/content/panels/PanelCompiler.h"

namespace tools {
namespace {

void CompileBuiltInText(Job& job)
{
    job.Emit(std::string(AssetLibrary::BuiltInName), job.Stem(), TextAsset::Format, job.Read(job.Source()));
}

// Order decides, so a narrower rule stands before a broader one: "pictures/shared/a.xml" must meet
// its null entry before the "pictures/" line would compile it, and the empty suffix for "models/"
// catches what the ".xml" line above it let through. An empty prefix applies in any folder.
constexpr Rule AllRules[] = {
    {"", ".md", nullptr},
    {"palette.xml", "", nullptr},
    {"", ".objects.xml", &CompileObjects},
    {"materials/", ".material.xml", &CompileMaterial},
    {"builtin/", ".json", &CompileBuiltInText},
    {"pictures/shared/", ".xml", nullptr},
    {"pictures/", ".xml", &CompilePictures},
    {"pictures/", ".png", &CompilePictureFile},
    {"pictures/", ".svg", &CompilePictureFile},
    {"sounds/", ".xml", &CompileSounds},
    {"sounds/", ".wav", &CompileSoundFile},
    {"sounds/", ".ogg", &CompileSoundFile},
    {"sounds/", ".mixer", &CompileMixer},
    {"models/", ".xml", &CompileModels},
    {"models/", "", nullptr},
    {"maps/", ".map.xml", &CompileMap},
    {"maps/sceneInfo.xml", "", &CompileSceneInfo},
    {"theme/", ".xml", nullptr},
    {"panels/", ".xml", &CompilePanel},
    {"tables/icon_cfg.xml", "", &CompileIconTable},
    {"tables/", ".tsv", &CompileTable},
    {"texts/", ".tsv", &CompileTexts},
    {"documents/", ".xml", &CompileDocument},
    {"documents/", ".json", &CompileDocument},
    {"videos/", ".xml", &CompileVideo},
};

} // namespace

std::span<const Rule> Rules()
{
    return AllRules;
}

} // namespace tools
