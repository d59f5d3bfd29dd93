/*
 * Holds the table of built-in shaders and finds them by name. An entry joins GLSL sources, the
 * macros that select a variant, a draw state and the initial values of its properties. Names and
 * sources are string views, so what they point to must outlive the table, as literals do.
 */
#include "engine/render/Shader.h"

#include "engine/render/Material.h"
#include "engine/render/ShaderSources.h"

#include <algorithm>

namespace engine {

namespace {

constexpr DrawState Solid{Blend::None, Cull::Back, true, true};
// With front faces culled, only the far side of the swollen shape is drawn, which shows as a rim
// around the object.
constexpr DrawState Hull{Blend::None, Cull::Front, true, true};
// Writes depth, so that a wall which has only begun to fade still hides its own far side.
constexpr DrawState Fading{Blend::Alpha, Cull::Back, true, true};
// Does not write depth, so that surfaces behind it which are drawn later still show through.
constexpr DrawState Glass{Blend::Alpha, Cull::Back, true, false};
constexpr DrawState Smoke{Blend::Alpha, Cull::None, true, false};
constexpr DrawState Glow{Blend::Additive, Cull::None, true, false};
constexpr DrawState Backdrop{Blend::None, Cull::None, true, false};
// Overwrites the target instead of blending with it.
constexpr DrawState Replace{Blend::None};

// State and macros have to agree: SOLID forces alpha to 1, so it belongs with the states that do
// not blend.
Shader Surface(std::string_view name, Stage stage, const DrawState& state, std::string_view defines)
{
    return {name,
            stage,
            {{glsl::SurfaceVertex, glsl::SurfaceFragment, state, defines}},
            {{Material::MainColor, Vec4(1)}, {"_Cutoff", Vec4(0.5f)}},
            {Material::MainTexture}};
}

// Normals are welded because the vertex stage pushes corners along them: corners at one position
// with different normals would move apart and open gaps at hard edges.
Shader Outline()
{
    return {.name = "Scene/Outline",
            .stage = Stage::Opaque,
            .passes = {{glsl::SurfaceVertex, glsl::SurfaceFragment, Hull, "OUTLINE SOLID"}},
            .properties = {{Material::MainColor, Vec4(1)}, {"_OutlineFactor", Vec4(0.01f)}},
            .weldsNormals = true};
}

Shader::Pass ImagePass(std::string_view defines, const DrawState& state = Replace)
{
    return {glsl::CoverVertex, glsl::ImageFragment, state, defines};
}

std::vector<Shader> BuiltInShaders()
{
    using enum Stage;
    const std::string_view source = Material::MainTexture;
    // The order of passes within an entry matters to whoever asks for one by number: OutlineBlur
    // has downsampling at 0, the vertical blur at 1 and the horizontal blur at 2.
    return {
        Surface("Scene/Lit", Opaque, Solid, "LIT HAZY SOLID"),
        Surface("Scene/Unlit", Opaque, Solid, "HAZY SOLID"),
        Surface("Scene/Transparent", Transparent, Glass, "LIT HAZY"),
        Surface("Scene/UnlitTransparent", Transparent, Glass, ""),
        Surface("Scene/OcclusionTransparent", Transparent, Fading, "LIT HAZY"),
        Surface("Effect/Blended", Transparent, Smoke, ""),
        Surface("Effect/Additive", Transparent, Glow, ""),
        Surface("Interface/OnTop", Transparent, DrawState(), ""),
        Outline(),
        {"Scene/Sky",
         Sky,
         {{glsl::CoverVertex, glsl::SkyFragment, Backdrop}},
         {{"_Zenith"}, {"_Horizon"}, {"_Corner"}, {"_Across"}, {"_Upwards"}}},
        {"Image/Copy", Transparent, {ImagePass("")}, {}, {source}},
        {"Image/Overlay", Transparent, {ImagePass("", {Blend::Premultiplied})}, {}, {source}},
        {"Custom/ImageEffect", Transparent, {ImagePass("TAPS")}, {{"_Taps01"}, {"_Taps23"}}, {source}},
        {"Image/OutlineBlur",
         Transparent,
         {ImagePass("DOWNSAMPLE"), ImagePass("BLUR_Y"), ImagePass("BLUR_X")},
         {{"_Parameter", Vec4(1)}},
         {source}},
        {"Image/OutlineCompose",
         Transparent,
         {ImagePass("MASK"), ImagePass("RIM")},
         {{"_OutlineCol", Vec4(1)}, {"_GradientStrengthModifier", Vec4(1)}, {"_Solid", Vec4(1)}},
         {source, "_BlurTex"}},
    };
}

} // namespace

const Shader* Shader::Find(std::string_view name)
{
    // Built on the first call and not changed afterwards, so the pointers handed out stay valid.
    static const std::vector<Shader> shaders = BuiltInShaders();
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : &*found;
}

} // namespace engine
