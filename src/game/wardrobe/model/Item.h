#pragma once

#include <set>

#include "game/wardrobe/model/WardrobeEnums.h"

namespace Zandrel {

struct ConfigWardrobeItem;

/// One place where an item can be got.
struct ItemJumpParam {
    int mType = 0; ///< an `EWardrobeJumpType`
    int mIdentifier = 0;
    int mExtraParam = 0;
    bool operator==(const ItemJumpParam&) const = default;
};

/// Something the avatar can wear, with its table row already parsed.
class Item : public Object {
public:
    /// Parses the row; the tag and style texts are those of the current language.
    void Init(const Shared<ConfigWardrobeItem>& row);

    const ConfigWardrobeItem& Config() const { return *mConfig; }
    int GetId() const;
    const std::string& GetName() const;
    const std::string& GetDesc() const;
    const std::string& GetResName() const;
    const std::string& GetMenuName() const;
    int GetStar() const;
    int GetNotShownMenu() const;
    bool GetDeprecated() const;

    const List<ItemJumpParam>& GetJumpParam() const { return mJumpParam; }
    /// The currency (1 diamonds, else R coins) and the amount; fewer than two numbers when it has no price.
    const List<int>& GetPrice() const { return mPrice; }
    const std::set<int>& GetHideLayer() const { return mHideLayer; }
    /// Per item id, the layers of this item's own images that hide while that item is worn.
    const Dict<int, List<int>>& GetSelfHideLayer() const { return mSelfHideLayer; }
    const Dict<int, int>& GetStyle() const { return mStyle; }
    const List<int>& GetTagIds() const { return mTag; }
    const List<std::string>& GetStyleKeys() const { return mStyleKeys; }
    const List<std::string>& GetTagList() const { return mTagStringNames; }
    const List<std::string>& GetConflictMenuNames() const { return mConflictMenuNames; }
    const List<std::string>& GetRemoveMenuNames() const { return mRemoveMenuNames; }
    const List<int>& GetConflictItemIds() const { return mConflictItemIds; }
    int GetCount() const { return mCount; }
    void SetCount(int count) { mCount = count; }
    bool IsAcquired() const { return mCount > 0; }

    bool IsConflictWith(std::string_view menuName) const { return mConflictMenuNames.Contains(menuName); }
    bool IsRemoveWith(std::string_view menuName) const { return mRemoveMenuNames.Contains(menuName); }
    bool IsCanJump() const { return mJumpParam.front().mType != int(EWardrobeJumpType::None); }
    /// Priced, with an amount of at least 1, and not got another way.
    bool IsForSale() const;

    bool GetSelected() const { return _selected; }
    /// Calls `selectedChanged` only when the value changes.
    void SetSelected(bool selected);

    bool IsFree = false;
    bool IsNew = false;
    EWardrobeItemCategory Category = EWardrobeItemCategory::Common;
    Action<bool> selectedChanged;

private:
    void ParseJumpParam(std::string_view text);

    Shared<ConfigWardrobeItem> mConfig;
    List<ItemJumpParam> mJumpParam;
    List<int> mPrice;
    std::set<int> mHideLayer;
    Dict<int, List<int>> mSelfHideLayer;
    List<int> mTag;
    Dict<int, int> mStyle;
    List<std::string> mConflictMenuNames;
    List<std::string> mRemoveMenuNames;
    List<int> mConflictItemIds;
    List<std::string> mStyleKeys;
    List<std::string> mTagStringNames;
    int mCount = 0;
    bool _selected = false;
};

} // namespace Zandrel
