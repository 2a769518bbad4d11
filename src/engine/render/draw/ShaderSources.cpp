/*
 * Builds the programs that draw surfaces, sky and flat shapes. A variant becomes a few define
 * lines set before fixed GLSL text, so the preprocessor drops the work that variant doesn't need.
 * Grading is text of its own, joined in front of the surface and sky fragment bodies, which write
 * its `result` and call its Graded(). Uniform names here must match those that Studio sets.
 */
#include "engine/render/draw/ShaderSources.h"

#include <fmt/format.h>

#include "engine/render/Pattern.h"
#include "engine/render/draw/DressedMesh.h"

// Colours are squared on the way in and rooted on the way out, which is near enough to sRGB and far cheaper.

namespace tiptoe {
namespace {

// Most pictures are not graded, and a software driver pays for the grading at every pixel.
constexpr const char* kGrading = R"(
out vec4 result;

#if GRADED
uniform mat4 grade;
uniform vec4 vignette;
uniform vec2 pixelSize;
vec3 Graded(vec3 color) {
    vec2 fromMiddle = gl_FragCoord.xy * pixelSize - 0.5;
    float corner = clamp(dot(fromMiddle, fromMiddle) * 2.6 - 0.15, 0.0, 1.0);
    return mix((grade * vec4(color, 1.0)).rgb, vignette.rgb, corner * vignette.a);
}
#else
vec3 Graded(vec3 color) { return color; }
#endif
)";

// Accent and finish are flat because finish.x picks a layer of the pattern array, and a blend of
// two layer numbers would name a third pattern. The scaling turns stored shares back into their
// ranges: a finish.x of 2/255 becomes layer 2. Normals may lose their unit length here, as the
// fragment stage normalises them.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec4 inColor;
layout(location = 4) in vec4 inAccent;
layout(location = 5) in vec4 inFinish;
uniform mat4 viewProjection;
out vec3 position, normal;
out vec2 uv;
out vec4 color;
flat out vec4 accent, finish;

#if PLACED
uniform mat4 model, normalMatrix;
#endif

void main() {
#if PLACED
    position = (model * vec4(inPosition, 1.0)).xyz;
    normal = mat3(normalMatrix) * inNormal.xyz;
#else
    // What rests lies in the world already.
    position = inPosition;
    normal = inNormal.xyz;
#endif
    uv = inUv;
    color = inColor;
    accent = inAccent;
    finish = inFinish * vec4(255.0, 1.0, MOST_GLOW, 1.0);
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

constexpr const char* kSurfaceFragment = R"(
in vec3 position, normal;
in vec2 uv;
in vec4 color;
flat in vec4 accent, finish;
uniform sampler2DArray patterns;
uniform sampler2D picture;
uniform vec3 eye, skyLight, groundLight, towardSun, sunColor, fogColor;
uniform vec2 fog;       // Its thickness is distance * x + y.
uniform vec2 blending;  // Whether alpha counts; whether it adds.

#if SHADED
uniform sampler2DArray shade;
uniform vec3 shadeOrigin, shadeScale;
uniform float shadeReach, shadeLevels;
float Openness(vec3 n) {
    vec3 at = (position + n * shadeReach - shadeOrigin) * shadeScale;
    float height = clamp(at.y * shadeLevels - 0.5, 0.0, shadeLevels - 1.0), level = floor(height);
    vec2 levels = texture(shade, vec3(at.xz, level)).rg;
    float crowding = mix(levels.r, levels.g, height - level);
    crowding = max(crowding - 0.014, 0.0);
    return 1.0 / (1.0 + crowding * (2.2 + crowding * 9.0));
}
#else
float Openness(vec3 n) { return 1.0; }
#endif

#if SUN >= 2
uniform sampler2DShadow restingShadows, movingShadows;
uniform mat4 restingLookup, movingLookup;
uniform vec2 shadowTexel;  // In metres, and as a share of the map.
float Beyond(vec3 place) {
    vec2 fromMiddle = abs(place.xy - 0.5);
    return clamp(max(fromMiddle.x, fromMiddle.y) * 25.0 - 11.5, 0.0, 1.0);
}
float Sunshine(vec3 n) {
    vec4 lifted = vec4(position + (n * 1.6 + towardSun * 0.5) * shadowTexel.x, 1.0);
    vec3 place = (restingLookup * lifted).xyz;
#if SUN == 2
    return max(texture(restingShadows, place), Beyond(place));
#else
    vec3 along = vec3(0.8, 0.35, 0.0) * shadowTexel.y, across = vec3(-along.y, along.x, 0.0);
    float resting = texture(restingShadows, place + along) + texture(restingShadows, place - along) +
                    texture(restingShadows, place + across) + texture(restingShadows, place - across);
    vec3 nearPlace = (movingLookup * lifted).xyz;
    return max(resting * 0.25, Beyond(place)) * max(texture(movingShadows, nearPlace), Beyond(nearPlace));
#endif
}
#else
float Sunshine(vec3 n) { return 1.0; }
#endif

#if LAMPS > 0
uniform vec4 lamps[LAMPS * 3];  // For each: its place and 1 / range squared; its colour; its cone.
#endif

vec3 diffuse = vec3(0.0), glint = vec3(0.0);

void Receive(vec3 light, vec3 toLight, vec3 n, vec3 reflected, float wrap) {
    diffuse += light * max(dot(n, toLight) * (1.0 - wrap) + wrap, 0.0);
#if FINE
    float spot = max(1.0 - (1.0 - dot(reflected, toLight)) * (3.0 + 9.0 * finish.y), 0.0);
    spot *= spot;
    glint += light * spot * spot;
#endif
}

void main() {
    vec2 pattern = texture(patterns, vec3(uv, finish.x), -0.6).rg;
    vec4 surface = vec4(mix(color.rgb, accent.rgb, pattern.g) * pattern.r * 2.0, color.a);
#if TEXTURED
    surface *= texture(picture, uv);
#endif
    vec3 albedo = surface.rgb * surface.rgb;

    vec3 n = normalize(gl_FrontFacing ? normal : -normal);
    vec3 fromEye = position - eye;
    float distance = length(fromEye);
    vec3 reflected = reflect(fromEye / distance, n);
    float openness = Openness(n);

#if SUN > 0
    Receive(sunColor * Sunshine(n), towardSun, n, reflected, 0.0);
#endif
#if LAMPS > 0
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = lamps[i].xyz - position;
        float squared = dot(toLamp, toLamp) + 0.0001;
        toLamp *= inversesqrt(squared);
        float fade = max(1.0 - squared * lamps[i].w, 0.0);
        float cone = clamp(dot(lamps[i + 2].xyz, toLamp) + lamps[i + 2].w, 0.0, 1.0);
        Receive(lamps[i + 1].rgb * (fade * fade * cone / (1.0 + squared * lamps[i].w * 3.0)), toLamp, n, reflected, 0.25);
    }
#endif

    // Walls that face different ways differ a little, so that corners read even in flat light.
    vec3 ambient = mix(groundLight, skyLight, n.y * 0.5 + 0.5) * (1.0 + 0.09 * n.x * n.x - 0.05 * n.z);
    // A little warm light is thrown back even into corners.
    vec3 light = ambient * mix(vec3(0.16, 0.09, 0.05), vec3(1.0), openness) + diffuse * (0.35 + 0.65 * openness);
    // Metal mirrors a bright band over a dark one.
    light *= 1.0 + accent.a * (0.9 * clamp(reflected.y * 2.5 + 0.9, 0.0, 1.0) - 0.45);
    vec3 lit = albedo * (light * finish.w + finish.z);
#if FINE
    float grazing = 1.0 - max(dot(reflected, n), 0.0);
    grazing *= grazing;
    lit += (glint * 0.55 + skyLight * grazing * grazing * 0.3) * (finish.y * openness) * mix(vec3(1.0), albedo * 2.0, accent.a);
#endif

    // The tone curve leaves middle values alone and rolls bright ones off toward white.
    lit += max(max(lit.r, max(lit.g, lit.b)) - 1.05, 0.0) * 0.2;
    vec3 squared = lit * lit;
    vec3 shown = sqrt(lit * inversesqrt(sqrt(1.0 + squared * squared)));
    shown = mix(shown, fogColor * (1.0 - blending.y), clamp(distance * fog.x + fog.y, 0.0, 1.0));
    float alpha = mix(1.0, surface.a, blending.x);
    result = vec4(Graded(shown) * alpha, alpha * (1.0 - blending.y));
}
)";

