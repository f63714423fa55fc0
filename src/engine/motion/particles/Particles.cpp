/*
 * Moves, bears and draws the particles of an emitter. Once a frame `OnLateFrame` calls `Run`,
 * which cuts the time into short steps; `Step` moves the living, drops the dead and adds the
 * births that `BirthsIn` counts. `m_particles` then waits until the attached graphic or renderer
 * calls `BuildMesh`. Positions are in the node's space, or in the world's with `trail`, so `Step`,
 * `Bear` and `BuildMesh` must agree on that setting.
 */
#include "engine/motion/particles/Particles.h"

#include "engine/canvas/Canvas.h"
#include "engine/motion/particles/ParticleViews.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Loop.h"

namespace Engine {
namespace {

constexpr float LongestStep = 1 / 20.f;
constexpr float LongestRun = 60;
constexpr int MostParticles = 5000;
constexpr float SwaysPerSecond = 0.4f;

// Gives successive plays different seeds. The reset phase sets it back to 0, so the same order of
// plays then draws the same numbers again.
unsigned s_plays = 0;
[[maybe_unused]] const bool s_joined = Loop::Join(EPhase::Reset, [] { s_plays = 0; });

Shared<Sprite> SoftDot() {
    static std::weak_ptr<Sprite> s_dot;
    if (auto dot = s_dot.lock()) return dot;
    constexpr int side = 64;
    constexpr float middle = (side - 1) / 2.f;
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const float distance = Vec2{x - middle, y - middle}.Length() / middle;
            bitmap.SetPixel(x, y, Color::White().WithAlpha(Eased(EEase::Smooth, 1 - distance)));
        }
    const Shared<Sprite> dot = Sprite::FromTexture(Texture::FromBitmap(bitmap, "dot"));
    s_dot = dot.Pointer();
    return dot;
}

Vec2 Heading(float degrees) {
    return {std::cos(degrees * DegreesToRadians), std::sin(degrees * DegreesToRadians)};
}

} // namespace

REGISTER_COMPONENT(Particles)

void Particles::Play() {
    if (m_playing) return;
    m_playing = m_burstDue = true;
    m_time = -delay;
    m_owedBirths = 0;
    // Spread out, as neighbouring seeds begin with nearly the same numbers.
    constexpr unsigned seedStride = 2654435761u;
    m_random.seed(++s_plays * seedStride);
    // Long enough to pass the delay and one longest life, after which the oldest particles die as
    // new ones are born. `Run` caps it at `LongestRun`.
    if (prewarm && loop) Run(delay + std::max(life.x, life.y));
}

void Particles::Changed() {
    if (const Ref<Node> node = GetNode())
        node->MarkChanged();
    else
        Loop::MarkChanged();
}

void Particles::Clear() {
    if (!m_particles.empty()) Changed();
    m_particles.clear();
}

void Particles::Simulate(float seconds) {
    // `Play` returns at once while emitting, so without this the round, the seed and the burst
    // would not start over.
    Stop();
    Clear();
    Play();
    Run(seconds);
}

void Particles::SetAlpha(float alpha) {
    if (std::exchange(m_alpha, alpha) != alpha) Changed();
}

void Particles::SetSortingOrder(int order) {
    m_sortingOrder = order;
    // A graphic is no renderer and skips this; the stored order reaches a later renderer through
    // `ChooseView`.
    if (const auto renderer = m_view.As<Renderer>()) renderer->SetSortingOrder(order);
}

void Particles::OnActivated() {
    if (m_playOnActivation) Play();
}

void Particles::OnDeactivated() {
    Stop();
    Clear();
}

void Particles::OnParentChanged() {
    if (m_view) ChooseView();
}

void Particles::OnDestroyed() {
    if (m_view) m_view->RemoveComponent();
}

void Particles::OnLateFrame() {
    Run(Time::Delta());
}

void Particles::ChooseView() {
    const bool onCanvas = bool(Canvas::Of(OwnNode()));
    if (m_view && onCanvas == bool(m_view.As<Graphic>())) return;
    if (m_view) m_view->RemoveComponentNow();
    const auto attach = [&](auto view) {
        view->SetMaterial(m_material);
        m_view = OwnNode().Attach(std::move(view));
    };
    if (onCanvas)
        attach(std::make_unique<ParticleGraphic>(this));
    else
        attach(std::make_unique<ParticleRenderer>(this));
    SetSortingOrder(m_sortingOrder);
}

void Particles::Run(float seconds) {
    // 0.12 seconds become steps of 0.05, 0.05 and 0.02. Time beyond `LongestRun` is dropped, and
    // the loop ends early once nothing emits or lives.
    for (seconds = std::min(seconds, LongestRun); seconds > 0 && IsPlaying(); seconds -= LongestStep)
        Step(std::min(seconds, LongestStep));
}

