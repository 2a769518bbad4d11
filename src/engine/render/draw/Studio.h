#pragma once

#include <map>

#include "engine/render/ScreenRect.h"
#include "engine/render/draw/DressedMesh.h"
#include "engine/render/draw/ShaderSources.h"
#include "engine/render/draw/View.h"

namespace tiptoe {

class ShadeVolume;
class ShadowMap;
struct Sky;

/// What holds for a whole picture. As it is made, it has no fog and no grading.
struct Backdrop {
    /// The fog of the current environment, and the running volumes.
    static Backdrop Current();
    bool IsGraded() const { return grade != Mat4(1) || vignette.w > 0; }

    Vec3 fogColor{0};
    Vec2 fog{0};
    Mat4 grade{1};
    Vec4 vignette{0};
};

/// The light within one zone, in linear colours.
struct Lighting {
    Vec3 skyLight{0}, groundLight{0}, towardSun{0, 1, 0}, sunColor{0};
    int lampCount = 0;
    std::array<Vec4, SurfaceVariant::kMostLamps * 3> lamps{};
    ShadeVolume* shade = nullptr;
    ShadowMap* restingShadows = nullptr;
    ShadowMap* movingShadows = nullptr;
};

inline Vec3 Linear(Color color) { return Vec3(ToVec4(color) * ToVec4(color)); }

/// The shaders and patterns of one GL context, and the calls that draw with them.
class Studio {
public:
    /// Null while there is no WorldRenderer.
    static Studio* Current();
    Studio();
    ~Studio();

    /// Starts a picture. The view must outlive it.
    void Begin(const View& view, const Backdrop& backdrop, bool fineSurfaces);
    /// Leaves depth testing, culling and blending off.
    void End();

    /// Readies the surface shader for the next draws. Lighting must stay where and as it is until `End`.
    void UseSurface(const Lighting& lighting, const DrawState& state, const Mat4& model);
    /// Readies the one-colour shader. With a `spread` in pixels, draw four instances.
    void UseFlat(const Mat4& model, Color color, float spread = 0);
    /// Fills whatever is still empty.
    void DrawSky(const Sky& sky);
    /// Puts the nearest depth into the parts of the picture, in its pixels, so that nothing else is drawn there.
    void Hide(std::span<const ScreenRect> parts);

private:
    void BindPatterns(bool fine);
    void SetPictureUniforms(Shader& shader) const;
    void SetLighting(Shader& shader, const Lighting& lighting) const;
    void SetFrontFace(const Mat4& model) const;

    std::map<SurfaceVariant, Shader> surfaceShaders;
    std::map<SkyVariant, Shader> skyShaders;
    Shader flatShader = MakeFlatShader();
    GpuHandle patterns{GpuKind::Texture};
    GpuMesh screen;

    const View* view = nullptr;
    Backdrop backdrop;
    bool fineSurfaces = false;
    const Shader* shaderInUse = nullptr;
    const Lighting* lightingInUse = nullptr;
};

}  // namespace tiptoe
