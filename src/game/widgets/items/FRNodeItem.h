#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Zandrel {

/// A dot that stands for a page.
class FRNodeItem {
public:
    /// Takes the node's image, and shows it unselected.
    void Init(const Ref<Node>& dot);
    void SetChoose(bool selected);

    Ref<Node> content;
    Ref<Image> imgPoint;
};

} // namespace Zandrel
