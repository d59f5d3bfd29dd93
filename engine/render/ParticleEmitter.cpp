/*
 * Simulates one emitter's particles on the CPU and draws them as quads that face the camera. In a
 * late frame the live particles are moved and aged first, then new ones are added, their number
 * being the difference between two running totals from DueBy. Particles are kept in world space,
 * or in the object's own space when attached, and ParticlesToWorld bridges the two. Bounds and
 * drawing both go through Place, so they agree on centre, streak and size.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/DrawKit.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Graphics.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {

// The two ends may be given in either order.
float Within(Vec2 range)
{
    return Random::Range(std::min(range.x, range.y), std::max(range.x, range.y));
}

// Spread evenly over the band of the unit sphere between two heights.
Vec3 RandomDirection(Vec2 heights)
{
    // Equal steps of height cut a sphere into bands of equal area, so an even height and an even
    // turn give an even spread.
    const float height = Within(heights);
    const float turn = Random::Range(0.0f, 2 * Pi);
    // Clamped because rounding could leave a number just below zero under the root.
    const float reach = std::sqrt(Clamp01(1 - height * height));
    return {reach * std::cos(turn), height, reach * std::sin(turn)};
}

// Blends between evenly spaced keys: with four of them, half a life gives place 1.5, the middle
// between keys 1 and 2. At the end of life the second index is held at the last key.
template <class T>
T OverLife(const std::vector<T>& keys, float fraction, const T& fallback)
{
    if (keys.empty())
        return fallback;
    const float place = Clamp01(fraction) * static_cast<float>(keys.size() - 1);
    const auto index = Saturate<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

} // namespace

// The running state (m_particles, m_emitting, m_time) is not listed, as Restart sets it on every
// activation.
void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& type)
{
    using Self = ParticleEmitter;
    type.Field("delay", &Self::delay).Field("duration", &Self::duration).Field("loop", &Self::loop);
    type.Field("burst", &Self::burst).Field("rate", &Self::rate).Field("attached", &Self::attached);
    type.Field("emitter", &Self::emitter).Field("radius", &Self::radius).Field("angle", &Self::angle);
    type.Field("lifetime", &Self::lifetime).Field("speed", &Self::speed).Field("spin", &Self::spin);
    type.Field("size", &Self::size).Field("colors", &Self::colors).Field("shape", &Self::shape);
    type.Field("gravity", &Self::gravity).Field("drag", &Self::drag).Field("stretch", &Self::stretch);
    type.Field("sizeOverLife", &Self::sizeOverLife).Field("colorOverLife", &Self::colorOverLife);
}

void ParticleEmitter::OnEnabled()
{
    Renderer::OnEnabled();
    Restart();
}

void ParticleEmitter::Restart()
{
    m_particles.clear();
    m_emitting = true;
    m_time = 0;
}

// Reaches emitters on inactive objects too, but enabling one of those later starts it again
// through OnEnabled.
void ParticleEmitter::StopEmittingWithChildren()
{
    for (const Handle<ParticleEmitter>& below :
         Owner().GetComponentsInChildren<ParticleEmitter>(Inactive::Include))
        below->StopEmitting();
}

void ParticleEmitter::OnLateFrame()
{
    // Comes before the check, so that live particles go on flying and ageing once emission has
    // stopped. New ones are not moved in the frame that makes them.
    Advance(Time::Delta());
    if (!m_emitting)
        return;
    const double before = DueBy(m_time);
    m_time += Time::Delta();
    // Particles beyond the limit are dropped, not made up for later, since m_time has already
    // moved on.
    for (int due = Saturate<int>(DueBy(m_time) - before); due > 0 && ParticleCount() < MaxParticles; --due)
        Emit();
    // Decided after emitting, so that the frame which passes the end still makes what was due up
    // to it.
    m_emitting = loop || m_time <= delay + duration;
}

// A running total, so that fractions carry over from frame to frame: at a rate of 10 and 60 frames
// a second, a particle comes about every sixth frame. With loop, burst 5, rate 10, duration 2 and
// a full share, 2.5 seconds after the delay give 2 * 5 + 25 = 35.
double ParticleEmitter::DueBy(double time) const
{
    const double running = time - delay;
    if (running <= 0)
        return 0;
    // A loop without a duration counts as one round, which also avoids dividing by zero.
    const double rounds = loop && duration > 0 ? std::ceil(running / duration) : 1;
    const double flowing = loop ? running : std::min<double>(running, duration);
    const double share = Graphics::Get().Level().particleShare;
    return rounds * std::ceil(burst * share) + std::floor(flowing * rate * share);
}

void ParticleEmitter::Advance(float seconds)
{
    // Attached particles live in the object's space, so world down is turned back into its axes
    // and the scale comes in later with the matrix. Loose ones are in world space and need the
    // scale here.
    const Vec3 down =
        attached ? glm::conjugate(GetTransform().Rotation()) * -Axis::Up : -Axis::Up * WorldScale();
    // Exponential, so that the speed lost over a second does not depend on the frame rate.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.velocity = particle.velocity * kept + down * gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleEmitter::Emit()
{
    // In the order of EmitterShape.
    const Vec2 bands[] = {{-1, 1}, {std::cos(glm::radians(angle)), 1}, {0, 0}};
    // An angle of 25 degrees gives a cone heights from about 0.906 to 1. A ring has height 0
    // alone, so its particles fly out flat.
    const Vec3 direction = RandomDirection(bands[static_cast<int>(emitter)]);
    // A cone starts on a flat disc across its axis, so the height is taken out.
    const Vec3 outwards = emitter == EmitterShape::Cone ? Normalized(direction * Vec3(1, 0, 1)) : direction;
    // The root spreads the starts evenly over that disc. Without it, half of them would fall
    // within half the radius, which holds only a quarter of the area.
    const float distance =
        emitter == EmitterShape::Ring ? radius : radius * std::sqrt(Random::Range(0.0f, 1.0f));
    // Loose particles are fixed in world space at birth, so moving the object later leaves them
    // behind. The 1 and 0 below let the position take the translation while the velocity only
    // turns and scales.
    const Mat4 toParticles = attached ? Mat4(1) : GetTransform().LocalToWorld();
    m_particles.push_back({
        .position = toParticles * Vec4(outwards * distance, 1),
        .velocity = toParticles * Vec4(direction * Within(speed), 0),
        .color = colors.empty() ? Color::White : colors[Random::Range(0, static_cast<int>(colors.size()))],
        .size = Within(size),
        .angle = spin == Vec2(0) ? 0 : Random::Range(0.0f, 360.0f),
        .spin = Within(spin),
        .lifetime = Within(lifetime),
    });
}

Mat4 ParticleEmitter::ParticlesToWorld() const
{
    return attached ? GetTransform().LocalToWorld() : Mat4(1);
}

float ParticleEmitter::WorldScale() const
{
    // Measures the x axis alone, so it fits objects that are scaled evenly.
    return glm::length(Vec3(GetTransform().LocalToWorld()[0]));
}

ParticleEmitter::Placed ParticleEmitter::Place(const Particle& particle, const Mat4& toWorld,
                                               float scale) const
{
    // The size is stored unscaled in both spaces, so it takes the scale here, while the matrix
    // covers centre and streak.
    return {toWorld * Vec4(particle.position, 1), toWorld * Vec4(particle.velocity * stretch / 2.0f, 0),
            particle.size * OverLife(sizeOverLife, particle.age / particle.lifetime, 1.0f) * scale / 2};
}

Bounds ParticleEmitter::WorldBounds() const
{
    const Mat4 toWorld = ParticlesToWorld();
    const float scale = WorldScale();
    // Starts as a point at the object, so that an emitter without particles still has bounds.
    Bounds bounds{GetTransform().Position(), GetTransform().Position()};
    for (const Particle& particle : m_particles) {
        const Placed placed = Place(particle, toWorld, scale);
        const Vec3 reach = glm::abs(placed.streak) + placed.halfSize;
        bounds = bounds.Joined({placed.center - reach, placed.center + reach});
    }
    return bounds;
}

void ParticleEmitter::EnqueueVisible(DrawQueue& queue, float)
{
    // By the object's depth, so that the emitters of one effect keep their order as their particles fly.
    if (!m_particles.empty())
        queue.Add(*this,
                  {Stage::Transparent, SortingOrder(), queue.GetView().DepthOf(GetTransform().Position())});
}

void ParticleEmitter::Draw(const View& view)
{
    const Mat4 toWorld = ParticlesToWorld();
    const float scale = WorldScale();
    QuadBatch quads;
    for (const Particle& particle : m_particles) {
        const Placed placed = Place(particle, toWorld, scale);
        // Only the part of the streak across the view counts: flight straight at the camera
        // lengthens nothing.
        const Vec2 streak(glm::dot(placed.streak, view.right), glm::dot(placed.streak, view.up));
        // A streak sets the direction of its quad, so angle and spin show only on particles
        // without one.
        const float turn = streak == Vec2(0) ? glm::radians(particle.angle) : std::atan2(streak.y, streak.x);
        const Vec3 right = view.right * std::cos(turn) + view.up * std::sin(turn);
        const Vec3 up = view.up * std::cos(turn) - view.right * std::sin(turn);
        quads.Add(placed.center, right * (placed.halfSize + glm::length(streak)), up * placed.halfSize,
                  particle.color * OverLife(colorOverLife, particle.age / particle.lifetime, Color::White));
    }
    quads.Draw(view, FirstMaterial(), DrawKit::Get().ShapeTexture(shape));
}

} // namespace engine
