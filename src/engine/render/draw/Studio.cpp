/*
 * Sets up the GL state and uniforms for drawing a picture: its surfaces, flat shapes, sky and the
 * rectangles to leave out. Begin() must come first, as it stores the view and backdrop that the
 * other calls read. It keeps only a pointer to the view, which has to live until the drawing is
 * done. Surface and sky shaders are compiled on first use and kept by variant. shaderInUse lets
 * successive surfaces skip the uniforms they share, so the calls that switch programs update it.
 */
#include "engine/render/draw/Studio.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "engine/render/Environment.h"
#include "engine/render/Running.h"
#include "engine/render/draw/ShadeVolume.h"
#include "engine/render/draw/ShadowMap.h"

namespace tiptoe {
namespace {

enum Unit { kPictureUnit, kPatternUnit, kShadeUnit, kRestingShadowUnit, kMovingShadowUnit };
constexpr int kPatternSize = 256;
/// From an extension that nearly every driver has; the rest reject it harmlessly.
constexpr GLenum kMaxAnisotropy = 0x84FE;

Studio* current = nullptr;

// The rightmost matrix acts first: saturation, then tint and brightness, then contrast.
Mat4 GradeOf(const PostProcessVolume& volume) {
    constexpr Vec3 kLuma{0.3f, 0.59f, 0.11f};
    const Mat4 saturate(glm::outerProduct(Vec3(1 - volume.saturation), kLuma) + Mat3(volume.saturation));
    // Contrast pivots on 0.5: a value of 2 takes 0.75 to 0.75 * 2 - 0.5 = 1 and leaves 0.5 alone.
    const Mat4 contrast = glm::scale(glm::translate(Mat4(1), Vec3(0.5f - volume.contrast / 2)), Vec3(volume.contrast));
    return glm::scale(contrast, Vec3(ToVec4(volume.tint)) * volume.brightness) * saturate;
}

SurfaceVariant::Sun SunOf(const Lighting& lighting) {
    if (lighting.sunColor == Vec3(0)) return SurfaceVariant::NoSun;
    // This variant samples both maps, so a lighting with moving shadows needs resting ones too.
    if (lighting.movingShadows) return SurfaceVariant::FinelyShadowedSun;
    return lighting.restingShadows ? SurfaceVariant::ShadowedSun : SurfaceVariant::OpenSun;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

Backdrop Backdrop::Current() {
    const Atmosphere& atmosphere = Environment::Current();
    const float depth = std::max(atmosphere.fogEnd - atmosphere.fogStart, 0.01f);
    // The fog's share is distance * x + y. Fog from 20 to 60 gives x = 0.025 and y = -0.5, so the
    // share is 0 at 20, 0.5 at 40 and 1 at 60.
    Backdrop backdrop{ToVec4(atmosphere.fogColor), Vec2(1, -atmosphere.fogStart) / depth};
    for (const PostProcessVolume* volume : Running<PostProcessVolume>::All()) {
        const float weight = Clamp01(volume->weight), vignette = volume->vignette * weight;
        // A weight of 0 leaves the grade unchanged. Volumes are chained, each grading what the
        // ones before it made.
        backdrop.grade = (GradeOf(*volume) * weight + Mat4(1 - weight)) * backdrop.grade;
        // The strongest vignette wins; they don't add up.
        if (vignette > backdrop.vignette.w) backdrop.vignette = ToVec4(volume->vignetteColor.WithAlpha(vignette));
    }
    return backdrop;
}

Studio* Studio::Current() { return current; }

Studio::Studio() : screen(sizeof(Vec2), {{VertexAttribute::Float, 2, 0}}) {
    current = this;
    // One triangle that reaches out to 3 covers the whole square from -1 to 1.
    const Vec2 corners[] = {{-1, -1}, {3, -1}, {-1, 3}};
    const std::uint32_t indices[] = {0, 1, 2};
    screen.SetVertices(corners, 3);
    screen.SetIndices(indices);
}

Studio::~Studio() { current = nullptr; }

void Studio::BindPatterns(bool fine) {
    // Asked before Name() is called, so that only the first call bakes and uploads the tiles.
    const bool isNew = !patterns.Exists();
    glActiveTexture(GL_TEXTURE0 + kPatternUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, patterns.Name());
    if (isNew) {
        std::vector<Bitmap> tiles;
        for (int pattern = 0; pattern < kPatternCount; ++pattern)
            tiles.push_back(BakePattern(static_cast<Pattern>(pattern), kPatternSize));
        // As with any texture, the smaller levels are made here rather than by the driver.
        std::vector<std::uint8_t> layers;
        // Runs from 256 down to 1, nine levels, because a mipmapped filter needs the full chain.
        for (int level = 0, size = kPatternSize; size >= 1; ++level, size /= 2) {
            layers.clear();
            for (Bitmap& tile : tiles) {
                layers.insert(layers.end(), tile.pixels.begin(), tile.pixels.end());
                tile = tile.Halved();
            }
            glTexImage3D(GL_TEXTURE_2D_ARRAY, level, GL_RGBA8, size, size, kPatternCount, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         layers.data());
        }
        if (!GpuContext::IsSoftware()) glTexParameterf(GL_TEXTURE_2D_ARRAY, kMaxAnisotropy, 4);
    }
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MIN_FILTER,
                    fine ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void Studio::Begin(const View& newView, const Backdrop& newBackdrop, bool fine) {
    view = &newView;
    backdrop = newBackdrop;
    fineSurfaces = fine;
    // The same Lighting may come back at the same address with another view, so the first surface
    // must send all its uniforms again.
    shaderInUse = nullptr;
    BindPatterns(fine);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Colours arrive already multiplied by their alpha. One that arrives with an alpha of 0 is
    // simply added.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Studio::End() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    // glClear leaves the depth alone while the mask is off, so it is turned back on for whoever
    // clears next.
    glDepthMask(GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
}

void Studio::SetPictureUniforms(Shader& shader) const {
    shader.Set("patterns", kPatternUnit);
    shader.Set("fogColor", backdrop.fogColor);
    shader.Set("grade", backdrop.grade);
    shader.Set("vignette", backdrop.vignette);
    shader.Set("pixelSize", 1.f / view->pixels);
}

void Studio::SetLighting(Shader& shader, const Lighting& lighting) const {
    shader.Set("skyLight", lighting.skyLight);
    shader.Set("groundLight", lighting.groundLight);
    shader.Set("towardSun", lighting.towardSun);
    shader.Set("sunColor", lighting.sunColor);
    // Three vectors per lamp: 2 lamps send 6, the length the shader's array was compiled with.
    shader.Set("lamps", std::span(lighting.lamps).first(lighting.lampCount * 3));
    if (ShadeVolume* shade = lighting.shade) {
        shade->Bind(kShadeUnit);
        shader.Set("shade", kShadeUnit);
        shader.Set("shadeOrigin", shade->Origin());
        shader.Set("shadeScale", 1.f / shade->Size());
        shader.Set("shadeReach", shade->Reach());
        shader.Set("shadeLevels", static_cast<float>(shade->Levels()));
    }
    if (ShadowMap* shadows = lighting.restingShadows) {
        shadows->Bind(kRestingShadowUnit);
        shader.Set("restingShadows", kRestingShadowUnit);
        shader.Set("restingLookup", shadows->Lookup());
        shader.Set("shadowTexel", Vec2(shadows->MetresPerTexel(), 1.f / shadows->Size()));
    }
    if (ShadowMap* shadows = lighting.movingShadows) {
        shadows->Bind(kMovingShadowUnit);
        shader.Set("movingShadows", kMovingShadowUnit);
        shader.Set("movingLookup", shadows->Lookup());
    }
}

void Studio::SetFrontFace(const Mat4& model) const {
    // A flipped view and a mirroring model each reverse the winding, and together they cancel out.
    glFrontFace(view->flipped != IsMirroring(model) ? GL_CCW : GL_CW);
}

void Studio::UseSurface(const Lighting& lighting, const DrawState& state, const Mat4& model) {
    const SurfaceVariant variant{.lamps = lighting.lampCount,
                                 .sun = SunOf(lighting),
                                 .shaded = lighting.shade != nullptr,
                                 .textured = bool(state.texture),
                                 .fine = fineSurfaces,
                                 .graded = backdrop.IsGraded(),
                                 .placed = model != Mat4(1)};
    auto found = surfaceShaders.find(variant);
    if (found == surfaceShaders.end()) found = surfaceShaders.emplace(variant, MakeSurfaceShader(variant)).first;
    Shader& shader = found->second;
    // Lighting is told apart by its address, so a change made in place between two draws with the
    // same shader would go unnoticed.
    if (shaderInUse != &shader || lightingInUse != &lighting) {
        shaderInUse = &shader;
        lightingInUse = &lighting;
        shader.Use();
        SetPictureUniforms(shader);
        SetLighting(shader, lighting);
        shader.Set("viewProjection", view->viewProjection);
        shader.Set("eye", view->eye);
        shader.Set("fog", backdrop.fog);
        shader.Set("picture", kPictureUnit);
    }
    shader.Set("model", model);
    shader.Set("normalMatrix", Mat4(NormalMatrix(model)));
    shader.Set("blending", Vec2(state.blended, state.additive));
    if (state.texture) state.texture->Bind(kPictureUnit);
    SetFrontFace(model);
    Switch(GL_CULL_FACE, !state.twoSided);
    Switch(GL_BLEND, state.blended);
    // Blended surfaces are tested against the depth but don't write it, so they don't block what
    // is drawn behind them later.
    glDepthMask(!state.blended);
}

void Studio::UseFlat(const Mat4& model, Color color, float spread) {
    shaderInUse = &flatShader;
    flatShader.Use();
    flatShader.Set("toScreen", view->viewProjection * model);
    flatShader.Set("color", ToVec4(color));
    // Clip space is 2 wide, so a spread of 3 pixels in a picture 600 wide becomes 0.01.
    flatShader.Set("spread", 2 * spread / view->pixels);
    SetFrontFace(model);
}

void Studio::Hide(std::span<const ScreenRect> parts) {
    if (parts.empty()) return;
    // Under the parts the depth is cleared to the near plane, so that nothing passes there. A cleared rectangle costs
    // a software driver far less than one drawn.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearDepthf(0);
    for (const ScreenRect& part : parts) {
        // Rounds inward, so that a pixel only partly covered stays open: 10.2 to 20.8 becomes 11
        // to 20.
        const int left = static_cast<int>(std::ceil(part.low.x)), bottom = static_cast<int>(std::ceil(part.low.y));
        const int right = static_cast<int>(part.high.x), top = static_cast<int>(part.high.y);
        if (right <= left || top <= bottom) continue;
        glScissor(left, bottom, right - left, top - bottom);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // ShadowMap::Begin() clears without setting a depth of its own, so the far value must be back
    // by then.
    glClearDepthf(1);
    glDisable(GL_SCISSOR_TEST);
}

void Studio::DrawSky(const Sky& sky) {
    constexpr float kCloudDrift = 0.0016f;
    // Fog that closes in this near, as under water, hides the sky too.
    constexpr float kClearFog = 1 / 45.f, kBlindFog = 1 / 25.f;
    const SkyVariant variant{sky.stars > 0, backdrop.IsGraded()};
    auto found = skyShaders.find(variant);
    if (found == skyShaders.end()) found = skyShaders.emplace(variant, MakeSkyShader(variant)).first;
    Shader& skyShader = found->second;
    shaderInUse = &skyShader;
    skyShader.Use();
    SetPictureUniforms(skyShader);
    // Moving the origin to the eye first keeps large world coordinates out of the inverse.
    skyShader.Set("toWorld", glm::inverse(glm::translate(view->viewProjection, view->eye)));
    skyShader.Set("zenith", Vec3(ToVec4(sky.zenith)));
    skyShader.Set("horizon", Vec3(ToVec4(sky.horizon)));
    skyShader.Set("cloudColor", Vec3(ToVec4(sky.cloudColor)));
    skyShader.Set("sunColor", Vec3(ToVec4(sky.sunColor)));
    skyShader.Set("towardSun", sky.TowardSun());
    skyShader.Set("clouds", sky.clouds);
    skyShader.Set("stars", sky.stars);
    // The pattern repeats every 1, so the wrap, which comes each time the clock advances by 625,
    // doesn't show.
    skyShader.Set("drift", Repeat(Time::Now() * kCloudDrift, 1));
    // With x = 1 / depth and y = -start / depth, this quotient is 1 / fogEnd. Murk is thus 0 for
    // fog that ends at 45 and 1 for fog that ends at 25.
    skyShader.Set("murk", InverseLerp(kClearFog, kBlindFog, backdrop.fog.x / (1 - backdrop.fog.y)));
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    screen.Draw(0, 3);
}

}  // namespace tiptoe
