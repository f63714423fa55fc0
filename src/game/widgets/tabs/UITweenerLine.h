#pragma once

#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Zandrel {

/// A tab, and the size that the line takes at it; a size of zero keeps the line's.
struct Pos {
    Ref<Node> trans;
    Vec2 sizeDelta;
};

/// The underline of a row of tabs: it glides to the chosen one and then follows it. Register for each tab a node that
/// lies where the line should.
class UITweenerLine : public Component {
public:
    void Add(const Ref<Node>& tab, Vec2 size = {});
    /// Puts the line at the default tab, as it does when it starts.
    void Init();
    /// For a tab that is not there the line stays, and follows none.
    void JumpTo(int tab, float duration);

    /// By default its own node.
    OptionalRef<Node> line;
    int defaultIndex = 0;
    FIELDS(UITweenerLine, line, defaultIndex)
    List<Pos> positions;

private:
    void OnStarted() override;
    void OnFrame() override;
    Ref<Node> LineNode() const;
    bool HasTab(int tab) const;

    /// Empty until the first jump.
    std::optional<int> index;
    Sequence sequence;
};

} // namespace Zandrel
