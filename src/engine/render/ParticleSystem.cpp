/*
 * Simulates particles in world space and turns them into quads that face the camera. Play starts
 * the system and emits the burst; OnLateUpdate then moves what is in the air, drops what is inside
 * the shelter and emits what the rate owes. Shape rebuilds one shared mesh from the same
 * particles, so its result holds only until the next call.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/draw/View.h"

namespace tiptoe {

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    using T = ParticleSystem;
    type.Base<Renderer>()
        .Field("playOnEnable", &T::playOnEnable)
        .Field("emitting", &T::emitting)
        .Field("visible", &T::visible);
    type.Field("rate", &T::rate)
        .Field("burst", &T::burst)
        .Field("duration", &T::duration)
        .Field("maxParticles", &T::maxParticles);
    type.Field("area", &T::area).Field("spread", &T::spread).Field("speed", &T::speed).Field("lifetime", &T::lifetime);
    type.Field("gravity", &T::gravity).Field("drag", &T::drag).Field("spin", &T::spin).Field("collides", &T::collides);
    type.Field("size", &T::size).Field("sizeOverLife", &T::sizeOverLife).Field("alphaOverLife", &T::alphaOverLife);
    type.Field("color", &T::startColor).Field("speck", &T::speck).Field("glows", &T::glows);
    type.Field("shelter", &T::shelter);
    type.Property("isPlaying", &T::IsPlaying).Property("count", &T::Count);
    type.Operation("Play", &T::Play).Operation("Stop", &T::Stop).Operation("Clear", &T::Clear);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // The path tells apart systems enabled in the same frame, and the frame number varies one that
    // is enabled again later.
    random = RandomGenerator(std::hash<std::string>()(Owner().Path()) + Time::Frame());
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    playing = true;
    played = 0;
    particles.reserve(std::max(maxParticles, 0));
    Emit(burst);
}

void ParticleSystem::OnLateUpdate() {
    if (!playing && particles.empty()) return;
    const float seconds = Time::Delta();
    // By index: a listener may play or clear this system.
    for (size_t i = 0; i < particles.size();) {
        if (Fly(particles[i], seconds)) {
            ++i;
        } else if (i < particles.size()) {
            // The last particle fills the gap and `i` stays put, so the moved one still gets its
            // step this frame. The size is checked again above because a listener may have cleared
            // the list during Fly.
            particles[i] = particles.back();
            particles.pop_back();
        }
    }
    if (shelter) {
        const Bounds dry = shelter->WorldBounds();
        std::erase_if(particles, [&](const Particle& particle) { return dry.Contains(particle.position); });
    }
    if (!playing) return;
    owed += rate * seconds;
    Emit(static_cast<int>(owed));
    // Only the fraction is carried over: at rate 10, a frame of 0.25 s owes 2.5, emits 2 and keeps
    // 0.5. Whole particles refused by `emitting` or `maxParticles` are forgotten, so no backlog
    // bursts out later.
    owed -= std::floor(owed);
    played += seconds;
    // With no rate there is only the burst, so playing ends on the first update.
    if (rate <= 0 || (duration > 0 && played >= duration)) Stop();
}

void ParticleSystem::Emit(int count) {
    const auto between = [this](Vec2 bounds) { return random.Range(bounds.x, bounds.y); };
    for (; emitting && count > 0 && Count() < maxParticles; --count) {
        const Vec3 place{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)};
        // Picking the cosine evenly, not the angle, spreads headings evenly over the cone. The
        // sideways part below is sized to make the heading one unit long.
        const float along = random.Range(std::cos(Radians(spread)), 1.f);
        const Vec3 heading(Normalized(random.InsideUnitCircle()) * std::sqrt(std::max(1 - along * along, 0.f)), along);
        particles.push_back({Owner().PointToWorld(place * area), Owner().DirectionToWorld(heading) * between(speed), 0,
                             between(lifetime), between(size), random.Range(-kPi, kPi)});
    }
}

bool ParticleSystem::Fly(Particle& particle, float seconds) {
    const Vec3 from = particle.position;
    // Dividing keeps drag stable however long the frame is: drag 2 over 0.5 s halves the speed,
    // and no value can reverse it.
    particle.velocity = (particle.velocity - kUp * (gravity * seconds)) / (1 + drag * seconds);
    particle.position += particle.velocity * seconds;
    // The sign of the random starting turn picks the direction, so some spin each way. The sign of
    // `spin` itself has no effect.
    particle.turn += std::copysign(Radians(spin) * seconds, particle.turn);
    particle.age += seconds;
    if (particle.age >= particle.lifetime) return false;
    if (!collides) return true;

    const auto hit = Physics::Linecast(from, particle.position, Physics::kDefaultLayers, Triggers::Ignore);
    // The listener may clear or refill the list, which leaves `particle` dangling; nothing after
    // this call may touch it.
    if (hit) Owner().Send(&ParticleListener::OnParticleCollision, *hit->object, hit->point);
    return !hit;
}

void ParticleSystem::AddOwnMaterials(List<Asset<Material>>& all) {
    // A material set on the renderer is already in the list and wins over the speck.
    if (all.empty()) all.emplace_back(SpeckMaterial(speck))->unlit = glows;
}

const Mesh& ParticleSystem::Shape(const View& view) {
    mesh.Clear();
    if (!visible) return mesh;
    for (const Particle& particle : particles) {
        const float life = Clamp01(particle.age / particle.lifetime),
                    half = particle.size * sizeOverLife.Evaluate(life) / 2;
        const float cosine = std::cos(particle.turn) * half, sine = std::sin(particle.turn) * half;
        AddBillboard(mesh, particle.position, view.right * cosine + view.up * sine,
                     view.up * cosine - view.right * sine, kUp,
                     startColor.WithAlpha(startColor.a * alphaOverLife.Evaluate(life)));
    }
    return mesh;
}

}  // namespace tiptoe
