#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/gpu/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Labels.h"
#include "engine/ui/Stage.h"
#include "engine/ui/Ui.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/text/TextBlock.h"

namespace tiptoe {
namespace {

constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
layout(location = 4) in float layer;
out vec2 vUv;
out vec4 vColor;
flat out float vEdge;
void main() {
    gl_Position = toClip * vec4(position, layer, 1.0);
    vUv = uv;
    vColor = color;
    vEdge = edge;
})";

constexpr const char* kShapeShader = R"(
uniform sampler2D picture;
uniform float atlasSize, spread;
in vec2 vUv;
in vec4 vColor;
flat in float vEdge;
out vec4 result;
void main() {
    float texelsPerPixel = max(length(dFdx(vUv)), length(dFdy(vUv))) * atlasSize;
    float depth = (texture(picture, vUv).r - 0.5) * 2.0 * spread + vEdge;
    result = vColor * clamp(depth / clamp(texelsPerPixel, 0.001, spread) + 0.5, 0.0, 1.0);
})";

constexpr const char* kPictureShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    vec4 texel = texture(picture, vec2(vUv.x, 1.0 - vUv.y));
    result = vColor * vec4(texel.rgb * texel.a, texel.a);
})";

constexpr const char* kCoverShader = R"(
out vec4 result;
void main() { result = vec4(0.0); })";

/// Canvases in the world that are smaller than this share of their distance are not worth drawing.
constexpr float kLeastApparentSize = 0.008f;

using Vertex = DrawList::Vertex;

/// On the screen each element lies a step above the one painted before it, and the opaque part of an element, its
/// cover, a quarter step below it, over what lies beneath the element itself. What a cover hides fails the depth
/// test there, and a software driver, which pays for every pixel, does not paint it.
constexpr float kLayerStep = 1.f / 16384, kCoverDrop = kLayerStep / 4, kBeneathDrop = kLayerStep / 2;

class UiRenderer {
public:
    void DrawScreen();
    void DrawWorld(const Camera& camera, const Mat4& viewProjection);

private:
    enum class Depth { OfTheWorld, OfTheLayers };

    void Paint(const Canvas& canvas, bool layered);
    void PaintLabels();
    void BindAtlas();
    void AddCovers();
    void Flush(const Mat4& toClip, Depth depth);

    Atlas atlas;
    Painter painter{atlas};
    std::vector<TextBlock> labelBlocks;
    std::vector<std::pair<float, const Canvas*>> farthestFirst;
    std::vector<std::uint32_t> indices;
    /// Of the screen's picture: the layer of the next element, and the opaque parts of those painted so far.
    float nextLayer = 0;
    std::vector<std::pair<Area, float>> opaqueParts;
    std::vector<Vertex> covers;

    Shader shapeShader{kVertexShader, kShapeShader}, pictureShader{kVertexShader, kPictureShader};
    Shader coverShader{kVertexShader, kCoverShader};
    GpuHandle atlasTexture{GpuKind::Texture};
    GpuMesh mesh{sizeof(Vertex),
                 {{VertexAttribute::Float, 2, offsetof(Vertex, position)},
                  {VertexAttribute::Float, 2, offsetof(Vertex, uv)},
                  {VertexAttribute::Float, 4, offsetof(Vertex, color)},
                  {VertexAttribute::Float, 1, offsetof(Vertex, edge)},
                  {VertexAttribute::Float, 1, offsetof(Vertex, layer)}}};
};

void UiRenderer::Paint(const Canvas& canvas, bool layered) {
    for (UiElement* element : canvas.Elements()) {
        const UiFrame& frame = element->Frame();
        if (frame.alpha <= 0 || frame.placement.IsCollapsed()) continue;
        if (frame.clip && frame.clip->Within(frame.placement.Bounds(frame.area)).IsEmpty()) continue;
        const Placement sunk = frame.placement * Placement{.origin = {0, -frame.sink}};
        const float layer = layered ? nextLayer = std::min(nextLayer + kLayerStep, 1.f) : 0;
        painter.Use({sunk, frame.clip, frame.alpha, frame.light, layer, layered ? layer - kBeneathDrop : 0});
        element->Paint(painter);
        if (!layered) continue;
        if (const std::optional<Area> opaque = Ui::OpaqueOnScreen(*element)) {
            opaqueParts.emplace_back(*opaque, layer - kCoverDrop);
        }
    }
}

void UiRenderer::PaintLabels() {
    const auto labels = PerRun<Labels>().Current();
    if (labelBlocks.size() < labels.size()) labelBlocks.resize(labels.size());
    painter.Use({.layer = 1});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [area, text, style] = labels[i];
        labelBlocks[i].Set(text, {.size = std::max(1.f, style.size), .shrink = 1, .align = style.align, .wrap = false});
        labelBlocks[i].Paint(painter, area, {.color = style.color, .outlineColor = kBlack, .shadow = 1});
    }
}

