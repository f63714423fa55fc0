/*
 * Keeps two sets of gifts by id, the fixed ones from the service's records and the layer ones from
 * table rows that match the player, and answers which can be offered or bought. The fixed set is
 * filled first, because a layer gift is added only for an id that neither set holds. Updates
 * change the held gifts in place, so whoever shares one sees the new state. A purchase goes to the
 * shop, and its grant comes back as a count that may move a layer gift to the fixed set.
 */
#include "game/shop/general/GeneralGiftLogic.h"

#include "game/activities/UIActivityWindow.h"
#include "game/config/Config.h"
#include "game/config/offers/ConfigGeneralGift.h"
#include "game/config/shop/ConfigInfull.h"
#include "game/kernel/LogicMgr.h"
#include "game/net/records/shop/GiftRecords.h"
#include "game/shop/ShopLogic.h"
#include "game/shop/general/DataGeneralGift.h"
#include "game/ui/UI.h"

namespace Zandrel {
namespace {

using Rows = List<Shared<ConfigGeneralGiftCommon>>;

// A list of a derived row type doesn't convert to a list of the base, so it is rebuilt item by
// item. The rows themselves are shared, not sliced, so `DataGeneralGift::Parse` can still tell
// their kind.
template <class T>
Rows Widen(const List<Shared<T>>& rows) {
    Rows wide;
    for (const Shared<T>& row : rows) wide.push_back(row);
    return wide;
}

/// The player's rows of the four tables, in the order in which they are searched.
List<Rows> Tables() {
    // Gathered anew at each call, so the rows follow the player's present state; a table that is
    // null is passed over.
    const Config& config = *Config::Get();
    List<Rows> tables;
    if (config.general_gift_common) tables.push_back(Widen(config.general_gift_common->GetGifts()));
    if (config.general_gift_cyclic) tables.push_back(Widen(config.general_gift_cyclic->GetGifts()));
    if (config.general_gift_once) tables.push_back(Widen(config.general_gift_once->GetGifts()));
    if (config.general_gift_operate) tables.push_back(Widen(config.general_gift_operate->GetGifts()));
    return tables;
}

} // namespace

// Lookups

Shared<ConfigGeneralGiftCommon> GeneralGiftLogic::GetConfigGeneralGift(int giftId, int subId) {
    for (const Rows& rows : Tables())
        for (const Shared<ConfigGeneralGiftCommon>& row : rows)
            if (row->giftId == giftId && row->subId == subId) return row;
    return nullptr;
}

Rows GeneralGiftLogic::GetConfigs(int giftId) {
    for (const Rows& rows : Tables()) {
        // Only the first table that has the id counts. If its rows all fail the player's check,
        // `GetMatchableConfig` finds nothing, even when a later table holds the id too.
        const Rows found = rows.Filter([giftId](const auto& row) { return row->giftId == giftId; });
        if (!found.empty()) return found;
    }
    return {};
}

Shared<ConfigGeneralGiftCommon> GeneralGiftLogic::GetMatchableConfig(int giftId) {
    for (const Shared<ConfigGeneralGiftCommon>& row : GetConfigs(giftId))
        if (row->CheckValid()) return row;
    return nullptr;
}

Rows GeneralGiftLogic::GetChangedGifts() {
    Rows valid;
    for (const Rows& rows : Tables())
        for (const Shared<ConfigGeneralGiftCommon>& row : rows)
            if (row->CheckValid()) valid.push_back(row);
    return valid;
}

bool GeneralGiftLogic::IsChangedGift(int giftId) const {
    return dicChangeGifts.Contains(giftId);
}

// Building the sets

void GeneralGiftLogic::ParseGift(const List<GeneralGift>& gifts) {
    dicUnchangeGifts.clear();
    dicChangeGifts.clear();
    // The fixed gifts go in before the layer gifts are matched, since `CheckChangeift` skips the
    // ids it finds there.
    for (const GeneralGift& record : gifts) AddUnchangeGift(record);
    CheckChangeift();
}

void GeneralGiftLogic::AddUnchangeGift(const GeneralGift& record) {
    const Shared<ConfigGeneralGiftCommon> row = GetConfigGeneralGift(record.giftId, record.subId);
    // A record whose id pair has no row in the tables has nothing to show, so it is left out.
    if (!row) return;
    auto gift = MakeShared<DataGeneralGift>();
    gift->Parse(record, *row);
    // A list that names an id twice keeps its last record.
    dicUnchangeGifts.Set(record.giftId, gift);
}

void GeneralGiftLogic::CheckChangeift() {
    for (const Shared<ConfigGeneralGiftCommon>& row : GetChangedGifts()) {
        // The first valid row of an id wins. A gift marked as removed still holds its id here,
        // which is why a later change of layer can't bring it back as a new one.
        if (dicChangeGifts.Contains(row->giftId) || dicUnchangeGifts.Contains(row->giftId)) continue;
        auto gift = MakeShared<DataGeneralGift>();
        gift->Parse(*row);
        dicChangeGifts.Set(row->giftId, gift);
    }
}

// Gifts that the update doesn't name stay as they are; nothing is deleted here.
void GeneralGiftLogic::HandleUpdateGift(const List<GeneralGift>& gifts) {
    for (const GeneralGift& record : gifts) {
        if (const Shared<DataGeneralGift>* held = dicUnchangeGifts.Find(record.giftId))
            (*held)->RefreshGift(record);
        else
            AddUnchangeGift(record);
    }
}

void GeneralGiftLogic::HandleUserLayerChange() {
    for (const auto& [giftId, gift] : dicChangeGifts) {
        const Shared<ConfigGeneralGiftCommon> row = GetMatchableConfig(giftId);
        // Parsing again restarts the count of a cyclic, once or operate row, so a gift that is
        // used up must not get this far: it is removed instead.
        if (row && gift->CanBuy())
            gift->Parse(*row);
        else
            gift->RemoveGift();
    }
    // New rows are added only after the loop, which must not have its dictionary grow beneath it.
    CheckChangeift();
    if (!UI::Get()) return;
    if (const auto centre = UI::Get()->FindWindow<UIActivityWindow>()) {
        centre->RefreshGeneralGiftItems();
        if (centre->IsVisible()) centre->UpdateShow();
    }
}

// Buying

void GeneralGiftLogic::BuyGeneralGiftCallBack(int giftId, int subId) {
    const Shared<DataGeneralGift> gift = GetDataGeneralGift(giftId);
    if (!gift) return;
    gift->AddBuyCount(1);
    CheckGiftChange(giftId);
}

void GeneralGiftLogic::CheckGiftChange(int giftId) {
    if (!IsChangedGift(giftId)) return;
    const Shared<DataGeneralGift> gift = dicChangeGifts.Get(giftId);
    // Only a limit of 2 or more needs the move. At a limit of 1 the purchase has used the gift up,
    // and without a limit the count doesn't matter.
    if (gift->limitTimes <= 1) return;
    // Moved, so that a later change of layer does not parse it again and restart its count.
    dicChangeGifts.Remove(giftId);
    dicUnchangeGifts.Set(giftId, gift);
}

bool GeneralGiftLogic::PayShopGift(const Shared<DataGeneralGift>& gift, Action<int> callBack) {
    // Without a gift the row stays empty as well, so one check covers both; `callBack` is then not
    // called, and the caller has only the false to go by.
    const Shared<ConfigInfull> row = gift ? Config::Get()->infull_config->GetInfullConfigById(gift->payId) : nullptr;
    if (!row) {
        Log::Error("The general gift {} has no top-up {}", gift ? gift->giftId : 0, gift ? gift->payId : 0);
        return false;
    }
    // The pay row alone doesn't say which gift is bought, so both ids travel with the purchase.
    Dict<std::string, std::string> extend;
    extend.Set("giftId", Concat(gift->giftId));
    extend.Set("subId", Concat(gift->subId));
    LogicMgr::Get()->m_ShopLogic->StartPay(row, std::move(callBack), {}, extend, {}, 0, 0, true);
    return true;
}

// Queries

List<Shared<DataGeneralGift>> GeneralGiftLogic::GetAvalaibleGeneralGifts() const {
    List<Shared<DataGeneralGift>> valid;
    for (const auto* gifts : {&dicUnchangeGifts, &dicChangeGifts})
        for (const auto& [giftId, gift] : *gifts)
            if (gift->IsValid()) valid.push_back(gift);
    return valid;
}

Shared<DataGeneralGift> GeneralGiftLogic::GetDataGeneralGift(int giftId) const {
    if (const Shared<DataGeneralGift>* gift = dicChangeGifts.Find(giftId)) return *gift;
    return dicUnchangeGifts.Get(giftId);
}

Shared<DataGeneralGift> GeneralGiftLogic::GetValidGeneralGift(int giftId) const {
    // A layer gift that is no longer valid doesn't hide a valid fixed one of the same id, unlike
    // in `GetDataGeneralGift`.
    if (const Shared<DataGeneralGift>* gift = dicChangeGifts.Find(giftId); gift && (*gift)->IsValid()) return *gift;
    if (const Shared<DataGeneralGift>* gift = dicUnchangeGifts.Find(giftId); gift && (*gift)->IsValid()) return *gift;
    return nullptr;
}

} // namespace Zandrel
