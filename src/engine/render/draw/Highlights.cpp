/*
 * Paints a rim around what each highlighted outline targets, over the picture so far.
 * DrawHighlights sets the shared GL state once and gives each outline a stencil mark; DrawOutline
 * then marks the silhouette, paints the rim outside it and may add a pulsing ring. A painted pixel
 * takes the mark, so within one outline no pixel is blended twice.
 */
#include "engine/render/draw/Highlights.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/Running.h"
#include "engine/render/draw/Drawable.h"
#include "engine/render/draw/Studio.h"
#include "engine/render/mesh/Solids.h"

namespace tiptoe {
namespace {

/// Widths are given for a picture this high.
constexpr float kNominalHeight = 720;
constexpr float kHiddenFill = 0.4f;

/// The ring that pulses around a highlight's target.
struct TargetRing {
    GpuMesh& Uploaded() {
        if (!mesh.Exists()) {
            mesh.SetVertices(shape.vertices.data(), shape.vertices.size());
            mesh.SetIndices(shape.indices);
        }
        return mesh;
    }

    Mesh shape = solids::Torus(1, 0.06f, {.sides = 32});
    GpuMesh mesh{sizeof(MeshVertex), {{VertexAttribute::Float, 3, 0}}};
};

void DrawRing(Studio& studio, const View& view, Vec3 center, Color color) {
    constexpr float kApparentRadius = 0.045f, kPulse = 0.15f, kPulseRate = 5;
    // Scaling by the distance cancels perspective, so the ring keeps its size on screen: at 10
    // units the radius swings between 0.3825 and 0.5175.
    const float radius =
        Distance(center, view.eye) * kApparentRadius * (1 + kPulse * std::sin(Time::Now() * kPulseRate));
    const Mat4 facing(Vec4(view.right, 0), Vec4(-view.forward, 0), Vec4(view.up, 0), Vec4(center, 1));
    TargetRing& ring = PerRun<TargetRing>();
    studio.UseFlat(glm::scale(facing, Vec3(radius)), color);
    ring.Uploaded().Draw(0, ring.shape.indices.size());
}

/// The stencil marks the model's silhouette, and copies shifted toward the corners paint what sticks out beyond it.
void DrawOutline(Studio& studio, const Camera& camera, const View& view, Outline& outline, int mark) {
    const auto drawTargets = [&](Color color, float spread) {
        for (const Ref<Renderer>& target : outline.Targets()) {
            if (!target || !target->IsRunning() || !camera.cullingMask.Has(target->Owner().GetLayer())) continue;
            Drawable& drawable = Drawable::Of(*target);
            drawable.RefreshAlone(view);
            if (!view.Touches(drawable.WorldBounds())) continue;
            studio.UseFlat(drawable.Matrix(), color, spread);
            drawable.OwnMesh().Draw(0, drawable.Own().indices.size(), spread > 0 ? 4 : 1);
        }
    };
    glStencilFunc(GL_NOTEQUAL, mark, 0xFF);
    // A pixel that fails the depth test stays unmarked, and so open to the later passes.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glDepthFunc(GL_LEQUAL);
    // A see-through outline marks the part in plain view first, so that the next pass fills only
    // what something hides.
    if (outline.seeThrough) drawTargets(kClear, 0);
    glDepthFunc(GL_ALWAYS);
    drawTargets(outline.color.WithAlpha(outline.seeThrough ? outline.color.a * kHiddenFill : 0), 0);
    // The rim of a see-through outline skips the depth test and shows through walls. Its width
    // follows the picture's height: 3 becomes 6 pixels at 1440.
    if (!outline.seeThrough) glDepthFunc(GL_LEQUAL);
    drawTargets(outline.color, outline.width * view.pixels.y / kNominalHeight);
    if (outline.targetEffect)
        DrawRing(studio, view, outline.targetCenter.value_or(outline.Owner().Position()), outline.color);
}

}  // namespace

void DrawHighlights(Studio& studio, const Camera& camera, const View& view) {
    for (const GLenum feature : {GL_STENCIL_TEST, GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL}) glEnable(feature);
    glDepthMask(GL_FALSE);
    // Toward the eye, so that the rim shows on the surface that the model stands on or is set into.
    glPolygonOffset(-6, -300);
    int mark = 0;
    for (Outline* outline : Running<Outline>::All()) {
        // Marks run from 1 to 255 and then start over, because 0 is what a cleared stencil holds.
        // The 256th outline shares mark 1 with the first.
        if (outline->highlighted) DrawOutline(studio, camera, view, *outline, mark++ % 0xFF + 1);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
}

}  // namespace tiptoe
