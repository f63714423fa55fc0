#pragma once

#include "game/config/story/StoryTable.h"

namespace Zandrel {

struct ConfigStoryItemProp : ConfigRowAutoParse {
    std::string name;
    std::string icon;
    /// The props window lists the rows with "Prop".
    std::string propType;
    /// Behind the icon, as hexadecimal text.
    std::string color;
    FIELDS(ConfigStoryItemProp, name, icon, propType, color)
};

/// The file "item_prop".
class ConfigStoryItemPropList : public StoryTable<ConfigStoryItemProp> {
public:
    /// Unlike the other lookups, by the exact name.
    Shared<ConfigStoryItemProp> FindProp(std::string_view propName) const;
};

struct ConfigStoryItemSearching : ConfigRowAutoParse {
    std::string name;
    /// Where it lies in the search scene.
    std::string searchingSlotName;
    FIELDS(ConfigStoryItemSearching, name, searchingSlotName)
};

/// The file "item_searching".
class ConfigStoryItemSearchingList : public StoryTable<ConfigStoryItemSearching> {};

struct ConfigStoryItemSign : ConfigRowAutoParse {
    std::string name;
    FIELDS(ConfigStoryItemSign, name)
};

/// The file "item_sign".
class ConfigStoryItemSignList : public StoryTable<ConfigStoryItemSign> {};

struct ConfigStoryItemCollect : ConfigRowAutoParse {
    std::string name;
    std::string resName;
    std::string type;
    FIELDS(ConfigStoryItemCollect, name, resName, type)
};

/// The file "item_collect".
class ConfigStoryItemCollectList : public StoryTable<ConfigStoryItemCollect> {
public:
    Shared<ConfigStoryItemCollect> FindCollect(std::string_view name) const;
};

struct ConfigStoryItemVademecum : ConfigRowAutoParse {
    std::string name;
    std::string resName;
    std::string type;
    std::string showName;
    std::string showMessage;
    std::string showPhoto;
    FIELDS(ConfigStoryItemVademecum, name, resName, type, showName, showMessage, showPhoto)
};

/// The file "item_vademecum".
class ConfigStoryItemVademecumList : public StoryTable<ConfigStoryItemVademecum> {
public:
    Shared<ConfigStoryItemVademecum> FindCollect(std::string_view name) const;
};

struct ConfigStoryItemJournal : ConfigRowAutoParse {
    std::string key;
    std::string title;
    StringList logs;
    FIELDS(ConfigStoryItemJournal, key, title, logs)
};

/// The file "item_journal".
class ConfigStoryItemJournalList : public StoryTable<ConfigStoryItemJournal> {
public:
    Shared<ConfigStoryItemJournal> FindCollect(std::string_view name) const;
};

struct ConfigStoryPayItem : ConfigRowAutoParse {
    /// What the service knows the purchase by.
    std::string payItemId;
    /// Free unless above 0.
    int costNum = 0;
    std::string unlockItem;
    std::string type;
    FIELDS(ConfigStoryPayItem, payItemId, costNum, unlockItem, type)
};

/// The file "pay_item".
class ConfigStoryPayItemList : public StoryTable<ConfigStoryPayItem> {
public:
    Shared<ConfigStoryPayItem> FindPayItem(std::string_view unlockName) const;
};

struct ConfigStoryMagicBook : ConfigRowAutoParse {
    int index = 0;
    std::string title;
    std::string titleShow;
    std::string info;
    std::string imageName;
    FIELDS(ConfigStoryMagicBook, index, title, titleShow, info, imageName)
};

/// The file "item_magic".
class ConfigStoryMagicBookList : public StoryTable<ConfigStoryMagicBook> {
public:
    Shared<ConfigStoryMagicBook> FindByName(std::string_view itemName) const;
};

struct ConfigStoryUIItem : ConfigRowAutoParse {
    std::string type;
    std::string resName;
    FIELDS(ConfigStoryUIItem, type, resName)
};

/// The file "ui_res".
class ConfigStoryUIItemDic : public TConfigDictionary<ConfigStoryUIItem, std::string> {};

} // namespace Zandrel
