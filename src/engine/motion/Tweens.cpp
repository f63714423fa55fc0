/*
 * Builds the runs for values and for node placements, and finds them again by target. A ValueRun
 * blends from a start read when it begins to a given end; a RouteRun asks a function of the
 * progress where the node should be. The node functions choose a placement and pass it to Whole,
 * Axis, Follow or Swing, which launch the run with the node as its owner. The functions at the end
 * work on a filtered copy of the list of active runs.
 */
#include "engine/motion/Tweens.h"

#include "engine/motion/TweenRun.h"
#include "engine/scene/Node.h"

namespace Engine::Tweens {
namespace {

// Blends one value through a getter and a setter. The start stays empty until Begin or SwapEnds
// reads it, and Apply counts on it being there.
template <class T>
class ValueRun : public TweenRun {
public:
    ValueRun(Owner owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds)
        : TweenRun(std::move(owner), seconds), m_get(std::move(get)), m_set(std::move(set)), m_end(end) {}

    // With a value of 10 and an end of 3, the start becomes 3 and the end 10. If relative was set,
    // 3 means 13, and the value goes from 13 back to 10.
    void SwapEnds() override {
        Begin();
        std::swap(*m_start, m_end);
        // Written at once, so that the old value does not show during the delay.
        m_set(*m_start);
    }

private:
    void Begin() override {
        // After SwapEnds this is called again when the delay is over. A second reading would take
        // the swapped start for the original and add a relative end twice.
        if (m_start) return;
        m_start = m_get();
        if (relative) m_end = *m_start + m_end;
    }
    // The exact end is written at 1 because a blend may round. Progress past 1, from an overshoot
    // or incremental loops, goes through Lerp.
    void Apply(float progress) override { m_set(progress == 1 ? m_end : Lerp(*m_start, m_end, progress)); }

    std::function<T()> m_get;
    std::function<void(T)> m_set;
    std::optional<T> m_start;
    T m_end;
};

template <class T>
Tween Start(Owner owner, std::function<T()> get, std::function<void(T)> set, T end, float seconds) {
    return TweenRun::Launch(std::make_shared<ValueRun<T>>(owner, std::move(get), std::move(set), end, seconds));
}

/// One view of a node's placement.
template <class T>
struct Placement {
    T (Node::*get)() const;
    void (Node::*set)(T);
};

constexpr Placement<Vec3> LocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Placement<Vec3> WorldPosition{&Node::Position, &Node::SetPosition};
constexpr Placement<Vec3> LocalScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Placement<Vec3> LocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};
constexpr Placement<Vec2> Anchored{&Node::AnchoredPosition, &Node::SetAnchoredPosition};
constexpr int X = 0, Y = 1, Z = 2;

template <class T>
Tween Whole(Ref<Node> node, Placement<T> view, T end, float seconds) {
    // The lambdas hold copies, since they run long after this returns. With the node as owner, the
    // run stops being active once the node is gone, before they would use it.
    return Start<T>(
        node, [=] { return (*node.*view.get)(); }, [=](T value) { (*node.*view.set)(value); }, end, seconds);
}

template <class T>
Tween Axis(Ref<Node> node, Placement<T> view, int axis, float end, float seconds) {
    const auto set = [=](float value) {
        // Read afresh for each write, so that tweens on other axes of the same placement can run
        // at the same time without undoing each other.
        T whole = (*node.*view.get)();
        whole[axis] = value;
        (*node.*view.set)(whole);
    };
    return Start<float>(
        node, [=] { return (*node.*view.get)()[axis]; }, set, end, seconds);
}

/// Where a node is for each progress, once it is known where it starts.
using Route = std::function<Vec3(float progress)>;

// Moves a node along a route that is planned only when the tween begins. It has no ends to swap
// and does not read the relative flag, so From and Relative change nothing here.
class RouteRun : public TweenRun {
public:
    RouteRun(Ref<Node> node, Placement<Vec3> view, float seconds, std::function<Route(Vec3 start)> plan)
        : TweenRun(node, seconds), m_node(node), m_view(view), m_plan(std::move(plan)) {}

private:
    // The delay is over by now, so the plan starts from where the node is at this moment, not
    // where it was when the tween was made.
    void Begin() override { m_route = m_plan((*m_node.*m_view.get)()); }
    void Apply(float progress) override { (*m_node.*m_view.set)(m_route(progress)); }

    Ref<Node> m_node;
    Placement<Vec3> m_view;
    std::function<Route(Vec3)> m_plan;
    Route m_route;
};

/// A Catmull-Rom curve that is walked by distance.
class Spline {
public:
    // Measures the curve in short straight pieces and records the place reached at each distance.
    // Equal progress then covers about equal distance, however unevenly the points are spaced.
    explicit Spline(List<Vec3> points) : m_points(std::move(points)) {
        float length = 0;
        m_placeAtDistance.Add({0, 0});
        // Three points make two stretches, so 20 pieces. A single point makes none, and the table
        // keeps only its first key.
        for (int i = 1; i <= (m_points.Count() - 1) * Resolution; ++i) {
            const float place = static_cast<float>(i) / Resolution;
            length += (At(place) - At(place - 1.f / Resolution)).Length();
            // The distance takes the part of the key's time, which makes the curve's Length the
            // length of the path.
            m_placeAtDistance.Add({length, place});
        }
    }

