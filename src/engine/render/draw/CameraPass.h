#pragma once

#include "engine/render/ScreenRect.h"
#include "engine/render/draw/OcclusionBuffer.h"
#include "engine/render/draw/ZoneLights.h"

namespace tiptoe {

class Camera;

/// Draws what one camera sees. There is one for the run, so that its lists keep their room from frame to frame.
class CameraPass {
public:
    static CameraPass& Current() { return PerRun<CameraPass>(); }

    /// Into the bound framebuffer. Nothing is drawn in the `hidden` parts of the screen; a camera that draws into a
    /// texture has none.
    void Draw(Studio& studio, const Camera& camera, Vec2 pixels, std::span<const ScreenRect> hidden = {});

    std::vector<std::function<void(const Camera&, const Mat4&)>> overlays;

private:
    /// A run of indices: of a drawable's own mesh, or else of the batch.
    struct Call {
        Drawable* drawable;
        const DrawState* state;
        int zone;
        size_t first, count;
        float distance;
        /// What the call draws lies within it.
        Bounds bounds;
        /// From the drawable's plain mesh.
        bool plain = false;
    };
    struct Seen {
        RestingPiece resting;
        /// Nearer zones come first, and within one the things that end nearer, so that walls follow their furniture.
        std::tuple<float, int, bool, float> order;
        ScreenRect onScreen;
    };
    /// A part of the picture, drawn with its own calls.
    struct Region {
        ScreenRect area;
        std::vector<Call> opaque, blended;

        void Add(const Call& call) { (call.state->blended ? blended : opaque).push_back(call); }
    };

    void FindRegions(const View& view);
    void FindRestingPieces(const Camera& camera, const View& view);
    void ListResting(const View& view, Region& region);
    void ListMoving(const Camera& camera, const View& view, Region& region);
    void DrawCalls(Studio& studio, const std::vector<Call>& calls);

    OcclusionBuffer occlusion;
    ZoneLights lights;
    std::vector<Seen> seen;
    std::vector<std::uint32_t> indices;
    /// The whole picture, or the bands around a big part of it that is hidden.
    std::vector<Region> regions;
    bool banded = false;
    /// Indices drawn in this picture since the last flush, so that where the cuts fall depends on it alone.
    size_t unflushed = 0;
    std::span<const ScreenRect> hidden;
};

}  // namespace tiptoe
