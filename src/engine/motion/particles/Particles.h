#pragma once

#include <random>

#include "engine/gfx/Material.h"
#include "engine/gfx/Mesh.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace Engine {

/// How particles are born and how they move, in the units of their node. A `Vec2` called a range is the least and the
/// greatest value, between which each particle draws its own.
struct ParticleSettings {
    /// Without one, a soft round dot.
    Shared<Sprite> sprite;
    bool additive = false;

    /// Births a second, and births at once at the start of each round.
    float rate = 10;
    int burst = 0;
    int limit = 200;
    /// Seconds of a round, and before the first.
    float duration = 1;
    float delay = 0;
    bool loop = true;
    /// It starts as if it had long been running.
    bool prewarm = false;

    /// They are born anywhere in the node's rectangle, and up to this far from there.
    float radius = 0;
    /// Once born they stay behind when the node moves.
    bool trail = false;
    /// Degrees anticlockwise from the right, and the width of the fan around that.
    float direction = 90;
    float spread = 360;
    Vec2 gravity;
    /// How fast they lose speed, per second.
    float drag = 0;
    /// How far they drift from side to side.
    float sway = 0;

    /// Ranges. The size is the width; the spin is in degrees a second.
    Vec2 life{1, 1};
    Vec2 speed{100, 100};
    Vec2 size{24, 24};
    Vec2 angle;
    Vec2 spin;

    /// With a second colour each particle gets one between the two.
    Color color;
    std::optional<Color> color2;
    /// Factors over the life, from 0 to 1.
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0, 0}, {0.1f, 1}, {0.6f, 1}, {1, 0}};

    FIELDS(ParticleSettings, sprite, additive, rate, burst, limit, duration, delay, loop, prewarm, radius, trail,
           direction, spread, gravity, drag, sway, life, speed, size, angle, spin, color, color2, sizeOverLife,
           alphaOverLife)
};

/// A particle emitter. On a canvas it is drawn in the tree's order and obeys clips and groups; elsewhere it is drawn in
/// the world by its sorting order. Deactivating it takes its particles away.
class Particles : public Component, public ParticleSettings {
public:
    /// Starts the first round, unless it is emitting already.
    void Play();
    /// No more are born; those alive live on.
    void Stop() { m_playing = false; }
    void Clear();
    /// Clears, starts over and runs this far at once.
    void Simulate(float seconds);
    /// While it emits or any particle is alive.
    bool IsPlaying() const { return m_playing || !m_particles.empty(); }
    int Count() const { return m_particles.Count(); }
    /// With emission off the rounds go on, but nothing is born.
    bool IsEmissionEnabled() const { return m_emission; }
    void SetEmissionEnabled(bool enabled) { m_emission = enabled; }

    /// Fades the whole effect.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    void SetSortingOrder(int order);

    /// In the node's space.
    const Mesh& BuildMesh();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnStarted() override { ChooseView(); }
    void OnParentChanged() override;
    void OnDestroyed() override;

private:
    /// Has the next frame drawn where the particles show.
    void Changed();
    struct Particle {
        /// In the world if they trail.
        Vec2 position, velocity;
        float age, life, size, angle, spin, swayPhase;
        Color color;
    };

    void OnLateFrame() override;
    void ChooseView();
    void Run(float seconds);
    void Step(float seconds);
    int BirthsIn(float seconds);
    Particle Bear();
    float Pick(Vec2 range);

    bool m_playOnActivation = true;
    bool m_emission = true;
    float m_alpha = 1;
    int m_sortingOrder = 0;
    Shared<Material> m_material;
    FIELDS(Particles, m_playOnActivation, m_emission, m_alpha, m_sortingOrder, m_material)

    /// The graphic or renderer, added to the node, that draws them.
    Ref<Component> m_view;
    List<Particle> m_particles;
    Mesh m_mesh;
    Shared<Sprite> m_dot;
    /// Its own, so that effects never change what the game's random source gives.
    std::minstd_rand m_random;
    bool m_playing = false;
    bool m_burstDue = false;
    /// Into the round; below 0 during the delay.
    float m_time = 0;
    float m_owedBirths = 0;
};

} // namespace Engine
