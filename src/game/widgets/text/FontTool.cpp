/*
 * Stores the label's font and outline and the node's size and scale at creation, and lets each
 * Refresh choose by the text between these and the dollar look. Before creation there is nothing
 * to go back to, so Refresh then changes nothing.
 */
#include "game/widgets/text/FontTool.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(FontTool)

void FontTool::OnCreated() {
    const Ref<Label> priceText = OwnNode().Get<Label>();
    if (!priceText) return;
    initialFont = priceText->FontName();
    initalOutLineEnable = priceText->IsOutlineEnabled();
    initialWidth = OwnNode().SizeDelta().x;
    initialHeight = OwnNode().SizeDelta().y;
    initialScale = OwnNode().LocalScale();
}

bool FontTool::IsNumeric(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

void FontTool::Refresh() {
    const Ref<Label> priceText = OwnNode().Get<Label>();
    if (!priceText || !WasCreated()) return;
    const std::string price = priceText->Text();
    // The one character after the sign decides: "$4.99" counts as dollars, "$" alone and "$ 5" do
    // not.
    const bool inDollars = price.starts_with('$') && IsNumeric(price.substr(1, 1));

    // Without an imgFont, dollars keep the initial font and differ in the other settings alone.
    priceText->SetFont(inDollars && !imgFont.empty() ? imgFont : initialFont);
    priceText->SetOutlineEnabled(inDollars ? outLineEnable : initalOutLineEnable);
    if (!isNeedFit) return;
    OwnNode().SetSizeDelta(inDollars ? Vec2{fitWidth, fitHeight} : Vec2{initialWidth, initialHeight});
    OwnNode().SetLocalScale(inDollars ? fitScale : initialScale);
}

} // namespace Zandrel
