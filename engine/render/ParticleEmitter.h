#pragma once

#include "engine/base/Color.h"
#include "engine/render/ParticleShape.h"
#include "engine/render/Renderer.h"

#include <vector>

namespace engine {

// Where particles start and which way they fly. Cone and Ring lie around the object's up axis.
enum class EmitterShape { Sphere, Cone, Ring };

constexpr std::string_view EnumNames(EmitterShape)
{
    return "Sphere Cone Ring";
}

// Flat particles that face the camera, drawn with the first material or else with plain alpha blending.
// Lengths scale with the object, so the same emitter works inside a panel. It starts afresh whenever it is
// activated.
class ParticleEmitter final : public Renderer {
public:
    static constexpr int MaxParticles = 1000;

    static void Describe(TypeBuilder<ParticleEmitter>& type);

    void Restart();
    // Live particles run out.
    void StopEmitting() { m_emitting = false; }
    // Also every emitter below this one's object.
    void StopEmittingWithChildren();
    bool IsEmitting() const { return m_emitting; }
    int ParticleCount() const { return static_cast<int>(m_particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(const View& view) override;

    // After the delay, each round of `duration` seconds opens with a burst and goes on at `rate` a second.
    float delay = 0;
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;

    EmitterShape emitter = EmitterShape::Sphere;
    float radius = 0;
    // Degrees from a cone's axis to its side.
    float angle = 25;
    // Whether live particles move with the object.
    bool attached = false;

    // Each particle draws its own value from these ranges. Spin is in degrees a second.
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.2f};
    Vec2 spin{0};
    // Each particle takes one; white when there is none.
    std::vector<Color> colors;

    ParticleShape shape = ParticleShape::Disc;
    // Downward acceleration.
    float gravity = 0;
    // The rate at which speed decays, a second.
    float drag = 0;
    // Draws a particle this many seconds of its flight longer.
    float stretch = 0;
    // Factors spread evenly over a particle's life.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;

protected:
    void OnEnabled() override;
    void OnLateFrame() override;
    int UpdateOrder() const override { return AfterMovement; }
    void EnqueueVisible(DrawQueue& queue, float depth) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    // A particle in world space. The streak is half of what stretching adds.
    struct Placed {
        Vec3 center;
        Vec3 streak;
        float halfSize;
    };

    void Advance(float seconds);
    // How many particles are made from the start up to that time.
    double DueBy(double time) const;
    void Emit();
    Mat4 ParticlesToWorld() const;
    float WorldScale() const;
    Placed Place(const Particle& particle, const Mat4& toWorld, float scale) const;

    std::vector<Particle> m_particles;
    bool m_emitting = false;
    double m_time = 0;
};

} // namespace engine