    Vec3 operator()(float progress) const {
        // Gives the last point itself from 1 on, so an ease that overshoots does not carry the
        // node beyond the path.
        return progress >= 1 ? m_points.back() : At(m_placeAtDistance.Evaluate(progress * m_placeAtDistance.Length()));
    }

private:
    static constexpr int Resolution = 10;

    // Past either end the outermost point is repeated, which gives the first and last stretches
    // the neighbours they lack.
    Vec3 Point(int index) const { return m_points[std::clamp(index, 0, m_points.Count() - 1)]; }
    /// Whole places are the points themselves.
    Vec3 At(float place) const {
        // Place 1.5 is halfway between points 1 and 2: i is 1 and t is 0.5.
        const int i = Numbers::Floor(place);
        const float t = place - i;
        const Vec3 a = Point(i - 1), b = Point(i), c = Point(i + 1), d = Point(i + 2);
        // At t = 0 this is b, and at t = 1 the terms add up to c, so neighbouring stretches meet.
        // With a to d at 0, 1, 2 and 3, t = 0.5 gives 1.5.
        return b + ((c - a) + ((a * 2 - b * 5 + c * 4 - d) + (d - a + (b - c) * 3) * t) * t) * (t / 2);
    }

    List<Vec3> m_points;
    Curve m_placeAtDistance;
};

Tween Follow(Ref<Node> node, Placement<Vec3> view, List<Vec3> points, float seconds) {
    return TweenRun::Launch(std::make_shared<RouteRun>(node, view, seconds, [points](Vec3 start) mutable -> Route {
        constexpr float samePlace = 1e-4f;
        // The path has to start where the node stands, or it would jump. A list that already
        // begins there is left alone, which avoids a first stretch of almost no length. An empty
        // list becomes the start alone.
        if (points.empty() || (points.front() - start).Length() > samePlace) points.Insert(0, start);
        return Spline(points);
    }));
}

/// Each axis swings its own number of times.
Tween Swing(Ref<Node> node, Placement<Vec3> view, Vec3 amount, Vec3 swings, float seconds) {
    const auto plan = [=](Vec3 start) -> Route {
        return [=](float progress) {
            // Worked out from the start each time, so nothing adds up from step to step.
            Vec3 place = start;
            // A swing is half a wave, and the swings fade out in a straight line. An amount of 10
            // with 2 swings is at 7.5 for progress 0.25 and at -2.5 for 0.75. At 1 the factor is
            // 0, and the node is back at its start.
            for (int axis : {X, Y, Z})
                place[axis] += amount[axis] * std::sin(progress * swings[axis] * Pi) * (1 - progress);
            return place;
        };
    };
    // The fading is already in the formula. The usual out-quad would crowd the swings into the
    // beginning.
    return TweenRun::Launch(std::make_shared<RouteRun>(node, view, seconds, plan)).Ease(EEase::Linear);
}

List<std::shared_ptr<TweenRun>> RunsOf(const Owner& target) {
    // A target with nothing behind it matches no run.
    if (!target.Target()) return {};
    // Tweens inside sequences are found as well as the sequences themselves.
    return TweenRun::All().Filter([&](const auto& run) { return run->target == target; });
}

} // namespace

