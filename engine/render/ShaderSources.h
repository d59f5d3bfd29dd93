/*
 * Holds the GLSL for surfaces, the sky and image passes, with macros choosing the variant. The
 * surface pair works out colour and haze share for each corner and finishes them for each pixel,
 * while the cover vertex stage serves both sky and images. With OUTLINE, a corner moves along its
 * normal as seen on the target. That direction is measured in pixels, and the factor w cancels the
 * perspective divide, so the rim is equally wide at any distance: 0.01 gives 5.4 pixels on a
 * target 1080 high.
 */
#pragma once

#include <string_view>

// The GLSL of the built-in shaders. A uniform whose name begins with an underscore is a material's property.
namespace engine::glsl {

// Light is worked out for each corner, which suits flat faces and leaves little to do for each pixel.
inline constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
uniform mat4 toClip, normalToWorld;
uniform vec4 _Color, _OutlineFactor;
uniform vec3 towardsSun, sun, fromSky, fromGround;
uniform vec2 hazeByDepth, targetSize;
out vec4 tint;
out vec2 texel;
out float hazeShare;
void main() {
    gl_Position = toClip * vec4(position, 1);
    texel = uv;
    hazeShare = gl_Position.w * hazeByDepth.x + hazeByDepth.y;
#ifdef OUTLINE
    tint = _Color;
    vec4 shift = toClip * vec4(normal, 0);
    vec2 outwards = shift.xy * gl_Position.w - gl_Position.xy * shift.w;
    outwards = normalize(outwards * targetSize + 1e-7) * targetSize.y / targetSize;
    gl_Position.xy += outwards * _OutlineFactor.x * gl_Position.w;
#else
    tint = color * _Color;
#endif
#ifdef LIT
    vec3 facing = normalize(mat3(normalToWorld) * normal + 1e-12);
    // The sun wraps around, so that the faces turned away from it still differ.
    float sunshine = max(dot(facing, towardsSun) * 0.6 + 0.4, 0.0);
    tint.rgb *= mix(fromGround, fromSky, facing.y * 0.5 + 0.5) + sun * sunshine;
#endif
})";

// The order matters: the cutoff has to test alpha before SOLID sets it to 1. The haze share is
// clamped because it is linear in depth and runs beyond 0 and 1. With hazeByDepth at (0.02, -0.2)
// it is 0 at depth 10 and 1 at depth 60.
inline constexpr std::string_view SurfaceFragment = R"(
uniform sampler2D _MainTex;
uniform vec4 _Cutoff;
uniform vec3 haze;
in vec4 tint;
in vec2 texel;
in float hazeShare;
out vec4 result;
void main() {
    result = tint;
#ifdef TEXTURED
    result *= texture(_MainTex, texel);
#endif
#ifdef CUTOUT
    if (result.a < _Cutoff.x)
        discard;
#endif
#ifdef HAZY
    result.rgb = mix(result.rgb, haze, clamp(hazeShare, 0.0, 1.0));
#endif
#ifdef SOLID
    result.a = 1.0;
#endif
})";

// Covers the target, as far away as can be.
inline constexpr std::string_view CoverVertex = R"(
layout(location = 0) in vec3 position;
out vec2 texel;
void main() {
    gl_Position = vec4(position.xy, 1, 1);
    texel = position.xy * 0.5 + 0.5;
})";

// Corner, across and upwards span the view, so sight is the ray through the pixel, and its length
// is divided out. Cubing keeps the horizon colour low: at 30 degrees up, low is 0.5 and the
// horizon's share 0.125. Below the horizon that share stays 1.
inline constexpr std::string_view SkyFragment = R"(
uniform vec4 _Zenith, _Horizon, _Corner, _Across, _Upwards;
in vec2 texel;
out vec4 result;
void main() {
    vec3 sight = _Corner.xyz + _Across.xyz * texel.x + _Upwards.xyz * texel.y;
    float low = 1.0 - max(sight.y * inversesqrt(dot(sight, sight)), 0.0);
    result = vec4(mix(_Zenith.rgb, _Horizon.rgb, low * low * low), 1);
})";

// The first macro that matches picks the branch; without one the image is copied. The blur weights
// add up to 1, as 0.22 + 2 * (0.19 + 0.13 + 0.07), so brightness is kept. RIM reads the mask from
// _MainTex and its blurred form from _BlurTex. Its last factor clears the inside of the shape and
// leaves what has spread past the edge, with colour premultiplied by alpha. _Solid at 0 gives a
// soft falloff, at 1 an almost even rim.
inline constexpr std::string_view ImageFragment = R"(
uniform sampler2D _MainTex, _BlurTex;
uniform vec4 _Taps01, _Taps23, _Parameter, _OutlineCol, _GradientStrengthModifier, _Solid;
uniform vec2 texelSize;
in vec2 texel;
out vec4 result;
vec4 Tap(vec2 offset) { return texture(_MainTex, texel + offset * texelSize); }
vec4 Both(vec2 offset) { return Tap(offset) + Tap(-offset); }
vec4 Blur(vec2 stride) {
    return Tap(vec2(0)) * 0.22 + Both(stride) * 0.19 + Both(stride * 2.0) * 0.13 + Both(stride * 3.0) * 0.07;
}
void main() {
#if defined(TAPS)
    result = (Tap(_Taps01.xy) + Tap(_Taps01.zw) + Tap(_Taps23.xy) + Tap(_Taps23.zw)) * 0.25;
#elif defined(DOWNSAMPLE)
    result = (Both(vec2(0.5, 0.5)) + Both(vec2(0.5, -0.5))) * 0.25;
#elif defined(BLUR_Y)
    result = Blur(vec2(0, _Parameter.x));
#elif defined(BLUR_X)
    result = Blur(vec2(_Parameter.x, 0));
#elif defined(MASK)
    // Whatever is not the magenta background.
    result = vec4(step(0.01, distance(Tap(vec2(0)).rgb, vec3(1, 0, 1))));
#elif defined(RIM)
    float spread = texture(_BlurTex, texel).a;
    float rim = mix(spread * 2.0 * _GradientStrengthModifier.x, smoothstep(0.02, 0.12, spread), _Solid.x);
    result = vec4(_OutlineCol.rgb, 1) * _OutlineCol.a * min(rim, 1.0) * (1.0 - Tap(vec2(0)).a);
#else
    result = texture(_MainTex, texel);
#endif
})";

} // namespace engine::glsl
