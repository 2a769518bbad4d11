/*
 * Paints canvases and labels into one vertex list on the processor, then sends that list to the
 * GPU in batches. The screen's canvases are painted by PaintScreen(), either ahead of time or by
 * DrawScreen() itself, and drawn without a depth test. Canvases in the world are painted and
 * flushed one by one for each camera, farthest first. Both ways share one painter and one atlas,
 * so a painting that waits to be drawn must be dropped before the world uses them. Opaque elements
 * on the screen also serve to skip what they hide.
 */
#include "engine/ui/UiRenderer.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <utility>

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

// The positions are in the canvas's own units, and toClip alone decides whether they are pixels or
// lie in the world.
constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float edge;
out vec2 vUv;
out vec4 vColor;
flat out float vEdge;
void main() {
    gl_Position = toClip * vec4(position, 0.0, 1.0);
    vUv = uv;
    vColor = color;
    vEdge = edge;
})";

// The atlas holds distances to an outline, with 0.5 on the outline itself. Depth is that distance
// in texels, and vEdge moves the outline outwards when positive. Divided by the texels that a
// pixel spans, it becomes a soft edge one pixel wide: with 2 texels to a pixel, depth -1 gives 0,
// depth 0 gives 0.5 and depth 1 gives 1. The lower limit prevents a division by zero, and the
// upper one keeps far outside texels transparent when a shape is drawn very small.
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

// Turns the picture's rows over and multiplies its colour by its alpha, because the blending in
// Flush() expects premultiplied colours. The vertex colour must already be premultiplied.
constexpr const char* kPictureShader = R"(
uniform sampler2D picture;
in vec2 vUv;
in vec4 vColor;
out vec4 result;
void main() {
    vec4 texel = texture(picture, vec2(vUv.x, 1.0 - vUv.y));
    result = vColor * vec4(texel.rgb * texel.a, texel.a);
})";

/// Canvases in the world that are smaller than this share of their distance are not worth drawing.
constexpr float kLeastApparentSize = 0.008f;

using Vertex = DrawList::Vertex;

/// The opaque part of an element on the screen, and its place in the order in which they are painted.
struct Cover {
    int order;
    Area area;
};

class UiRenderer {
public:
    void PaintScreen();
    void DrawScreen();
    void DrawWorld(const Camera& camera, const Mat4& viewProjection);

private:
    void Paint(const Canvas& canvas);
    void FindCovers();
    /// The largest opaque part of a later element that hides at least a quarter of this one, if any.
    const Area* CoverOver(int order, const Area& bounds) const;
    void PaintLabels();
    void BindAtlas();
    void Flush(const Mat4& toClip, bool depthTested);

    Atlas atlas;
    Painter painter{atlas};
    /// The screen has been painted and waits to be drawn.
    bool painted = false;
    // Matched to the labels by index and kept from frame to frame; the list only grows.
    std::vector<TextBlock> labelBlocks;
    // Holds negated distances, so that an ascending sort puts the farthest first.
    std::vector<std::pair<float, const Canvas*>> farthestFirst;
    std::vector<std::uint32_t> indices;
    /// Of the screen's elements, in the order in which they are painted.
    std::vector<Cover> covers;
    // The number that Paint() gives to the next screen element. It has to run in step with the
    // count in FindCovers().
    int nextOrder = 0;

    Shader shapeShader{kVertexShader, kShapeShader}, pictureShader{kVertexShader, kPictureShader};
    GpuHandle atlasTexture{GpuKind::Texture};
    GpuMesh mesh{sizeof(Vertex),
                 {{VertexAttribute::Float, 2, offsetof(Vertex, position)},
                  {VertexAttribute::Float, 2, offsetof(Vertex, uv)},
                  {VertexAttribute::Float, 4, offsetof(Vertex, color)},
                  {VertexAttribute::Float, 1, offsetof(Vertex, edge)}}};
};

// Numbers each element of the screen's canvases, opaque or not, and starts Paint()'s own count
// again. Both must therefore walk the same canvases in the same order.
void UiRenderer::FindCovers() {
    covers.clear();
    int order = 0;
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (canvas->IsInWorld()) continue;
        for (const UiElement* element : canvas->Elements()) {
            if (const std::optional<Area> area = Ui::OpaqueOnScreen(*element)) covers.push_back({order, *area});
            ++order;
        }
    }
    nextOrder = 0;
}

