// The collections of `FileList` that read the wardrobe's tables.

#include "game/config/wardrobe/ConfigWardrobeItem.h"
#include "game/config/wardrobe/ConfigWardrobeParam.h"
#include "game/kernel/util/UtilString.h"
#include "game/resources/lists/FileList.h"

namespace Zandrel {
namespace {

// `Any` tries all three tables; the other values confine the search to one.
enum class EItemTable { Any, Female, Male, Common };

// Ids below 200000 are female, 200000 to 299999 male, and 300000 to 499999 common.
constexpr int FirstMaleId = 200000, FirstCommonId = 300000, LastCommonId = 499999;

std::string WardrobeText(std::string_view key) {
    return Config::Get()->wardrobe_param->GetParamValue(key, "");
}

// A text that does not parse as a number gives 0, which the callers treat as no id.
int WardrobeNumber(std::string_view key) {
    return Numbers::ParseInt(WardrobeText(key)).value_or(0);
}

// With `Any` the order is common, male, female, and the first table that has the id wins. An id
// without a row gives nullopt, which differs from a row whose name is empty.
std::optional<std::string> ResNameOf(int id, EItemTable table) {
    const Config& tables = *Config::Get();
    const auto searches = [table](EItemTable candidate) { return table == candidate || table == EItemTable::Any; };
    Shared<ConfigWardrobeItem> item;
    if (searches(EItemTable::Common)) item = tables.wardrobe_item_common->Find(id);
    if (!item && searches(EItemTable::Male)) item = tables.wardrobe_item_male->Find(id);
    if (!item && searches(EItemTable::Female)) item = tables.wardrobe_item_female->Find(id);
    return item ? std::optional(item->resName) : std::nullopt;
}

} // namespace

void FileList::CollectWardrobeDefaultRes(FileInfoList& files) const {
    const List<std::string> parts = UtilString::SplitStr2Arr(WardrobeText("wardrobe_default_part_female"), ',');
    // Without parts the guide's item is not collected either.
    if (parts.empty()) return;
    for (const std::string& part : parts) {
        // A part "hair" reads its id from "wardrobe_default_id_hair". A part that fails is logged
        // and the loop goes on with the next.
        const std::string key = "wardrobe_default_id_" + part;
        const int id = WardrobeNumber(key);
        if (id == 0)
            Log::Error("#ERR# 杂项配置表未找到默认换装物品, keyName=" + key);
        else if (const auto resName = ResNameOf(id, EItemTable::Any))
            CollectByKey(*resName, files);
        else
            Log::Error("#ERR# 部位:{0} 配置的默认id:{1}不存在配置表中, keyName={2}", part, id, key);
    }
    // Unlike a default part, a guide item that is unset or has no row is passed over without a
    // log.
    if (const int guideItem = WardrobeNumber("wardrobe_guide_item_id"); guideItem >= 1)
        if (const auto resName = ResNameOf(guideItem, EItemTable::Any)) CollectByKey(*resName, files);
}

void FileList::CollectWardrobeCurItemRes(const List<int>& itemIds, FileInfoList& files) const {
    for (const int id : itemIds) {
        if (id > LastCommonId) continue;
        // The bounds are tested in rising order: 199999 is looked up as female, 200000 as male and
        // 300000 as common. An id without a row there adds nothing.
        const EItemTable table = id < FirstMaleId     ? EItemTable::Female
                                 : id < FirstCommonId ? EItemTable::Male
                                                      : EItemTable::Common;
        if (const auto resName = ResNameOf(id, table)) CollectByKey(*resName, files);
    }
}

} // namespace Zandrel
