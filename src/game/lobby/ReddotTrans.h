#pragma once

#include "game/lobby/ERedDotType.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// Marks its node as one of a window's red dots. The window binds them all as a `List<Ref<ReddotTrans>>`:
///
///     <Badge id="RedDotTrans" with="ReddotTrans" ERedDotType="MessageMail" labelId="count" active="false"/>
class ReddotTrans : public Component {
public:
    /// The dot, to be shown or hidden.
    Ref<Node> trans() const;

    ERedDotType m_ERedDotType = ERedDotType::NavigationNotice;
    /// The label in the dot; empty for a plain one.
    Ref<Label> count() const;
    FIELDS(ReddotTrans, m_ERedDotType)
};

} // namespace Zandrel
