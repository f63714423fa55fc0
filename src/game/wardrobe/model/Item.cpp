/*
 * Parses the text columns of a wardrobe row once, so that later questions about price, layers,
 * conflicts and filter texts read ready-made lists. Small helpers split the text on commas and
 * bars, `Init` fills the fields with them, and the plain getters go straight to the row, which the
 * item keeps. `Init` has to run before anything else is asked.
 */
#include "game/wardrobe/model/Item.h"

#include "game/config/Config.h"
#include "game/config/Texts.h"
#include "game/config/wardrobe/ConfigWardrobeItem.h"

namespace Zandrel {
namespace {

int NumberOf(std::string_view text) {
    // Text that is no number counts as 0 and keeps its place, so "3,x,5" gives 3, 0, 5.
    return Numbers::ParseInt(Strings::TrimView(text)).value_or(0);
}

List<int> Numbers(std::string_view text) {
    List<int> numbers;
    if (Strings::IsBlank(text)) return numbers;
    for (std::string_view part : Strings::SplitViews(text, ',')) numbers.push_back(NumberOf(part));
    return numbers;
}

List<std::string> Names(std::string_view text) {
    return Strings::SplitNonEmpty(text, ',');
}

/// Groups apart by "|", each of at least two numbers.
List<List<int>> Groups(std::string_view text) {
    List<List<int>> groups;
    for (std::string_view group : Strings::SplitViews(text, '|')) {
        List<int> numbers = Numbers(group);
        // Callers read the first two numbers without a check, so shorter groups are dropped:
        // "3,1|7|4,2" gives (3,1) and (4,2).
        if (numbers.Count() >= 2) groups.push_back(std::move(numbers));
    }
    return groups;
}

} // namespace

std::string SexName(ESexType sex) {
    return sex == ESexType::male ? "male" : "female";
}

ESexType SexOfName(std::string_view name) {
    // Any name other than "male" gives female.
    return name == "male" ? ESexType::male : ESexType::female;
}

void Item::Init(const Shared<ConfigWardrobeItem>& row) {
    mConfig = row;
    ParseJumpParam(row->jumpParam);
    mPrice = Numbers(row->price);
    for (int layer : Numbers(row->hideLayer))
        if (layer != 0) mHideLayer.insert(layer);
    mTag = Numbers(row->tag);
    // The word `class` is needed because inside `Item` the plain name `Config` finds the method.
    const class Config* config = Config::Get().Get();
    // A tag without a row adds no text, so the texts can be fewer than the ids and must not be
    // paired by index.
    for (int tag : mTag)
        if (const auto found = config->wardrobe_tag ? config->wardrobe_tag->Find(tag) : nullptr)
            mTagStringNames.push_back(TryText(found->name));
    mConflictMenuNames = Names(row->conflictMenu);
    mRemoveMenuNames = Names(row->removeMenu);
    for (const List<int>& group : Groups(row->style)) {
        mStyle.Set(group[0], group[1]);
        if (const auto found = config->wardrobe_style ? config->wardrobe_style->Find(group[0]) : nullptr)
            mStyleKeys.push_back(TryText(found->name));
    }
    // For "101,5,6|102,7", layers 5 and 6 are listed under item 101 and layer 7 under 102. A
    // repeated id adds to its list.
    for (const List<int>& group : Groups(row->selfHideLayer))
        mSelfHideLayer.GetOrAdd(group[0]).Append({group.begin() + 1, group.end()});
    mConflictItemIds = Numbers(row->conflictItem);
}

void Item::ParseJumpParam(std::string_view text) {
    for (std::string_view group : Strings::SplitViews(text, '|')) {
        if (Strings::IsBlank(group)) continue;
        const List<int> numbers = Numbers(group);
        // Absent numbers become 0, so "2,15" gives type 2, identifier 15, extra 0.
        const auto at = [&](int i) { return numbers.HasIndex(i) ? numbers[i] : 0; };
        mJumpParam.push_back({at(0), at(1), at(2)});
    }
    // `IsCanJump` reads the first entry unchecked, so the list must never stay empty.
    if (mJumpParam.empty()) mJumpParam.push_back({});
}

int Item::GetId() const {
    return mConfig->id;
}
const std::string& Item::GetName() const {
    return mConfig->name;
}
const std::string& Item::GetDesc() const {
    return mConfig->desc;
}
const std::string& Item::GetResName() const {
    return mConfig->resName;
}
const std::string& Item::GetMenuName() const {
    return mConfig->menu;
}
int Item::GetStar() const {
    return mConfig->star;
}
int Item::GetNotShownMenu() const {
    return mConfig->notShownMenu;
}
bool Item::GetDeprecated() const {
    return mConfig->deprecated == 1;
}

bool Item::IsForSale() const {
    return !IsCanJump() && mPrice.Count() >= 2 && mPrice[1] > 0;
}

void Item::SetSelected(bool selected) {
    if (_selected == selected) return;
    // Stored before the call, so a listener sees the new value, and setting that same value again
    // from there ends at once.
    _selected = selected;
    if (selectedChanged) selectedChanged(selected);
}

} // namespace Zandrel
