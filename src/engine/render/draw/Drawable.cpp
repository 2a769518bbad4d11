/*
 * Keeps a renderer's drawing data in step with it by comparing its shape, pose and materials with
 * those last taken. Refresh takes the shape, then the look, and once the thing has kept still long
 * enough has Settle cut a world-space copy into pieces. RefreshAlone instead dresses meshes in the
 * renderer's own space, which OwnMesh uploads when asked. Flags such as `ownDressed` and
 * `piecesDressed` mark what has gone stale, so that unchanged things are not built again.
 */
#include "engine/render/draw/Drawable.h"

#include <ranges>

#include "engine/render/BlobShadow.h"
#include "engine/render/draw/View.h"

namespace tiptoe {
namespace {

/// How long something must keep still before it counts as resting again.
constexpr float kRestSeconds = 0.6f;

// Counted over all drawables, so that they do not share numbers. Counting starts at 1, which
// leaves 0 for one that has never rested.
int restsSoFar = 0, settlingsSoFar = 0;

}  // namespace

Drawable& Drawable::Of(Renderer& renderer) {
    if (!renderer.drawable) renderer.drawable = std::make_unique<Drawable>(renderer);
    return *renderer.drawable;
}

Drawable::Drawable(Renderer& renderer)
    : renderer(renderer), loose(renderer.FacesView() || renderer.Owner().GetInParents<BlobShadow>()) {}

void Drawable::TakeShape(const View& view) {
    const bool seenBefore = mesh != nullptr;
    mesh = &renderer.Shape(view);
    plainMesh = renderer.FacesView() ? nullptr : renderer.PlainShape();
    const Mat4 newMatrix = renderer.FacesView() ? Mat4(1) : renderer.Owner().WorldMatrix();
    const bool reshaped = shapeVersion != renderer.shapeVersion || renderer.FacesView();
    // At first sight nothing counts as changed, so `restsAt` stays at minus infinity and the thing
    // can rest at once.
    const bool changed = seenBefore && (reshaped || matrix != newMatrix);
    matrix = newMatrix;
    shapeVersion = renderer.shapeVersion;
    // A new pose alone leaves the own mesh valid, as that is dressed without the matrix.
    if (reshaped) ownDressed = false;
    if (changed) {
        resting = false;
        restsAt = Time::RealNow() + kRestSeconds;
    }
}

void Drawable::TakeLook() {
    static const Material kMissing;
    const auto current =
        renderer.Materials() | std::views::transform([](const Asset<Material>& asset) -> const Material& {
            return asset ? *asset : kMissing;
        });
    // Materials are compared and kept by value, so an edit inside a shared asset is noticed too. A
    // change of look has the pieces cut again but does not end the rest.
    if (overrides == renderer && std::ranges::equal(materials, current)) return;
    overrides = renderer;
    materials.assign(current.begin(), current.end());
    ownDressed = piecesDressed = false;
}

void Drawable::Refresh(const View& view, std::span<const Bounds> rooms, int roomsVersion) {
    TakeShape(view);
    TakeLook();
    if (Time::RealNow() < restsAt) return;
    if (!resting || settledRooms != roomsVersion) {
        restId = ++restsSoFar;
        piecesDressed = false;
    }
    resting = true;
    settledRooms = roomsVersion;
    if (settledPlain != WantsPlainPieces()) piecesDressed = false;
    if (!piecesDressed) Settle(renderer.outdoors ? std::span<const Bounds>() : rooms);
}

void Drawable::RefreshAlone(const View& view) {
    TakeShape(view);
    TakeLook();
    DressOwn();
}

bool Drawable::WantsPlainPieces() const { return plainMesh && Quality::Current().plainBelowPixels > 0; }

void Drawable::Settle(std::span<const Bounds> rooms) {
    DressedMesh dressed;
    dressed.Dress(*mesh, materials, renderer.AuthoredMaterials().size(), overrides, &matrix);
    pieces = CutIntoPieces(dressed, rooms);
    restingBounds = {};
    for (const Piece& piece : pieces) restingBounds.Include(piece.bounds);
    settling = ++settlingsSoFar;
    restingVertices.assign(dressed.vertices.begin(), dressed.vertices.end());
    plainPieces.clear();
    settledPlain = WantsPlainPieces();
    if (settledPlain) {
        DressedMesh plain;
        plain.Dress(*plainMesh, materials, renderer.AuthoredMaterials().size(), overrides, &matrix);
        plainPieces = CutLike(plain, rooms, pieces);
        // The plain vertices are appended after the full ones, so their indices shift: after 400
        // full vertices, index 5 becomes 405.
        const auto offset = static_cast<std::uint32_t>(restingVertices.size());
        for (Piece& twin : plainPieces) {
            for (std::uint32_t& index : twin.indices) index += offset;
        }
        restingVertices.insert(restingVertices.end(), plain.vertices.begin(), plain.vertices.end());
    }
    piecesDressed = true;
    seat.uploaded = false;
}

void Drawable::DressOwn() {
    if (ownDressed) return;
    own.Dress(*mesh, materials, renderer.AuthoredMaterials().size(), overrides, nullptr);
    if (plainMesh) plainOwn.Dress(*plainMesh, materials, renderer.AuthoredMaterials().size(), overrides, nullptr);
    ownDressed = true;
    ownUploaded = plainUploaded = false;
}

GpuMesh& Drawable::OwnMesh(bool plain) {
    const auto upload = [](const DressedMesh& dressed, GpuMesh& gpu, bool& uploaded) -> GpuMesh& {
        // A new dressing clears the flag; a buffer that no longer exists is filled again whatever
        // the flag says.
        if (!uploaded || !gpu.Exists()) {
            gpu.SetVertices(dressed.vertices.data(), dressed.vertices.size());
            gpu.SetIndices(dressed.indices);
            uploaded = true;
        }
        return gpu;
    };
    return plain ? upload(plainOwn, plainOwnMesh, plainUploaded) : upload(own, ownMesh, ownUploaded);
}

}  // namespace tiptoe
