/*
 * Fills a row's number as plain text and its tip as markup, then lays the row out at once.
 */
#include "game/widgets/items/UILabTipsItem.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(UILabTipsItem)

void UILabTipsItem::RefreshInfo(std::string_view number, std::string_view content) {
    txtNumber->SetText(number);
    txtTips->SetMarkup(content);
    Layout::RebuildNow(GetNode());
}

} // namespace Zandrel