// The direction is the difference of two points on the pixel's ray, taken at two depths. A
// position with z equal to w lands on the far plane, where GL_LEQUAL lets the sky through only
// over pixels whose depth is still cleared to 1.
constexpr const char* kSkyVertex = R"(
layout(location = 0) in vec2 corner;
uniform mat4 toWorld;
out vec3 direction;

void main() {
    vec4 far = toWorld * vec4(corner, 0.5, 1.0), near = toWorld * vec4(corner, -1.0, 1.0);
    direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

// Each cell of the star grid holds one star, its centre kept between 0.25 and 0.75 of the cell and
// its radius at 1 / 4.5, about 0.22. It therefore never crosses into the next cell, and looking at
// one cell per pixel is enough. Clouds show where the pattern exceeds 0.78 - clouds * 0.5. The
// 0.22 added to height keeps the overhead lookup finite at the horizon.
constexpr const char* kSkyFragment = R"(
in vec3 direction;
uniform sampler2DArray patterns;
uniform vec3 zenith, horizon, cloudColor, towardSun, sunColor, fogColor;
uniform float clouds, stars, drift, murk;

float Star(vec3 d) {
    vec3 cell = floor(d * 70.0);
    vec3 luck = fract(cell * vec3(0.1031, 0.1030, 0.0973));
    luck += dot(luck, luck.yxz + 33.33);
    luck = fract((luck.xxy + luck.yxx) * luck.zyx);
    float spot = max(1.0 - length(d * 70.0 - cell - 0.25 - luck * 0.5) * 4.5, 0.0);
    return spot * spot * luck.x * luck.y * luck.y * 9.0;
}

void main() {
    vec3 d = normalize(direction);
    float height = max(d.y, 0.0), low = 1.0 - height;
    vec3 color = mix(zenith, horizon, low * low * low);
#if STARS
    color += Star(d) * stars * height;
#endif

    float offSun = 1.0 - dot(d, towardSun);
    vec3 sunHue = sunColor / max(max(sunColor.r, sunColor.b), 0.01);
    color += sunHue * (0.3 * length(sunColor) / (1.0 + offSun * 60.0));
    color = mix(color, sunHue * 0.4 + 0.65, smoothstep(0.0011, 0.0009, offSun));

    vec2 overhead = d.xz / (height + 0.22) * 0.27 + vec2(drift, 0.0);
    float density = texture(patterns, vec3(overhead, CLOUDS)).g + clouds * 0.5 - 0.78;
    vec3 cloud = mix(cloudColor, mix(cloudColor, zenith, 0.28), smoothstep(0.06, 0.24, density));
    color = mix(color, cloud, smoothstep(0.0, 0.07, density) * smoothstep(0.02, 0.22, height) * 0.95);

    result = vec4(Graded(mix(color, fogColor, max(murk, smoothstep(0.1, 0.0, d.y)))), 1.0);
}
)";