const Area* UiRenderer::CoverOver(int order, const Area& bounds) const {
    const auto size = [](const Area& area) { return area.IsEmpty() ? 0 : area.Size().x * area.Size().y; };
    const Area* largest = nullptr;
    // A cover has to hide at least a quarter to be worth splitting the painting. For an element of
    // 100 by 100 one that hides 2400 is passed over and one that hides 3000 is taken, after which
    // another must hide at least 3000.
    float most = size(bounds) / 4;
    for (const Cover& cover : covers) {
        const float hidden = size(cover.area.Within(bounds));
        // Only later elements count, so an element is never hidden by its own opaque part. The
        // test against 0 matters when the bounds are empty, as the limit is then 0 too. The
        // pointer returned leads into the covers and lasts until FindCovers() runs again.
        if (cover.order > order && hidden >= most && hidden > 0) {
            largest = &cover.area;
            most = hidden;
        }
    }
    return largest;
}

void UiRenderer::Paint(const Canvas& canvas) {
    const bool onScreen = !canvas.IsInWorld();
    for (UiElement* element : canvas.Elements()) {
        // Counted before any element is skipped, or the later numbers would no longer match those
        // of the covers. Elements in the world have no covers and leave the count alone.
        const int order = onScreen ? nextOrder++ : 0;
        const UiFrame& frame = element->Frame();
        if (frame.alpha <= 0 || frame.placement.IsCollapsed()) continue;
        if (frame.clip && frame.clip->Within(frame.placement.Bounds(frame.area)).IsEmpty()) continue;
        const Placement sunk = frame.placement * Placement{.origin = {0, -frame.sink}};
        const Area bounds = sunk.Bounds(frame.area);
        const Area* cover = onScreen ? CoverOver(order, frame.clip ? frame.clip->Within(bounds) : bounds) : nullptr;
        if (!cover) {
            painter.Use({sunk, frame.clip, frame.alpha, frame.light});
            element->Paint(painter);
            continue;
        }
        // What a later element hides wholly is not painted: a software driver pays for every pixel. The element is
        // painted in the bands below, above, left and right of the cover.
        const Area clip = frame.clip.value_or(Area{Vec2(-kInfinity), Vec2(kInfinity)});
        // Each band serves as the clip of a separate Paint() call, so an element's Paint() may run
        // several times in one frame. The bands already lie within the frame's clip and take its
        // place.
        for (const ScreenRect& band : BandsAround({clip.low, clip.high}, {cover->low, cover->high})) {
            if (band.IsEmpty()) continue;
            painter.Use({sunk, Area{band.low, band.high}, frame.alpha, frame.light});
            element->Paint(painter);
        }
    }
}

void UiRenderer::PaintLabels() {
    const auto labels = PerRun<Labels>().Current();
    if (labelBlocks.size() < labels.size()) labelBlocks.resize(labels.size());
    // Drops the last element's placement, clip and alpha, so the labels are laid out in plain
    // pixels.
    painter.Use({});
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto& [area, text, style] = labels[i];
        labelBlocks[i].Set(text, {.size = std::max(1.f, style.size), .shrink = 1, .align = style.align, .wrap = false});
        labelBlocks[i].Paint(painter, area, {.color = style.color, .outlineColor = kBlack, .shadow = 1});
    }
}

void UiRenderer::BindAtlas() {
    // Asked before Name() is called, since a new texture needs its storage and all texels, while
    // an existing one gets only the changed rows.
    const bool isNew = !atlasTexture.Exists();
    // Taken for a new texture as well, whose full upload already includes these rows.
    const Atlas::Rows rows = atlas.TakeChangedRows();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlasTexture.Name());
    if (isNew) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Atlas::kSize, Atlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                     atlas.Texels().data());
        // The texture has no mipmaps, and with OpenGL's default minifying filter it would be
        // incomplete and could not be sampled.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else if (rows.first < rows.end) {
        // Rows 10 up to but not including 14 are sent as 4 rows, read from the texel at 10 times
        // the atlas's width.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Atlas::kSize, rows.end - rows.first, GL_RED, GL_UNSIGNED_BYTE,
                        &atlas.Texels()[rows.first * Atlas::kSize]);
    }
}

