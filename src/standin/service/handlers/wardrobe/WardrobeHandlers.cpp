/*
 * Answers the client's wardrobe messages: telling what the player holds, buying items, saving an
 * outfit with its two pictures, and finishing the guide. The handlers work on the account carried
 * by the call and look items, discounts and parameters up in the catalogue of the content folder.
 * Buying and saving first check the request against that catalogue and the account, and a broken
 * rule leaves as a thrown Refusal before the handler has changed anything. Whatever changes the
 * item counts here is followed by ClosetScore::Keep, so that the score keeps up with them.
 */
#include "engine/io/Encoding.h"
#include "engine/io/Files.h"
#include "game/net/records/social/WardrobeRecords.h"
#include "game/wardrobe/WardrobePrice.h"
#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/wardrobe/ClosetScore.h"
#include "standin/service/handlers/wardrobe/OutfitPictures.h"
#include "standin/service/handlers/wardrobe/WardrobeCatalogue.h"

namespace Zandrel::Service {
namespace {

constexpr int MostPictureBytes = 2 * 1024 * 1024;

const WardrobeCatalogue& CatalogueOf(const Call& call) {
    return WardrobeCatalogue::Of(call.world.contentFolder);
}

constexpr std::string_view ListArchive = "FileSystem.zip";

/// The packs that the content server holds, each fetched by the loading window.
List<WardrobeZipInfo> Packs(const Call& call) {
    List<WardrobeZipInfo> packs;
    std::string folder = Files::Join(call.world.downloadFolder, "AssetBundle/Android/ResourcesWardrobe");
    // The deeper folder wins when both exist; with neither, the client is told of no packs. A pack
    // is named by its file without the ending, so "hats.zip" is told as "hats".
    if (!Files::IsFolder(folder)) folder = Files::Join(call.world.downloadFolder, "ResourcesWardrobe");
    if (!Files::IsFolder(folder)) return packs;
    // The root's file list travels as an archive too; it is no pack.
    for (const std::string& name : Files::ListFiles(folder))
        if (name.ends_with(".zip") && name != ListArchive) packs.push_back({name.substr(0, name.size() - 4), 1});
    return packs;
}

GetUserWardrobeInfoRes TellWardrobe(Call& call, const GetUserWardrobeInfoReq&) {
    WardrobeState& wardrobe = call.account.wardrobe;
    GetUserWardrobeInfoRes reply;
    reply.wardrobeList.emplace();
    for (const auto& [id, count] : wardrobe.items) reply.wardrobeList->push_back({.propId = id, .propNum = count});
    reply.curWardrobes = wardrobe.outfits;
    reply.curWardrobeName = wardrobe.current;
    reply.zipDownloadList = Packs(call);
    // Telling the count also resets it: three new items are told once, and the next request gets
    // 0.
    reply.getNewWardrobeNum = std::exchange(wardrobe.newItems, 0);
    // Kept as well as told, so that an account whose pieces came before the score was kept shows it everywhere.
    ClosetScore::Keep(call);
    reply.wardrobeScore = call.account.profile.info.score;
    reply.diamondForProp = wardrobe.diamondForProp;
    // An account without a picture folder gets the default here or in SaveOutfit, whichever comes
    // first; one already set is kept.
    if (call.account.wardrobeOssFolder.empty()) call.account.wardrobeOssFolder = OutfitPictureFolder;
    return reply;
}

// The two currencies are totalled apart, because only the diamond part can be paid with passes.
struct Cost {
    int diamonds = 0;
    int rCoins = 0;
};

/// What the items cost by the service's own prices, refusing any that cannot be bought.
Cost PriceOf(const Call& call, const List<int>& ids) {
    const WardrobeCatalogue& catalogue = CatalogueOf(call);
    // The day of registration is life day 1, hence the one added to the days since.
    const float discount = catalogue.DiscountFor(call.account, call.DaysSince(call.account.regDate) + 1);
    Cost cost;
    List<int> seen;
    for (int id : ids) {
        const WardrobeCatalogue::Item* item = catalogue.Find(id);
        if (!item || item->deprecated) throw Refusal("This item is not for sale.");
        // A purchase sets an item's count to 1, so a repeated id would be charged twice and held
        // once.
        if (seen.Contains(id)) throw Refusal("An item is listed twice.");
        seen.push_back(id);
        // IsFree is false for an item that is got elsewhere, even one without a price, so that
        // case has its own refusal after this one.
        if (item->IsFree()) throw Refusal("This item is free.");
        if (item->elsewhere) throw Refusal("This item cannot be bought.");
        if (call.account.wardrobe.items.Get(id) > 0) throw Refusal("You own this already.");
        // The discount is applied to each item and not to the sum, so any rounding in Charge
        // happens per item. The client's total has to be reached the same way to match.
        const int amount = WardrobePrice::Charge(item->amount, discount);
        if (item->currency == WardrobePrice::Diamonds)
            cost.diamonds += amount;
        else if (item->currency == WardrobePrice::RCoins)
            cost.rCoins += amount;
        else
            throw Refusal("This item has no price.");
    }
    // An empty list passes the loop untouched and would otherwise count as a purchase for nothing.
    if (ids.empty()) throw Refusal("Nothing was chosen.");
    return cost;
}

/// Spends unexpired passes, the soonest to expire first.
void SpendPasses(Call& call, int count) {
    // An expireTime of 0 means that the pass does not expire. One whose time equals the present is
    // already out.
    List<DataProp> passes = call.account.propList.Filter([&](const DataProp& prop) {
        return prop.propId == Wallet::OutfitPass && (prop.expireTime == 0 || prop.expireTime > call.now);
    });
    int held = 0;
    for (const DataProp& pass : passes) held += pass.propNum;
    // The whole number is checked before the first pass is taken, so a refusal leaves them all in
    // place.
    if (held < count) throw Refusal("You don't have enough cloth passes.");
    // Passes without an end sort last, as if they ended at INT32_MAX: times 500, 0 and 300 are
    // spent in the order 300, 500, 0.
    passes.Sort([](const DataProp& a, const DataProp& b) {
        return (a.expireTime == 0 ? INT32_MAX : a.expireTime) < (b.expireTime == 0 ? INT32_MAX : b.expireTime);
    });
    for (const DataProp& pass : passes) {
        // With 5 to spend and stacks of 3 and 4, this takes 3 and then 2; later stacks give 0 and
        // are skipped. The loop runs over a list of its own, so spending from the account does not
        // disturb it.
        const int taken = std::min(count, pass.propNum);
        if (taken > 0) Wallet::SpendProp(call, Wallet::OutfitPass, pass.expireTime, taken);
        count -= taken;
    }
}

BuyUserWardrobeRes BuyWardrobe(Call& call, const BuyUserWardrobeReq& request) {
    const Cost cost = PriceOf(call, request.wardrobeList);
    const int passes = WardrobePrice::PassesFor(cost.diamonds, call.account.wardrobe.diamondForProp);
    // The request repeats the price that the client showed, and it must match exactly. Paying with
    // passes needs a diamond field of 0 and the exact number of passes; a purchase that costs no
    // diamonds needs 0 passes and so cannot be paid that way.
    const bool paysAsAsked = request.rMoney == cost.rCoins &&
                             (request.useProp ? request.diamond == 0 && passes > 0 && request.propNum == passes
                                              : request.diamond == cost.diamonds && request.propNum == 0);
    if (!paysAsAsked) throw Refusal("The price has changed. Please try again.");
    // R coins are spent last but checked here, so that a shortage is found before any diamonds or
    // passes are gone.
    if (call.account.rMoney < cost.rCoins) throw Refusal("You don't have enough R coins.");
    if (request.useProp)
        SpendPasses(call, passes);
    else
        Wallet::SpendDiamonds(call, cost.diamonds);
    Wallet::SpendRCoins(call, cost.rCoins);
    for (int id : request.wardrobeList) call.account.wardrobe.items.Set(id, 1);
    ClosetScore::Keep(call);
    AddExperience(call, EExpKind::Clothes, request.wardrobeList.Count());
    return {};
}

bool IsJpeg(const std::string& base64) {
    // Judged by the length of the text, so that an oversized picture is never decoded. The largest
    // picture, 2097152 bytes, encodes to 2796204 characters, which is just what 699050 * 4 + 4
    // allows.
    if (base64.size() > MostPictureBytes / 3 * 4 + 4) return false;
    std::string bytes;
    try {
        bytes = Base64::Decode(base64);
    } catch (const Error&) {
        return false;
    }
    // A JPEG starts with FF D8 FF and ends with FF D9, so a picture that lost its tail is refused
    // as well.
    return bytes.size() > 4 && bytes.size() <= MostPictureBytes && bytes.starts_with("\xFF\xD8\xFF") &&
           bytes.ends_with("\xFF\xD9");
}

void CheckOutfit(const Call& call, const List<int>& ids) {
    const WardrobeCatalogue& catalogue = CatalogueOf(call);
    List<std::string> menus;
    for (int id : ids) {
        const WardrobeCatalogue::Item* item = catalogue.Find(id);
        if (!item) throw Refusal("This outfit has an unknown item.");
        // Free items may be worn without being held. Items got elsewhere do not count as free and
        // must be held like bought ones.
        if (!item->IsFree() && call.account.wardrobe.items.Get(id) < 1)
            throw Refusal("This outfit has an item you don't own.");
        if (menus.Contains(item->menu)) throw Refusal("This outfit wears two items of one kind.");
        menus.push_back(item->menu);
    }
}

void StorePicture(const Call& call, const std::string& suffix, const std::string& base64) {
    OutfitPictures::Put(call.world.store.Sql(), call.account.wardrobeOssFolder, call.account.userId, suffix,
                        Base64::Decode(base64));
}

ChangeUserWardrobeRes SaveOutfit(Call& call, const ChangeUserWardrobeReq& request) {
    // A missing list is refused, but an empty one is an outfit without items and passes
    // CheckOutfit.
    if (!request.wardrobeList) throw Refusal("No outfit was given.");
    if (request.curWardrobeName != "male" && request.curWardrobeName != "female")
        throw Refusal("This outfit has no sex.");
    CheckOutfit(call, *request.wardrobeList);
    // Both pictures are checked before the outfit changes, so a bad one leaves the old outfit and
    // pictures as they were.
    if (!IsJpeg(request.headIcon) || !IsJpeg(request.photo)) throw Refusal("The pictures could not be read.");
    WardrobeState& wardrobe = call.account.wardrobe;
    wardrobe.outfits.Set(request.curWardrobeName, Json::Write(*request.wardrobeList));
    wardrobe.current = request.curWardrobeName;
    // Must come before the pictures are stored, because StorePicture files them under this folder.
    if (call.account.wardrobeOssFolder.empty()) call.account.wardrobeOssFolder = OutfitPictureFolder;
    StorePicture(call, "_photo.png", request.photo);
    StorePicture(call, "_head_icon.png", request.headIcon);
    return {};
}

FinishedWardrobeGuideRes FinishGuide(Call& call, const FinishedWardrobeGuideReq&) {
    WardrobeState& wardrobe = call.account.wardrobe;
    // The exchange lets only the first call through to the gift; a repeated one is answered as a
    // success and grants nothing.
    if (std::exchange(wardrobe.guideFinished, 1) != 0) return {};
    call.account.wardrobeGuideFinished = 1;
    // Without the parameter this is 0 and no gift is made. For item 501 the text passed on is
    // "501,1".
    const int itemId = CatalogueOf(call).Param("wardrobe_guide_item_id");
    if (itemId > 0) Wallet::Grant(call, Concat(itemId, ",1"));
    return {};
}

const bool s_registeredWardrobeHandlers = Handler::Register({
    {HttpMsgId::GET_USER_WARDROBE_INFO, TellWardrobe},
    {HttpMsgId::BUY_USER_WARDROBE, BuyWardrobe},
    {HttpMsgId::CHANGE_USER_WARDORBE, SaveOutfit},
    {HttpMsgId::FINISHED_WARDROBE_GUIDE, FinishGuide},
});

} // namespace
} // namespace Zandrel::Service
