/*
 * Renders an object and its children into a small texture with a clear ground. `RenderIcon`
 * gathers the models, draws them enlarged into a target of its own, reads the pixels back and
 * averages them down. `Framing` fits the view to the vertices, so models of different sizes fill
 * their icons alike.
 */
#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/render/draw/Drawable.h"
#include "engine/render/draw/Studio.h"
#include "engine/render/gpu/RenderTarget.h"

namespace tiptoe {
namespace {

// An icon of 64 pixels is drawn at 192, and nine drawn pixels make one of its own; this smooths
// the edges.
constexpr int kOversampling = 3;
constexpr float kMargin = 1.08f;
/// From the front, a little above and to one side.
constexpr Vec3 kViewAngles{24, 208, 0};

struct Posed {
    MeshRenderer* renderer;
    Mat4 matrix;
};

/// The models on the object and below, placed as if it stood at the origin, whatever its own pose.
void Gather(const Object& object, const Mat4& matrix, std::vector<Posed>& models) {
    // Switched-off renderers are left out, and an inactive child takes everything below it along.
    // The root's own active state is not looked at.
    for (MeshRenderer* renderer : object.GetAll<MeshRenderer>()) {
        if (renderer->IsEnabled()) models.push_back({renderer, matrix});
    }
    for (const Object* child : object.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Mat4 pose = glm::translate(matrix, child->LocalPosition()) * glm::mat4_cast(child->LocalRotation());
        Gather(*child, glm::scale(pose, child->LocalScale()), models);
    }
}

/// Upside down, so that the rows read back top first.
View Framing(const std::vector<Posed>& models, int pixels) {
    const Mat4 turn = glm::mat4_cast(glm::conjugate(Euler(kViewAngles)));
    Bounds seen;
    for (const Posed& model : models) {
        const Mat4 toView = turn * model.matrix;
        for (const MeshVertex& vertex : model.renderer->GetMesh().vertices)
            seen.Include(Vec3(toView * Vec4(vertex.position, 1)));
    }
    // With no vertices there is nothing to measure; a stand-by box keeps the projection from
    // having zero width.
    if (seen.IsEmpty()) seen = Bounds::Around(Vec3(0), Vec3(1));
    // The larger side decides, as the icon is square: a model 2 wide and 1 high gives 1 * 1.08.
    // The depth range runs from 0 to twice `distance`, with the model in its middle.
    const float half = std::max(seen.Size().x, seen.Size().y) / 2 * kMargin, distance = Radius(seen) * 5;
    return View(glm::translate(Mat4(1), kForward * distance - seen.Center()) * turn,
                glm::orthoLH_NO(-half, half, half, -half, 0.f, 2 * distance), Vec2(pixels));
}

void DrawModels(Studio& studio, const std::vector<Posed>& models, int pixels) {
    const View view = Framing(models, pixels);
    // The sun's direction comes from the view, so it stays the same in the picture however the
    // model is turned.
    const Lighting lighting{.skyLight = Vec3(0.72f),
                            .groundLight = Vec3(0.42f),
                            .towardSun = glm::normalize(view.up - view.right * 0.6f - view.forward),
                            .sunColor = {0.62f, 0.58f, 0.5f}};
    studio.Begin(view, {}, true);
    // Opaque groups of all models go first, since blended ones need what lies behind them to be in
    // the picture already.
    for (const bool blended : {false, true}) {
        for (const Posed& model : models) {
            Drawable drawable(*model.renderer);
            drawable.RefreshAlone(view);
            for (const DressedMesh::Group& group : drawable.Own().groups) {
                if (group.state.blended != blended) continue;
                // Takes the gathered matrix, not the object's world matrix, which would put the
                // model outside the frame.
                studio.UseSurface(lighting, group.state, model.matrix);
                drawable.OwnMesh().Draw(group.first, group.count);
            }
        }
    }
    studio.End();
}

/// Averages blocks of pixels, and takes the alpha back out of the colours.
Bitmap Shrunk(const Bitmap& large) {
    Bitmap small(large.width / kOversampling, large.height / kOversampling);
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Vec4 sum(0);
            // Walks the block row by row: i = 5 is column 2 of row 1.
            for (int i = 0; i < kOversampling * kOversampling; ++i) {
                sum += large.Get(x * kOversampling + i % kOversampling, y * kOversampling + i / kOversampling);
            }
            // Blending onto clear black leaves colours scaled by their alpha. With three of nine
            // pixels solid red the sum is (3, 0, 0, 3), which gives full red at alpha 0.33;
            // dividing by nine alone would darken the rim. Blocks with no alpha stay clear and
            // avoid a division by zero.
            if (sum.w > 0) small.Set(x, y, Vec4(Vec3(sum) / sum.w, sum.w / (kOversampling * kOversampling)));
        }
    }
    return small;
}

}  // namespace

Asset<Texture> RenderIcon(const Object& model, int size, Vec3 turn) {
    Studio* studio = Studio::Current();
    // Callers must expect null while there is no studio to draw with.
    if (!studio) return nullptr;
    std::vector<Posed> models;
    Gather(model, glm::mat4_cast(Euler(turn)), models);

    Bitmap large(size * kOversampling, size * kOversampling);
    const KeepFramebuffer keep;
    RenderTarget target;
    target.Bind(large.width, large.height);
    // `glClear` obeys the scissor box and the depth mask, so both are set before it; otherwise old
    // contents could remain.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawModels(*studio, models, large.width);
    // Rows of four-byte pixels need no padding at GL's default alignment, so they fit the bitmap
    // exactly.
    glReadPixels(0, 0, large.width, large.height, GL_RGBA, GL_UNSIGNED_BYTE, large.pixels.data());
    return Texture::FromPixels(Shrunk(large));
}

}  // namespace tiptoe
