// The stored outfits, and what they mean for the open book and its stage.

#include "game/config/story/ConfigStoryCloth.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/BookContext.h"

namespace Zandrel {
namespace {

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
    const auto row = book.configClothList.FindCloth(book.configResList, roleName, outfitIndex);
    for (const auto& [kind, column] : Accessories) {
        const int index = row ? (*row).*column : 0;
        data->SetAvatar(kind, index > 0 ? index : DataStoryAvatar::TakenOff);
    }
}

List<BookResListBuilder::Info> StoryDataMgr::GetRecordAtlas() const {
    // TODO(reader): with IsStaticRoleBook, a Role file for each StaticRoleResName of each stored avatar above 0.
    return {};
}

void DataStoryStorageInfo::ChangeAllRoleAvatar() const {
    // TODO(reader): name and dress the actors of BookRoleMgr.
}

} // namespace Zandrel
