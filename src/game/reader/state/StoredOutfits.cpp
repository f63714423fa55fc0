// The stored outfits, and what they mean for the open book and its stage.

#include "game/config/story/ConfigStoryCloth.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/roles/Actor.h"
#include "game/reader/roles/BookRoleMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {
namespace {

// SaveSuitRecord sets exactly the kinds listed here, each from its column of the clothes table. An
// accessory kind without a row keeps whatever the role wore before the outfit changed.
constexpr std::pair<EAvatar, int ConfigStoryCloth::*> Accessories[] = {
    {EAvatar::necklace, &ConfigStoryCloth::acc_necklace},   {EAvatar::earings, &ConfigStoryCloth::acc_earring},
    {EAvatar::braceletl, &ConfigStoryCloth::acc_braceletL}, {EAvatar::braceletr, &ConfigStoryCloth::acc_braceletR},
    {EAvatar::handbag, &ConfigStoryCloth::acc_handbag},     {EAvatar::hat, &ConfigStoryCloth::acc_hat},
    {EAvatar::glasses, &ConfigStoryCloth::acc_glasses},
};

} // namespace

void StoryDataMgr::SaveSuitRecord(const Shared<DataStoryRole>& data, const std::string& roleName, int outfitIndex) {
    data->SetAvatar(EAvatar::outfit, outfitIndex);
    const BookContext& book = BookContext::Current();
    // May find nothing; every accessory index below then counts as 0, and all of them are recorded
    // as taken off.
    const auto row = book.configClothList.FindCloth(book.configResList, roleName, outfitIndex);
    for (const auto& [kind, column] : Accessories) {
        const int index = row ? (*row).*column : 0;
        // A column of 7 records accessory 7, while 0 or less records TakenOff. That marker makes
        // ChangeAllRoleAvatar close the accessory on the actor.
        data->SetAvatar(kind, index > 0 ? index : DataStoryAvatar::TakenOff);
    }
}

List<BookResListBuilder::Info> StoryDataMgr::GetRecordAtlas() const {
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->IsStaticRoleBook()) return {};
    List<BookResListBuilder::Info> infos;
    for (const auto& role : storageInfo->roleList) {
        for (const auto& worn : role->avatarList) {
            // Only a positive index names something to draw, so entries for things taken off ask
            // for no images.
            if (worn->index <= 0) continue;
            for (const auto& atlas :
                 reader->storyResLoader->StaticRoleResName(role->roleName, worn->avatarType, worn->index))
                infos.push_back({0, EStoryResType::Role, atlas});
        }
    }
    return infos;
}

void DataStoryStorageInfo::ChangeAllRoleAvatar() const {
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->roleMgr) return;
    // Loops over copies of both lists, so a change to the stored ones while an actor is being
    // dressed cannot upset the iteration.
    for (const auto& role : List(roleList)) {
        const Ref<Actor> actor = reader->roleMgr->FindRole(role->roleName);
        if (!actor) continue;
        actor->nickName = role->nickName;
        actor->countryName = role->countryName;
        for (const auto& worn : List(role->avatarList)) {
            // A positive index is put on and TakenOff is closed; any other value leaves the actor
            // as it is.
            if (worn->index > 0) actor->ChangeAvatar(worn->avatarType, worn->index);
            if (worn->index == DataStoryAvatar::TakenOff) actor->CloseAvatar(worn->avatarType);
        }
    }
}

} // namespace Zandrel