void UiRenderer::BindAtlas() {
    const bool isNew = !atlasTexture.Exists();
    const Atlas::Rows rows = atlas.TakeChangedRows();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Atlas::kSize, Atlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Texels().data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (rows.first < rows.end) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Atlas::kSize, rows.end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                        &atlas.Texels()[rows.first * Atlas::kSize]);
    }
}

void UiRenderer::AddCovers() {
    covers.clear();
    for (auto part = opaqueParts.begin(); part != opaqueParts.end(); ++part) {
        const auto& [area, layer] = *part;
        // A later cover over all of it hides all that it would.
        const auto over = [&](const auto& later) {
            return later.first.Contains(area.low) && later.first.Contains(area.high);
        };
        if (std::any_of(part + 1, opaqueParts.end(), over)) continue;
        const auto corner = [&](float x, float y) { return Vertex{{x, y}, {}, {}, 0, layer}; };
        const Vertex low = corner(area.low.x, area.low.y), high = corner(area.high.x, area.high.y);
        covers.insert(covers.end(),
                      {low, corner(area.high.x, area.low.y), high, low, high, corner(area.low.x, area.high.y)});
    }
}

void UiRenderer::Flush(const Mat4& toClip, Depth depth) {
    const DrawList& list = painter.List();
    if (list.vertices.empty()) return;
    if (depth != Depth::OfTheLayers) covers.clear();
    const std::size_t count = list.vertices.size() + covers.size();
    if (!mesh.Exists() || indices.size() < count) {
        indices.resize(2 * count);
        std::iota(indices.begin(), indices.end(), 0);
        mesh.SetIndices(indices);
    }
    mesh.SetVertices(nullptr, count);
    mesh.ReplaceVertices(0, list.vertices.data(), list.vertices.size());
    mesh.ReplaceVertices(list.vertices.size(), covers.data(), covers.size());

    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    // Without opaque parts there is nothing for the layers to hide.
    (depth == Depth::OfTheWorld || !covers.empty() ? glEnable : glDisable)(GL_DEPTH_TEST);
    if (!covers.empty()) {
        // The opaque parts go into the depth buffer first, each at its own element's layer.
        glClear(GL_DEPTH_BUFFER_BIT);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDisable(GL_BLEND);
        coverShader.Use();
        coverShader.Set("toClip", toClip);
        mesh.Draw(list.vertices.size(), covers.size());
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    }
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.batches) {
        Shader& shader = batch.texture ? pictureShader : shapeShader;
        shader.Use();
        shader.Set("toClip", toClip);
        if (batch.texture) {
            batch.texture->Bind(0);
        } else {
            shader.Set("atlasSize", float(Atlas::kSize));
            shader.Set("spread", DistanceField::kSpread);
            BindAtlas();
        }
        mesh.Draw(batch.first, batch.count);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    painter.Clear();
}

void UiRenderer::DrawScreen() {
    atlas.ClearIfFull();
    nextLayer = 0;
    opaqueParts.clear();
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (!canvas->IsInWorld()) Paint(*canvas, true);
    }
    PaintLabels();
    AddCovers();
    const Device& device = Device::Current();
    glViewport(0, 0, device.screenWidth, device.screenHeight);
    Flush(glm::ortho(0.f, float(device.screenWidth), 0.f, float(device.screenHeight), -1.f, 1.f), Depth::OfTheLayers);
}

void UiRenderer::DrawWorld(const Camera& camera, const Mat4& viewProjection) {
    farthestFirst.clear();
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (!canvas->IsInWorld() || !camera.cullingMask.Has(canvas->Owner().GetLayer())) continue;
        const Vec3 way = canvas->Owner().Position() - camera.Owner().Position();
        const float width = canvas->Size().x * Length(Vec3(canvas->WorldMatrix()[0]));
        const bool facesCamera = glm::dot(way, canvas->Owner().Forward()) > 0;
        if (facesCamera && width > kLeastApparentSize * Length(way)) farthestFirst.emplace_back(-Length(way), canvas);
    }
    std::ranges::sort(farthestFirst);
    for (const auto& [order, canvas] : farthestFirst) {
        Paint(*canvas, false);
        Flush(viewProjection * canvas->WorldMatrix(), Depth::OfTheWorld);
    }
}

struct WorldOverlay {
    WorldOverlay() {
        AddWorldOverlay(
            [](const Camera& camera, const Mat4& matrix) { PerRun<UiRenderer>().DrawWorld(camera, matrix); });
    }
};

}  // namespace

void DrawUi() { PerRun<UiRenderer>().DrawScreen(); }

std::span<const ScreenRect> HiddenByUi() {
    struct Hidden {
        std::vector<ScreenRect> parts;
    };
    std::vector<ScreenRect>& parts = PerRun<Hidden>().parts;
    parts.clear();
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        for (const UiElement* element : canvas->Elements()) {
            const std::optional<Area> area = Ui::OpaqueOnScreen(*element);
            if (area) parts.push_back({area->low, area->high});
        }
    }
    return parts;
}

void DrawCanvasesInWorld() { PerRun<WorldOverlay>(); }

}  // namespace tiptoe