void UiRenderer::Flush(const Mat4& toClip, bool depthTested) {
    const DrawList& list = painter.List();
    if (list.vertices.empty()) return;
    if (!mesh.Exists() || indices.size() < list.vertices.size()) {
        // Each index equals its own position, so a batch's range of vertices is also its range of
        // indices. Doubling makes new uploads rare: 1000 vertices set up 2000 indices, which serve
        // until a list is longer than that.
        indices.resize(2 * list.vertices.size());
        std::iota(indices.begin(), indices.end(), 0);
        mesh.SetIndices(indices);
    }
    mesh.SetVertices(list.vertices.data(), list.vertices.size());

    (depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    // Depth may be tested but is not written, so the soft, transparent edges of one element do not
    // block what is drawn behind or after it.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const DrawList::Batch& batch : list.batches) {
        (batch.opaque ? glDisable : glEnable)(GL_BLEND);
        Shader& shader = batch.texture ? pictureShader : shapeShader;
        shader.Use();
        shader.Set("toClip", toClip);
        if (batch.texture) {
            batch.texture->Bind(0);
        } else {
            shader.Set("atlasSize", float(Atlas::kSize));
            shader.Set("spread", DistanceField::kSpread);
            // Needed for each batch of shapes, because a batch with a picture binds its own
            // texture in between. Once the changed rows are taken, a further call within this
            // flush only binds.
            BindAtlas();
        }
        mesh.Draw(batch.first, batch.count);
    }
    // With the depth mask off, a later glClear would leave the depth buffer as it is.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The next canvas or frame would otherwise draw these vertices again.
    painter.Clear();
}

void UiRenderer::PaintScreen() {
    // Has to come before anything is painted, as vertices already in the list refer to places in
    // the atlas.
    atlas.ClearIfFull();
    FindCovers();
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (!canvas->IsInWorld()) Paint(*canvas);
    }
    // Painted last, so labels lie over every canvas. They are not among the covers.
    PaintLabels();
    painted = true;
}

void UiRenderer::DrawScreen() {
    if (!painted) PaintScreen();
    painted = false;
    const Device& device = Device::Current();
    glViewport(0, 0, device.screenWidth, device.screenHeight);
    // Maps pixels counted from the bottom left corner to clip space: on a screen 800 wide, x = 400
    // lands at 0.
    Flush(glm::ortho(0.f, float(device.screenWidth), 0.f, float(device.screenHeight)), false);
}

void UiRenderer::DrawWorld(const Camera& camera, const Mat4& viewProjection) {
    // A canvas in the world shares the painter with the screen, whose painting would be drawn with it.
    if (std::exchange(painted, false)) painter.Clear();
    farthestFirst.clear();
    for (const Canvas* canvas : PerRun<Stage>().Canvases()) {
        if (!canvas->IsInWorld() || !camera.cullingMask.Has(canvas->Owner().GetLayer())) continue;
        const Vec3 way = canvas->Owner().Position() - camera.Owner().Position();
        // The first column's length is the canvas's horizontal scale, so this is its width in
        // world units. At a distance of 10 the least width is 0.08; one of 0.05 is skipped there
        // but drawn from a distance of 5, where 0.04 is enough.
        const float width = canvas->Size().x * Length(Vec3(canvas->WorldMatrix()[0]));
        // A canvas is seen when its forward direction points away from the camera.
        const bool facesCamera = glm::dot(way, canvas->Owner().Forward()) > 0;
        if (facesCamera && width > kLeastApparentSize * Length(way)) farthestFirst.emplace_back(-Length(way), canvas);
    }
    std::ranges::sort(farthestFirst);
    for (const auto& [order, canvas] : farthestFirst) {
        Paint(*canvas);
        // Each canvas has its own matrix and so needs its own flush. The depth test lets nearer
        // things in the world hide it.
        Flush(viewProjection * canvas->WorldMatrix(), true);
    }
}

// Its constructor does the registering, so keeping it once per run adds the overlay once, however
// often DrawCanvasesInWorld() is called.
struct WorldOverlay {
    WorldOverlay() {
        AddWorldOverlay(
            [](const Camera& camera, const Mat4& matrix) { PerRun<UiRenderer>().DrawWorld(camera, matrix); });
    }
};

}  // namespace

void PaintUi() { PerRun<UiRenderer>().PaintScreen(); }

void DrawUi() { PerRun<UiRenderer>().DrawScreen(); }

// The parts may overlap, and each stands for one opaque element. The span refers to a list kept
// for the run, which the next call fills anew. The local type gives that list a place of its own
// in PerRun.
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
