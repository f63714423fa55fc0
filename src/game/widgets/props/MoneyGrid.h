#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;

/// A reward cell: a prop's icon and its amount. Set `m_Award` first; the cell shows it when it starts.
class MoneyGrid : public Component {
public:
    /// With the plain amount.
    void OnRefresh();
    /// With "+ 20" for a reward; otherwise the amount's text stays as it is.
    void OnRefresh(bool isReward);

    /// The prop id, the amount, and optionally the validity.
    List<int> m_Award;
    Ref<UIPropIcon> imageIcon;
    OptionalRef<Label> textNum;
    bool showAdd = false;
    FIELDS(MoneyGrid, m_Award, imageIcon, textNum, showAdd)

private:
    void OnStarted() override;
};

} // namespace Zandrel
