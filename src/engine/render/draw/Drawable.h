#pragma once

#include "engine/render/draw/Piece.h"

namespace tiptoe {

/// What drawing keeps of one renderer. While the renderer rests, its triangles lie in world space, cut into pieces,
/// and are drawn along with everything else that rests; while it moves it is drawn from a mesh of its own.
/// Changes are found by comparing, so nothing outside drawing pays for them.
class Drawable {
public:
    static Drawable& Of(Renderer& renderer);
    explicit Drawable(Renderer& renderer);

    /// Finds out whether it rests, and if so brings its pieces up to date. `roomsVersion` changes whenever `rooms`
    /// does.
    void Refresh(const View& view, std::span<const Bounds> rooms, int roomsVersion);
    /// Catches up with the renderer's pose and look, for drawing from its own mesh.
    void RefreshAlone(const View& view);

    /// It never rests: a character, an item, or a shape that faces the view.
    bool IsLoose() const { return loose; }
    bool IsResting() const { return resting; }
    /// Uploads it if need be. The plain mesh, if it has one, for where it looks small.
    GpuMesh& OwnMesh(bool plain = false);
    const DressedMesh& Own(bool plain = false) const { return plain ? plainOwn : own; }
    bool HasPlain() const { return plainMesh != nullptr; }
    Bounds WorldBounds() const { return own.bounds.Transformed(matrix); }
    /// From its own mesh to the world.
    const Mat4& Matrix() const { return matrix; }

    Renderer& renderer;

    // While it rests.
    std::vector<DrawVertex> restingVertices;
    std::vector<Piece> pieces;
    /// At a quality that draws small things plainer, a twin of each piece from the plain mesh; else none. Their
    /// vertices follow the pieces' own in `restingVertices`.
    std::vector<Piece> plainPieces;
    /// Around all its pieces. Whether it is drawn plain is judged by it as a whole, as a plain piece beside a full
    /// one of the same thing would leave cracks between them.
    Bounds restingBounds;
    /// Differs each time any renderer comes to rest in a new place or shape.
    int restId = 0;
    /// Differs each time any renderer's pieces are cut anew.
    int settling = 0;
    /// Where its vertices lie in the shared buffer, and in which filling of that buffer.
    struct Seat {
        size_t first = 0, count = 0;
        int filling = 0;
        bool uploaded = false;
    } seat;

private:
    void TakeShape(const View& view);
    void TakeLook();
    void DressOwn();
    void Settle(std::span<const Bounds> rooms);
    /// Whether the quality draws small things plainer, and it has a plain mesh to draw them from.
    bool WantsPlainPieces() const;

    const Mesh* mesh = nullptr;
    const Mesh* plainMesh = nullptr;
    Mat4 matrix{1};
    int shapeVersion = 0, settledRooms = 0;
    bool settledPlain = false;
    std::vector<Material> materials;
    MaterialOverrides overrides;

    bool loose;
    bool resting = false;
    float restsAt = -kInfinity;

    DressedMesh own, plainOwn;
    GpuMesh ownMesh = DrawVertex::MakeGpuMesh(), plainOwnMesh = DrawVertex::MakeGpuMesh();
    bool ownDressed = false, ownUploaded = false, plainUploaded = false, piecesDressed = false;
};

}  // namespace tiptoe
