#pragma once

#include "engine/math/Random.h"
#include "engine/render/Billboard.h"
#include "engine/render/Renderer.h"

namespace tiptoe {

class Collider;

/// For a component beside a ParticleSystem that `collides`.
struct ParticleListener {
    virtual void OnParticleCollision(Object& other, Vec3 point) = 0;
};

/// Specks that leave its object along +Z, fly through the world and fade: steam, dust, water, snow, sparks.
class ParticleSystem : public Renderer {
public:
    static void Describe(Type<ParticleSystem>& type);

    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;

    /// Emits the burst, and then at the rate until the duration is over.
    void Play();
    /// Emits no more; what is in the air flies on.
    void Stop() { playing = false; }
    void Clear() { particles.clear(); }
    bool IsPlaying() const { return playing; }
    int Count() const { return static_cast<int>(particles.size()); }

    /// While off, a playing system adds nothing.
    bool emitting = true;
    /// While off, it is simulated but not drawn.
    bool visible = true;
    /// Particles a second.
    float rate = 10;
    int maxParticles = 300;
    /// The box around its object in which they are born.
    Vec3 area{0};
    Color startColor;
    /// Seconds, drawn between two bounds.
    Vec2 lifetime{1};

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, turn;
    };

    void Emit(int count);
    /// False once the particle is spent.
    bool Fly(Particle& particle, float seconds);
    void AddOwnMaterials(List<Asset<Material>>& all) override;
    const Mesh& Shape(const View& view) override;
    bool FacesView() const override { return true; }

    bool playOnEnable = false, collides = false, glows = false;
    int burst = 0;
    /// 0 is for ever.
    float duration = 0;
    /// Each is drawn between two bounds.
    Vec2 speed{1}, size{0.1f};
    /// Degrees off +Z; 180 is every way.
    float spread = 15;
    /// Downwards, in metres a second squared.
    float gravity = 0;
    float drag = 0, spin = 0;
    Curve sizeOverLife{{{0, 1}}}, alphaOverLife{{{0, 0}, {0.1f, 1}, {0.6f, 1}, {1, 0}}};
    Speck speck = Speck::Soft;
    /// Particles end within its bounds: a cheap way to keep the weather out of a house.
    Ref<Collider> shelter;

    bool playing = false;
    float played = 0, owed = 0;
    std::vector<Particle> particles;
    RandomGenerator random;
    Mesh mesh;
};

}  // namespace tiptoe
