/*
 * Moves an effect's time on in each late frame, passes it to the material, and draws the camera's
 * picture through that material. `SetTime` applies the loop type and, when the effect is over,
 * removes the component itself, so its caller must stop on false. The water shader takes a further
 * step: its gradient is stored as `Texture2`, which makes `dorp` feed the drops from the following
 * frame on.
 */
#include "game/reader/stage/CameraFilter.h"

#include "engine/motion/Curve.h"

namespace Zandrel {
namespace {

constexpr std::string_view WaterShader = "Story/Water Wave";
/// An endless effect starts over after this many durations, before its time loses precision.
constexpr float RoundsBeforeRestart = 50;

constexpr float DropAgePerFrame = 0.5f;
constexpr float OldestDrop = 254;
constexpr int DropKinds = 3;
constexpr float HiddenDropKind = -1;
constexpr float HiddenDropX = -5;

/// The height of the water across a spreading ring.
Shared<Texture> MakeGradient() {
    constexpr int Width = 2048;
    Curve wave;
    ParseValue(
        "Smooth 0: 0.5; 0.05: 1; 0.15: 0.1; 0.25: 0.8; 0.35: 0.3; 0.45: 0.6; 0.55: 0.4; 0.65: 0.55; "
        "0.75: 0.46; 0.85: 0.52; 0.99: 0.5",
        wave);
    // The curve swings ever less around its rest value 0.5, which is stored as 128, since 127.5
    // rounds up.
    std::array<uint8_t, Width> pixels{};
    for (int i = 0; i < Width; ++i) pixels[i] = uint8_t(std::lround(wave.Evaluate(float(i) / Width) * 255));
    const auto gradient = MakeShared<Texture>(Width, 1, Texture::EFormat::OneChannel);
    gradient->Update({0, 0, Width, 1}, pixels.data());
    return gradient;
}

} // namespace

void CameraFilter::OnLateFrame() {
    if (!SCMaterial) {
        if (Type == LoopType::Back) Close();
        return;
    }
    if (!SetTime()) return;
    // With a `Duration` of 2, a time beyond 100 goes back to 2 rather than to 0.
    if (TimeX > Duration * RoundsBeforeRestart) TimeX = Duration;
    SCMaterial->SetFloat("_TimeX", TimeX);
    if (Texture2) dorp();
    if (SCMaterial->ShaderName() == WaterShader) SetGradTexture();
}

void CameraFilter::OnRenderImage(const Shared<RenderTexture>& source, const Shared<RenderTexture>& destination) {
    if (SCMaterial) SCMaterial->SetVector("_ScreenResolution", {source->Size().x, source->Size().y, 0, 0});
    destination->Blit(source, SCMaterial);
}

bool CameraFilter::SetTime() {
    const float delta = Time::Delta();
    bool ended = false;
    switch (Type) {
        case LoopType::Always: TimeX += delta; break;
        case LoopType::Back:
            // Only a time already below `Duration` can end here, so the first step down from the
            // top never does. An effect that starts with `TimeX` at 0 ends on its first frame.
            ended = TimeX < Duration && TimeX - delta <= 0;
            TimeX = std::min(TimeX, Duration) - delta;
            break;
        case LoopType::Once:
            TimeX += delta;
            ended = TimeX >= Duration;
            break;
        case LoopType::Loop: TimeX = TimeX + delta >= Duration ? 0 : TimeX + delta; break;
        case LoopType::Cycle:
            // The turn takes a frame in which time stands still. `Type` itself changes, and `Back`
            // then cuts off what went beyond `Duration`.
            if (TimeX <= Duration)
                TimeX += delta;
            else
                Type = LoopType::Back;
            break;
        case LoopType::YoYo:
            if (m_returning ? TimeX >= 0 : TimeX <= Duration) {
                TimeX += m_returning ? -delta : delta;
            } else {
                TimeX = m_returning ? 0 : Duration;
                m_returning = !m_returning;
            }
            break;
    }
    if (ended) Close();
    return !ended;
}

void CameraFilter::Close() {
    RemoveComponentNow();
}

// All four drops start at age 0 and age alike, so they are replaced together, on call 509, when
// 254.5 passes the limit.
void CameraFilter::dorp() {
    static const Curve spread{{0, 0.01f}, {64, 5}, {128, 80}, {255, 255}, {300, 255}};
    int number = 0;
    for (Vec4& drop : Coord) {
        drop.z += DropAgePerFrame;
        if (drop.w == HiddenDropKind) drop.x = HiddenDropX;
        if (drop.z > OldestDrop)
            drop = {Random::Range(0.f, 0.9f), Random::Range(0.2f, 1.1f), 0, float(Random::Range(0, DropKinds))};
        SCMaterial->SetVector(Format("Coord{0}", ++number),
                              {drop.x, drop.y, std::trunc(spread.Evaluate(drop.z)), drop.w});
    }
    SCMaterial->SetTexture("Texture2", Texture2);
    SCMaterial->SetTexture("Texture3", Texture3);
}

void CameraFilter::SetGradTexture() {
    if (!m_gradient) m_gradient = MakeGradient();
    Texture2 = m_gradient;
    SCMaterial->SetTexture("_GradTex", m_gradient);
}

} // namespace Zandrel
