/*
 * Turns a material and one of its shader's passes into the bound state, program and uniforms, and
 * fills whole targets or polygons with image passes. Begin is the path that drawing takes: it
 * applies the state, finds or builds the program, then sets properties, textures and, given a
 * view, the light, haze and matrices. The Cover methods go through it without a view and then draw
 * a triangle or a fan. Programs and shape textures are made on first use and kept for as long as
 * the kit lives.
 */
#include "engine/render/DrawKit.h"

#include "engine/base/Strings.h"
#include "engine/render/View.h"

#include <array>

namespace engine {

namespace {

DrawState StateOf(const Shader::Pass& pass, const Material& material, bool mirrored)
{
    DrawState state = pass.state;
    if (material.HasKeyword(Material::TwoSided))
        state.cull = Cull::None;
    // A mirroring transform reverses the winding of triangles, so the side to cull swaps; a
    // two-sided material has nothing to swap.
    if (mirrored && state.cull != Cull::None)
        state.cull = state.cull == Cull::Back ? Cull::Front : Cull::Back;
    return state;
}

void SetViewUniforms(Program& program, const View& view, const Material& material)
{
    const Lighting& light = view.lighting;
    const bool ownLight = material.HasKeyword(Material::OwnLight);
    program.Set("towardsSun",
                ownLight ? Normalized(Vec3(material.GetVector("_CharacterLightDir2"))) : light.towardsSun);
    program.Set("sun", Vec3(ownLight ? material.GetVector("_CharacterLightColor2") * Lighting::SunStrength
                                     : light.sun.ToVec4()));
    program.Set("fromSky", Vec3(light.fromSky.ToVec4()));
    program.Set("fromGround", Vec3(light.fromGround.ToVec4()));

    const float hazeDepth = light.hazeEnd - light.hazeStart;
    program.Set("haze", Vec3(light.haze.ToVec4()));
    // A factor and an offset for depth: with haze from 10 to 60 this is (0.02, -0.2), and depth *
    // 0.02 - 0.2 runs from 0 at 10 to 1 at 60. An empty or reversed range gives zeros instead of a
    // division by zero.
    program.Set("hazeByDepth", hazeDepth > 0 ? Vec2(1, -light.hazeStart) / hazeDepth : Vec2(0));

    program.Set("targetSize", Vec2(view.size));
    program.Set("toClip", view.worldToClip);
    // Both matrices suit vertices in world space. Whoever draws with a transform sets them again
    // after Begin, as MeshPainter does.
    program.Set("normalToWorld", Mat4(1));
}

} // namespace

DrawKit::DrawKit() : m_white(Bitmap(IVec2(1), Pixel::From(Color::White))) {}

const Texture* DrawKit::ShapeTexture(ParticleShape shape)
{
    std::unique_ptr<Texture>& texture = m_shapes[shape];
    if (!texture)
        texture = MakeShapeTexture(shape);
    return texture.get();
}

Program& DrawKit::ProgramFor(const Variant& variant)
{
    // The key compares the pass by address, so passes must stay where they are. References to
    // programs in the map stay valid as others are added.
    if (const auto found = m_programs.find(variant); found != m_programs.end())
        return found->second;
    std::vector<std::string> macros = Words(variant.pass->defines);
    if (variant.textured)
        macros.emplace_back("TEXTURED");
    if (variant.cutout)
        macros.emplace_back(Material::Cutout);
    std::string defines;
    // A textured variant starts both of its sources with the line "#define TEXTURED".
    for (const std::string& macro : macros)
        defines += "#define " + macro + "\n";
    return m_programs
        .try_emplace(variant, defines + std::string(variant.pass->vertexSource),
                     defines + std::string(variant.pass->fragmentSource))
        .first->second;
}

Program& DrawKit::Begin(const Material& material, std::size_t pass, const PassOptions& options)
{
    const Shader& shader = material.GetShader();
    const Shader::Pass& chosen = shader.passes.at(pass);
    const Texture* main =
        options.mainTexture ? options.mainTexture : material.GetTexture(Material::MainTexture).get();
    StateOf(chosen, material, options.mirrored).Apply();

    Program& program = ProgramFor({&chosen, main != nullptr, material.HasKeyword(Material::Cutout)});
    program.Use();
    for (const Shader::Property& property : shader.properties)
        program.Set(property.name, material.GetVector(property.name));
    int unit = 0;
    for (const std::string_view name : shader.textures)
        program.SetTexture(name, unit++,
                           name == Material::MainTexture ? main : material.GetTexture(name).get());
    if (options.view)
        SetViewUniforms(program, *options.view, material);
    return program;
}

void DrawKit::BeginCover(const Material& material, std::size_t pass, const Texture* source)
{
    Program& program = Begin(material, pass, {.mainTexture = source});
    if (source)
        program.Set("texelSize", 1.0f / Vec2(source->Size()));
}

void DrawKit::Cover(const Material& material, std::size_t pass, const Texture* source)
{
    // One triangle reaches past the target on two sides: its long edge, x + y = 2, just touches
    // the corner (1, 1) of the clip square.
    constexpr std::array<std::uint32_t, 3> Triangle = {0, 1, 2};
    if (!m_cover.IsUploaded())
        m_cover.Upload(std::vector<Vertex>{{{-1, -1, 0}}, {{-1, 3, 0}}, {{3, -1, 0}}}, Triangle);
    BeginCover(material, pass, source);
    m_cover.Draw(0, Triangle.size());
}

void DrawKit::Cover(const Material& material, std::size_t pass, const Texture* source,
                    std::span<const Vec2> polygon)
{
    if (polygon.size() < 3)
        return;
    std::vector<Vertex> corners;
    std::vector<std::uint32_t> fan;
    for (const Vec2& corner : polygon)
        corners.push_back({.position = Vec3(corner * 2.0f - 1.0f, 0)});
    // Five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, which fill the polygon only if it is
    // convex.
    for (std::uint32_t i = 2; i < polygon.size(); ++i)
        fan.insert(fan.end(), {0, i - 1, i});
    m_scratch.Upload(corners, fan);
    BeginCover(material, pass, source);
    m_scratch.Draw(0, fan.size());
}

} // namespace engine