Tween To(Owner owner, std::function<float()> get, std::function<void(float)> set, float end, float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(Owner owner, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end, float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(Owner owner, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

Tween To(Owner owner, std::function<Color()> get, std::function<void(Color)> set, Color end, float seconds) {
    return Start(owner, std::move(get), std::move(set), end, seconds);
}

// The getter gives a constant, so nothing has to be read from the caller. The setter is first
// called when the tween begins, not here.
Tween Value(Owner owner, float start, float end, float seconds, std::function<void(float)> set) {
    return Start<float>(
        owner, [start] { return start; }, std::move(set), end, seconds);
}

Tween Move(Ref<Node> node, Vec3 end, float seconds) {
    return Whole(node, LocalPosition, end, seconds);
}

Tween MoveX(Ref<Node> node, float end, float seconds) {
    return Axis(node, LocalPosition, X, end, seconds);
}

Tween MoveY(Ref<Node> node, float end, float seconds) {
    return Axis(node, LocalPosition, Y, end, seconds);
}

Tween MoveZ(Ref<Node> node, float end, float seconds) {
    return Axis(node, LocalPosition, Z, end, seconds);
}

Tween WorldMove(Ref<Node> node, Vec3 end, float seconds) {
    return Whole(node, WorldPosition, end, seconds);
}

// The other world axes are read again at each write, so movement along them is kept.
Tween WorldMoveX(Ref<Node> node, float end, float seconds) {
    return Axis(node, WorldPosition, X, end, seconds);
}

Tween WorldMoveY(Ref<Node> node, float end, float seconds) {
    return Axis(node, WorldPosition, Y, end, seconds);
}

Tween Slide(Ref<Node> node, Vec2 end, float seconds) {
    return Whole(node, Anchored, end, seconds);
}

Tween SlideX(Ref<Node> node, float end, float seconds) {
    return Axis(node, Anchored, X, end, seconds);
}

Tween SlideY(Ref<Node> node, float end, float seconds) {
    return Axis(node, Anchored, Y, end, seconds);
}

Tween OffsetMin(Ref<Node> node, Vec2 end, float seconds) {
    return Whole<Vec2>(node, {&Node::OffsetMin, &Node::SetOffsetMin}, end, seconds);
}

Tween OffsetMax(Ref<Node> node, Vec2 end, float seconds) {
    return Whole<Vec2>(node, {&Node::OffsetMax, &Node::SetOffsetMax}, end, seconds);
}

Tween SizeDelta(Ref<Node> node, Vec2 end, float seconds) {
    return Whole<Vec2>(node, {&Node::SizeDelta, &Node::SetSizeDelta}, end, seconds);
}

Tween Scale(Ref<Node> node, float end, float seconds) {
    return Whole(node, LocalScale, Vec3::All(end), seconds);
}

Tween Scale(Ref<Node> node, Vec3 end, float seconds) {
    return Whole(node, LocalScale, end, seconds);
}

Tween ScaleX(Ref<Node> node, float end, float seconds) {
    return Axis(node, LocalScale, X, end, seconds);
}

Tween ScaleY(Ref<Node> node, float end, float seconds) {
    return Axis(node, LocalScale, Y, end, seconds);
}

// Turns about Z and leaves the other two angles as they are. Angles are blended as plain numbers:
// from 350 to 10 the node turns back by 340 degrees, not on by 20.
Tween Rotate(Ref<Node> node, float angle, float seconds) {
    return Axis(node, LocalRotation, Z, angle, seconds);
}

Tween Rotate(Ref<Node> node, Vec3 degrees, float seconds) {
    return Whole(node, LocalRotation, degrees, seconds);
}

// The node's own place is put in front of the points unless they already begin there.
Tween Path(Ref<Node> node, List<Vec3> localPoints, float seconds) {
    return Follow(node, LocalPosition, std::move(localPoints), seconds);
}

Tween WorldPath(Ref<Node> node, List<Vec3> worldPoints, float seconds) {
    return Follow(node, WorldPosition, std::move(worldPoints), seconds);
}

// The swings alternate, the first towards the amount and the next away from it.
Tween PunchPosition(Ref<Node> node, Vec3 amount, float seconds, int swings) {
    return Swing(node, LocalPosition, amount, Vec3::All(swings), seconds);
}

Tween PunchScale(Ref<Node> node, Vec3 amount, float seconds, int swings) {
    return Swing(node, LocalScale, amount, Vec3::All(swings), seconds);
}

// X and Y have an amount of 0, so those angles are written back as they were at the start.
Tween PunchAngle(Ref<Node> node, float degrees, float seconds, int swings) {
    return Swing(node, LocalRotation, {0, 0, degrees}, Vec3::All(swings), seconds);
}

Tween Shake(Ref<Node> node, Vec2 amount, float seconds, float swingsPerSecond) {
    // Rates that never fall into step, so that the node does not just move along a line.
    constexpr Vec3 rates{1, 1.37f, 0};
    // The rate is turned into a count for the whole tween: 20 a second for 0.5 seconds gives 10
    // swings on X and 13.7 on Y. The fading brings Y back to its start although its count is not
    // whole.
    return Swing(node, LocalPosition, amount, rates * (swingsPerSecond * seconds), seconds);
}

void Kill(const Owner& target, bool complete) {
    // Goes through a handle, which skips a run that a callback of an earlier one has ended in the
    // meantime.
    for (const auto& run : RunsOf(target)) Tween(run).Kill(complete);
}

void Complete(const Owner& target) {
    // Endless runs are passed over and go on. Those inside a sequence are also killed once they
    // reach their end.
    for (const auto& run : RunsOf(target)) run->Complete();
}

bool IsTweening(const Owner& target) {
    // Paused tweens count, as do those still waiting out their delay.
    return !RunsOf(target).empty();
}

void KillAll() {
    // Only marks the runs, without calling back. They leave the list at the end of the next
    // animation step.
    for (const auto& run : TweenRun::All()) run->Kill();
}

int ActiveCount() {
    // A sequence counts along with its tweens: one that holds two active tweens adds three.
    return TweenRun::All().Count();
}

} // namespace Engine::Tweens