void Particles::Step(float seconds) {
    const bool hadAny = !m_particles.empty();
    // World positions need gravity in world units: at a world scale of 2, a pull of -100 becomes
    // -200. The node's rotation does not turn it.
    const Vec2 pull = trail ? gravity * OwnNode().WorldScale().XY() : gravity;
    const float keptSpeed = std::exp(-drag * seconds);
    for (Particle& particle : m_particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    m_particles.RemoveIf([](const Particle& particle) { return particle.age >= particle.life; });

    // Counted even with emission off, so that the rounds advance. Newborns come after the move and
    // start at age 0; births beyond the limit are lost, not owed.
    const int births = m_playing ? BirthsIn(seconds) : 0;
    for (int i = 0; m_emission && i < births && Count() < std::min(limit, MostParticles); ++i)
        m_particles.push_back(Bear());
    if ((hadAny || !m_particles.empty()) && m_alpha > 0) Changed();
}

int Particles::BirthsIn(float seconds) {
    m_time += seconds;
    if (m_time < 0) return 0;
    // Only time past the delay counts. A rate of 10 over steps of 0.05 owes 0.5 a step, so one is
    // born every second step and the fraction carries over.
    m_owedBirths += rate * std::min(seconds, m_time) + (std::exchange(m_burstDue, false) ? burst : 0);
    if (m_time >= duration) {
        // The overshoot goes into the next round, which keeps loops in time; a `duration` of 0
        // would make `fmod` give NaN.
        m_time = duration > 0 ? std::fmod(m_time, duration) : 0;
        m_playing = m_burstDue = loop;
    }
    const int births = Numbers::Floor(m_owedBirths);
    m_owedBirths -= births;
    return births;
}

Particles::Particle Particles::Bear() {
    constexpr Vec2 anyShare{0, 1}, anyAngle{0, 360};
    const Rect area = OwnNode().LocalRect();
    Particle particle{};
    particle.position = {Pick({area.min.x, area.max.x}), Pick({area.min.y, area.max.y})};
    // The root spreads them evenly over the disc: a share of 0.25 lands at half the radius, which
    // encloses a quarter of the area.
    const float distance = radius * std::sqrt(Pick(anyShare));
    particle.position += Heading(Pick(anyAngle)) * distance;
    const Vec2 heading = Heading(direction + Pick({-spread / 2, spread / 2}));
    particle.velocity = heading * Pick(speed);
    if (trail) {
        particle.position = OwnNode().ToWorld(particle.position);
        particle.velocity = OwnNode().WorldMatrix().ApplyToVector(particle.velocity);
    }
    particle.life = Pick(life);
    particle.size = Pick(size);
    particle.angle = Pick(angle);
    particle.spin = Pick(spin);
    particle.swayPhase = Pick(anyShare);
    particle.color = Lerp(color, color2.value_or(color), Pick(anyShare));
    return particle;
}

float Particles::Pick(Vec2 range) {
    return Lerp(range.x, range.y, static_cast<float>(m_random()) / static_cast<float>(std::minstd_rand::max()));
}

const Mesh& Particles::BuildMesh() {
    m_mesh.Clear();
    if (m_particles.empty() || m_alpha <= 0) return m_mesh;
    if (!sprite && !m_dot) m_dot = SoftDot();
    const Sprite& picture = sprite ? *sprite : *m_dot;
    // Width 1 and height in proportion: a 64 by 32 sprite gives (1, 0.5), and a size of 24 draws
    // it 24 by 12.
    const Vec2 shape = picture.Size() / picture.Size().x;
    const Affine toLocal = trail ? OwnNode().WorldMatrix().Inverse() : Affine();
    m_mesh.additive = additive;
    for (const Particle& particle : m_particles) {
        const float lived = particle.age / particle.life;
        // Added only to the drawn place, so it never builds up in the position. The phase is a
        // share of a full swing, which takes 2.5 seconds.
        const float drift = sway * std::sin((particle.swayPhase + particle.age * SwaysPerSecond) * 2 * Pi);
        const Affine place = Affine::Place(toLocal.Apply(particle.position) + Vec2{drift, 0}, particle.angle,
                                           shape * (particle.size * sizeOverLife.Evaluate(lived)));
        const int first = m_mesh.vertices.Count();
        m_mesh.AddSprite(picture, {{-0.5f, -0.5f}, {0.5f, 0.5f}},
                         particle.color.WithAlpha(particle.color.a * alphaOverLife.Evaluate(lived) * m_alpha));
        for (Vertex& vertex : std::span(m_mesh.vertices).subspan(first)) vertex.position = place.Apply(vertex.position);
    }
    return m_mesh;
}

} // namespace Engine
