/*
 * Turns the scenery and one camera into an ordered set of GL draws. Draw first settles the view,
 * the regions of the picture and the resting pieces that survive culling, then lists the calls of
 * each region, uploads the shared index list and only then draws. Resting things are drawn from
 * one batch through `indices`, moving ones from their own meshes. The helpers pass their results
 * on through members such as `hidden`, `banded`, `occlusion` and `seen`, so their order in Draw is
 * fixed.
 */
#include "engine/render/draw/CameraPass.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/draw/Highlights.h"

namespace tiptoe {
namespace {

View ViewOf(const Camera& camera, Vec2 pixels) {
    Mat4 projection = camera.ProjectionMatrix(pixels.x / pixels.y);
    // A texture's first row is its top.
    if (camera.targetTexture) projection = glm::scale(Mat4(1), {1, -1, 1}) * projection;
    View view(camera.ViewMatrix(), projection, pixels);
    if (camera.mirrored && !RenderSettings::Current().invertCulling) view.flipped = !view.flipped;
    return view;
}

/// A software driver starts drawing only when it is flushed. Flushing it every so many triangles lets its threads
/// draw the first ones while the rest are still being set up.
constexpr size_t kIndicesPerFlush = 3 * 7'500;

bool MayShow(const Camera& camera, const View& view, const Drawable& drawable, const Bounds& bounds,
             float leastPixels) {
    return camera.cullingMask.Has(drawable.renderer.Owner().GetLayer()) && view.Touches(bounds) &&
           view.PixelsAcross(bounds) >= leastPixels;
}

/// A camera's own texture cannot appear in its picture.
bool FeedsBack(const Camera& camera, const DrawState& state) {
    // Both are null for an untextured surface and a camera that draws to the screen, so without
    // the first test every such surface would be dropped.
    return state.texture && state.texture == camera.targetTexture;
}

void Clear(const Camera& camera) {
    const Color color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depth.
    glDepthMask(GL_TRUE);
    const bool keepsColor = camera.background == Camera::Background::Keep;
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
}

}  // namespace

void CameraPass::Draw(Studio& studio, const Camera& camera, Vec2 pixels, std::span<const ScreenRect> hiddenParts) {
    hidden = camera.targetTexture ? std::span<const ScreenRect>() : hiddenParts;
    const View view = ViewOf(camera, pixels);
    Scenery::Current().Refresh(view);
    lights.Prepare(studio, view);

    // FindRegions sets `banded`, which FindRestingPieces reads, and that in turn fills
    // `occlusion`, which ListMoving and ListResting test against.
    FindRegions(view);
    FindRestingPieces(camera, view);
    indices.clear();
    for (Region& region : regions) {
        region.opaque.clear();
        region.blended.clear();
        ListMoving(camera, view, region);
        // This sorts the moving calls alone. ListResting then appends its calls in the order of
        // `seen` and may lengthen the last one, so it has to come after.
        std::ranges::sort(region.opaque, {}, [](const Call& call) { return std::pair(call.zone, call.distance); });
        ListResting(view, region);
        // Blending needs what lies behind to be there already, so these go farthest first, moving
        // and resting together.
        std::ranges::sort(region.blended, std::greater(), &Call::distance);
    }
    // Calls hold offsets into one list for all the regions, so it is uploaded once, after the last
    // region is listed.
    Scenery::Current().batch.SetIndices(indices);

    Clear(camera);
    unflushed = 0;
    studio.Begin(view, Backdrop::Current(), Quality::Current().fineSurfaces);
    studio.Hide(hidden);
    for (const Region& region : regions) {
        // A software driver sorts a triangle only into the tiles within the scissor, so that what crosses the hidden
        // part costs it little there.
        if (banded) {
            const glm::ivec2 low(glm::floor(region.area.low)), high(glm::ceil(region.area.high));
            glEnable(GL_SCISSOR_TEST);
            glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
        }
        DrawCalls(studio, region.opaque);
        // After the opaque calls but before the blended ones, which must have the sky behind them
        // to blend with.
        if (camera.background == Camera::Background::Sky) studio.DrawSky(CurrentSky());
        DrawCalls(studio, region.blended);
    }
    // Otherwise the highlights, the overlays and the next camera's glClear would be confined to
    // the last band.
    glDisable(GL_SCISSOR_TEST);
    DrawHighlights(studio, camera, view);
    studio.End();
    for (const auto& overlay : overlays) overlay(camera, view.viewProjection);
}

void CameraPass::FindRegions(const View& view) {
    const ScreenRect whole{Vec2(0), view.pixels};
    // Around a big hidden part, such as the computer's screen.
    const ScreenRect* hole = BigHole(hidden, whole);
    banded = hole != nullptr;
    regions.resize(1);
    regions[0].area = whole;
    if (!banded) return;
    regions.clear();
    for (const ScreenRect& band : BandsAround(whole, *hole)) {
        if (!band.IsEmpty()) regions.emplace_back().area = band;
    }
    // If the hole leaves no band at all, one region with a default area remains, so the list is
    // never empty.
    regions.resize(std::max<size_t>(regions.size(), 1));
}

void CameraPass::FindRestingPieces(const Camera& camera, const View& view) {
    const Scenery& scenery = Scenery::Current();
    const Quality quality = Quality::Current();
    const int eyeZone = scenery.ZoneAt(view.eye);
    occlusion.Begin(view);
    for (const ScreenRect& part : hidden) occlusion.Hide(part.low / view.pixels, part.high / view.pixels);
    seen.clear();
    for (const RestingPiece resting : scenery.resting) {
        const Piece& piece = *resting.piece;
        const bool inOtherRoom = piece.zone != 0 && piece.zone != eyeZone;
        const float leastPixels = std::max(quality.leastPixels, inOtherRoom ? quality.leastPixelsInOtherRooms : 0.f);
        if (!MayShow(camera, view, *resting.drawable, piece.bounds, leastPixels) || FeedsBack(camera, piece.state))
            continue;
        for (const Triangle& screen : piece.screens) occlusion.Add(screen);
        // The eye's own zone sorts before the others with -1, and zone 0, seen from inside another
        // zone, sorts last with infinity.
        const float toZone = piece.zone == eyeZone ? -1
                             : piece.zone          ? Distance(scenery.zones[piece.zone].box, view.eye)
                                                   : kInfinity;
        // The far end counts: a wall with its centre at 3 and a radius of 4 ends at 7, so a chair
        // at 4 with a radius of 0.5, ending at 4.5, comes before it.
        const float toEnd = Distance(piece.bounds.Center(), view.eye) + Radius(piece.bounds);
        seen.push_back({resting, {toZone, piece.zone, piece.state.IsPlain(), toEnd}, {}});
    }
    // Pieces can be tested only when all the screens are in, since a later one may hide an earlier
    // piece.
    std::erase_if(seen, [this](const Seen& each) { return occlusion.Hides(each.resting.piece->bounds); });
    std::ranges::sort(seen, {}, &Seen::order);
    if (banded) {
        for (Seen& each : seen) each.onScreen = view.OnScreen(each.resting.piece->bounds);
    }
}

void CameraPass::ListResting(const View& view, Region& region) {
    const float plainBelowPixels = Quality::Current().plainBelowPixels;
    for (const Seen& each : seen) {
        if (banded && !Overlap(each.onScreen, region.area)) continue;
        const Piece& piece = *each.resting.piece;
        const bool plain =
            each.resting.plain && view.PixelsAcross(each.resting.drawable->restingBounds) < plainBelowPixels;
        const size_t first = indices.size();
        // Only a view in perspective sees the same side of a plane from all over the picture.
        if (view.perspective) {
            (plain ? *each.resting.plain : piece)
                .ListFacing(view.eye, static_cast<std::uint32_t>(each.resting.drawable->seat.first), indices,
                            &occlusion);
        } else {
            Scenery::ListIndices(each.resting, indices);
        }
        const size_t count = indices.size() - first;
        Call* last = region.opaque.empty() ? nullptr : &region.opaque.back();
        // A piece joins the previous call when zone and state match and its indices follow
        // directly: a run of 60 from 300 and a piece of 24 from 360 become one run of 84. A call
        // with a drawable reads another mesh, so it is never extended.
        const bool continuesLast = last && !last->drawable && last->zone == piece.zone && *last->state == piece.state &&
                                   last->first + last->count == first;
        if (continuesLast) {
            last->count += count;
            last->bounds.Include(piece.bounds);
        } else if (count > 0) {
            region.Add({nullptr, &piece.state, piece.zone, first, count, Distance(piece.bounds.Center(), view.eye),
                        piece.bounds});
        }
    }
}

void CameraPass::ListMoving(const Camera& camera, const View& view, Region& region) {
    const Scenery& scenery = Scenery::Current();
    const Quality quality = Quality::Current();
    const int eyeZone = scenery.ZoneAt(view.eye);
    for (Drawable* drawable : scenery.moving) {
        const Bounds bounds = drawable->WorldBounds();
        if (!MayShow(camera, view, *drawable, bounds, quality.leastPixels) || occlusion.Hides(bounds)) continue;
        if (banded && !Overlap(view.OnScreen(bounds), region.area)) continue;
        // Something flat on the floor is judged from just above it.
        const int zone = scenery.ZoneFor(bounds.Center() + kUp * 0.02f, eyeZone);
        const bool plain = drawable->HasPlain() && view.PixelsAcross(bounds) < quality.plainBelowPixels;
        for (const DressedMesh::Group& group : drawable->Own(plain).groups) {
            if (FeedsBack(camera, group.state)) continue;
            // The call keeps a pointer to the group's state, so the drawable must not be dressed
            // anew before DrawCalls has run.
            region.Add({drawable, &group.state, zone, group.first, group.count, Distance(bounds.Center(), view.eye),
                        bounds, plain});
        }
    }
}

void CameraPass::DrawCalls(Studio& studio, const std::vector<Call>& calls) {
    const size_t flushEvery = GpuContext::IsSoftware() ? kIndicesPerFlush : SIZE_MAX;
    for (const Call& call : calls) {
        studio.UseSurface(lights.Of(call.zone, call.bounds), *call.state,
                          call.drawable ? call.drawable->Matrix() : Mat4(1));
        GpuMesh& mesh = call.drawable ? call.drawable->OwnMesh(call.plain) : Scenery::Current().batch;
        // A long run is cut where a flush falls due.
        for (size_t first = call.first, end = call.first + call.count; first < end;) {
            // With 21,000 indices unflushed, a call of 6,000 draws 1,500, flushes, then draws
            // 4,500. The limit is a multiple of three, so the cuts fall between triangles.
            const size_t count = std::min(end - first, flushEvery - unflushed);
            mesh.Draw(first, count);
            first += count;
            unflushed += count;
            if (unflushed < flushEvery) continue;
            glFlush();
            unflushed = 0;
        }
    }
}

}  // namespace tiptoe
