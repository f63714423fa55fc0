/*
 * Finds rows in a book's item tables by one text column. Five of the lookups share FindMatch,
 * which overlooks case and surrounding white space, while the one for props compares exactly. With
 * duplicates the first row in the file wins, and without a match the result is null.
 */
#include "game/config/story/ConfigStoryItems.h"

namespace Zandrel {

Shared<ConfigStoryItemProp> ConfigStoryItemPropList::FindProp(std::string_view propName) const {
    return FindFirst([&](const auto& row) { return row.name == propName; });
}

Shared<ConfigStoryItemCollect> ConfigStoryItemCollectList::FindCollect(std::string_view name) const {
    return FindMatch(&ConfigStoryItemCollect::name, name);
}

Shared<ConfigStoryItemVademecum> ConfigStoryItemVademecumList::FindCollect(std::string_view name) const {
    return FindMatch(&ConfigStoryItemVademecum::name, name);
}

// Journals are found by their key, not by the title.
Shared<ConfigStoryItemJournal> ConfigStoryItemJournalList::FindCollect(std::string_view name) const {
    return FindMatch(&ConfigStoryItemJournal::key, name);
}

Shared<ConfigStoryPayItem> ConfigStoryPayItemList::FindPayItem(std::string_view unlockName) const {
    return FindMatch(&ConfigStoryPayItem::unlockItem, unlockName);
}

Shared<ConfigStoryMagicBook> ConfigStoryMagicBookList::FindByName(std::string_view itemName) const {
    return FindMatch(&ConfigStoryMagicBook::title, itemName);
}

} // namespace Zandrel
