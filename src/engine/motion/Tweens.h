#pragma once

#include "engine/core/Shared.h"
#include "engine/motion/Tween.h"

namespace Engine {

class AudioSource;
class Camera;
class Graphic;
class Group;
class Material;
class Node;
class Particles;
class ScrollView;
class SpriteRenderer;

/// Starts tweens; see `Tween` for what can be chained. The first argument owns the tween and is its target. One that is
/// gone gives a tween that is over already.
namespace Tweens {

// Any value

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float seconds);
Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds);
Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds);
Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds);
Tween Value(Owner owner, float start, float end, float seconds, std::function<void(float)> set);

// Nodes. `Move` is the local position, `WorldMove` the world's and `Slide` the anchored one.

Tween Move(Ref<Node> node, Vec3 end, float seconds);
Tween MoveX(Ref<Node> node, float end, float seconds);
Tween MoveY(Ref<Node> node, float end, float seconds);
Tween MoveZ(Ref<Node> node, float end, float seconds);
Tween WorldMove(Ref<Node> node, Vec3 end, float seconds);
Tween WorldMoveX(Ref<Node> node, float end, float seconds);
Tween WorldMoveY(Ref<Node> node, float end, float seconds);
Tween Slide(Ref<Node> node, Vec2 end, float seconds);
Tween SlideX(Ref<Node> node, float end, float seconds);
Tween SlideY(Ref<Node> node, float end, float seconds);
Tween OffsetMin(Ref<Node> node, Vec2 end, float seconds);
Tween OffsetMax(Ref<Node> node, Vec2 end, float seconds);
Tween SizeDelta(Ref<Node> node, Vec2 end, float seconds);
Tween Scale(Ref<Node> node, float end, float seconds);
Tween Scale(Ref<Node> node, Vec3 end, float seconds);
Tween ScaleX(Ref<Node> node, float end, float seconds);
Tween ScaleY(Ref<Node> node, float end, float seconds);
/// In degrees, all the way: to 360 is a full turn.
Tween Rotate(Ref<Node> node, float angle, float seconds);
Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds);

/// At an even pace along a Catmull-Rom curve from where the node is through the points.
Tween Path(Ref<Node> node, List<Vec3> localPoints, float seconds);
Tween WorldPath(Ref<Node> node, List<Vec3> worldPoints, float seconds);

/// These swing out by up to the amount, die down, and end exactly where they began.
Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds, int swings = 4);
Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, int swings = 4);
Tween PunchAngle(Ref<Node> node, float degrees, float seconds, int swings = 4);
Tween Shake(Ref<Node> node, Vec2 amount, float seconds, float swingsPerSecond = 20);

// Components. `Fade` is the alpha alone, `Tint` the whole colour.

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fade(Ref<Group> group, float alpha, float seconds);
Tween Fade(Ref<Particles> particles, float alpha, float seconds);
Tween Fade(Ref<SpriteRenderer> renderer, float alpha, float seconds);
Tween Tint(Ref<SpriteRenderer> renderer, Color color, float seconds);
/// A material cannot own a tween: these end when it is freed, and only their handle or a `Target` finds them.
Tween Fade(Shared<Material> material, float alpha, float seconds);
Tween Tint(Shared<Material> material, Color color, float seconds);
Tween Property(Shared<Material> material, std::string name, float end, float seconds);
/// The normalised position.
Tween ScrollX(Ref<ScrollView> view, float end, float seconds);
Tween ScrollY(Ref<ScrollView> view, float end, float seconds);
/// The size, which is half the height that it sees.
Tween Zoom(Ref<Camera> camera, float size, float seconds);
Tween Volume(Ref<AudioSource> source, float volume, float seconds);

// By target. A node and each of its components are different targets. A step of a sequence is found too; the sequence
// goes on without it.

void Kill(const Owner& target, bool complete = false);
void Complete(const Owner& target);
bool IsTweening(const Owner& target);
void KillAll();
int ActiveCount();

} // namespace Tweens
} // namespace Engine