// Instances 0 to 3 take the corners (-1, -1), (1, -1), (-1, 1) and (1, 1) from the two bits of
// their number. The shift is multiplied by w to cancel the later division by it, so it is equally
// wide at every distance.
constexpr const char* kFlatVertex = R"(
layout(location = 0) in vec3 inPosition;
uniform mat4 toScreen;
uniform vec2 spread;

void main() {
    gl_Position = toScreen * vec4(inPosition, 1.0);
    vec2 corner = vec2(gl_InstanceID & 1, gl_InstanceID >> 1) * 2.0 - 1.0;
    gl_Position.xy += corner * spread * gl_Position.w;
}
)";

// Declares `result` itself, as kGrading is not joined to it. The colour is shown as given, without
// squaring, light or grading.
constexpr const char* kFlatFragment = R"(
uniform vec4 color;
out vec4 result;

void main() { result = vec4(color.rgb * color.a, color.a); }
)";

}  // namespace

Shader MakeSurfaceShader(SurfaceVariant variant) {
    // The shader tests SUN with >= 2 and == 2, so the order of SurfaceVariant::Sun matters.
    // MOST_GLOW is printed with a decimal so that it reads as a float. With no lamps, the array
    // and its loop drop out together, since GLSL allows no array of length 0.
    const std::string defines = fmt::format(
        "#define LAMPS {}\n#define SUN {}\n#define SHADED {:d}\n#define TEXTURED {:d}\n#define FINE {:d}\n"
        "#define GRADED {:d}\n#define PLACED {:d}\n#define MOST_GLOW {:.1f}\n",
        variant.lamps, static_cast<int>(variant.sun), variant.shaded, variant.textured, variant.fine, variant.graded,
        variant.placed, DrawVertex::kMostGlow);
    // The order matters: kGrading tests GRADED, and the body calls Graded(). The vertex stage
    // needs the same defines for PLACED and MOST_GLOW.
    return Shader(defines + kSurfaceVertex, defines + kGrading + kSurfaceFragment);
}

Shader MakeSkyShader(SkyVariant variant) {
    // CLOUDS is the cloud pattern's layer, written as a float. Studio::BindPatterns() stacks the
    // layers in the order of the enum, so the enum's value serves as the index.
    const std::string defines = fmt::format("#define CLOUDS {}.0\n#define STARS {:d}\n#define GRADED {:d}\n",
                                            static_cast<int>(Pattern::Clouds), variant.stars, variant.graded);
    return Shader(kSkyVertex, defines + kGrading + kSkyFragment);
}

Shader MakeFlatShader() { return Shader(kFlatVertex, kFlatFragment); }

}  // namespace tiptoe
