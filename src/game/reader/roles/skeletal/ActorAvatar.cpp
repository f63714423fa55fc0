/*
 * Dresses a skeletal character by choosing an attachment for each slot of a kind. Init reads the
 * slots of one skin, works out the numbers each kind offers, and then carries out the requests
 * that came in before there was a skeleton. From then on ChangeAvatar acts at once. Old story
 * books find slots by a name prefix, while the others go by the numbers in the attachments' names.
 */
#include "game/reader/roles/skeletal/ActorAvatar.h"

#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "game/reader/BookReaderMgr.h"

namespace Zandrel {
namespace {

using EPart = ActorAvatar::EAvatar;

constexpr char Digits[] = "0123456789";

EPart KindOfSlot(std::string_view slotName) {
    // The slots spell the last letter small and the enum spells it large, so the comparison of
    // beginnings below would miss them.
    if (slotName == "acc_braceletl") return EPart::acc_braceletL;
    if (slotName == "acc_braceletr") return EPart::acc_braceletR;
    // The first kind whose name begins the slot's name wins, so "cloth_2" counts as cloth.
    for (int kind = int(EPart::body); kind < int(EPart::count); ++kind)
        if (slotName.starts_with(EnumName(EPart(kind)))) return EPart(kind);
    return EPart::nil;
}

// Old books name the slots of four kinds differently; the rest begin with the enum's name.
std::string OldStylePrefix(EPart avatar) {
    switch (avatar) {
        case EPart::cloth: return "clothes_";
        case EPart::hair: return "fa";
        case EPart::acc_headwear: return "headwear";
        case EPart::acc_backwear: return "backwear";
        default: return EnumName(avatar);
    }
}

bool IsOldStyle() {
    return BookReaderMgr::Get()->IsOldStoryBook();
}

} // namespace

List<int> ActorAvatar::AttachmentInfo::GetNumber(std::string_view name) {
    // A closing bracket marks a list: "cloth(2,5)" gives 2 and 5. Without one only the first
    // number counts, so "hair12_3" gives 12. A name without digits serves number 1.
    const bool isList = name.find(')') != name.npos;
    name = name.substr(0, name.find(')'));

    List<int> numbers;
    for (std::size_t start = name.find_first_of(Digits); start != name.npos;) {
        // At the end of the name this is npos, and substr then simply takes the rest.
        const std::size_t end = name.find_first_not_of(Digits, start);
        if (const auto number = Numbers::ParseInt(name.substr(start, end - start))) numbers.push_back(*number);
        if (!isList || end == name.npos) return numbers;
        start = name.find_first_of(Digits, end);
    }
    numbers.push_back(1);
    return numbers;
}

void ActorAvatar::AttachmentInfo::Init(const Shared<Attachment>& attachment) {
    value = attachment;
    listIndex = GetNumber(attachment->name);
    // While the numbers are read, a lowest index of 0 means that none has been set yet. The
    // numbers 2 and 5 leave 2 and 5 here.
    mIndexMax = mIndexMin = 0;
    for (int number : listIndex) {
        mIndexMax = std::max(mIndexMax, number);
        if (mIndexMin == 0 || number < mIndexMin) mIndexMin = number;
    }
}

void ActorAvatar::Init(const Ref<SkeletonRenderer>& spine) {
    mSpine = spine;
    // The order matters: CountParts goes through the slots read here, and ApplyRequest needs both
    // the slots and the default clothing.
    ReadSlots();
    CountParts();
    for (int kind = int(EAvatar::body); kind < int(EAvatar::count); ++kind) ApplyRequest(EAvatar(kind));
}

void ActorAvatar::ReadSlots() {
    const SkeletonData& data = *mSpine->Data();
    // Takes the second skin if there is more than one, else the first, so the data must hold at
    // least one.
    const Skin& skin = *data.skins[data.skins.Count() > 1 ? 1 : 0];
    mSpine->GetSkeleton().SetSkin(skin.name);

    mSlotInfos.clear();
    for (const auto& attachment : skin.attachments) {
        SlotInfo& info = mSlotInfos.GetOrAdd(attachment->slot);
        info.avatar = KindOfSlot(data.slots[attachment->slot].name);
        info.attachments.emplace_back().Init(attachment);
    }
}

void ActorAvatar::CountParts() {
    for (const auto& [slot, info] : mSlotInfos) {
        for (const AttachmentInfo& attachment : info.attachments) {
            // Holds the highest number, not how many there are: clothing numbered 2 and 5 gives 5,
            // the point where NextAvatar wraps.
            int& highest = mAvatarCountList.GetOrAdd(info.avatar);
            highest = std::max(highest, attachment.mIndexMax);
            if (info.avatar != EAvatar::cloth) continue;
            // Raised to at least 1, because ApplyRequest takes only numbers from 1 up as a choice.
            const int lowest = std::max(attachment.mIndexMin, 1);
            mDicDefaultIndex.Set(info.avatar, std::min(lowest, mDicDefaultIndex.Get(info.avatar, lowest)));
        }
    }
}

void ActorAvatar::ApplyRequest(EAvatar avatar) {
    const int requested = mAvatarIndexTmpList.Get(avatar);
    if (requested >= 1) return ChangeAvatar(avatar, requested);
    // Clothing without a requested number wears the lowest one there is, except in old books.
    // Special clothing is taken off unless requested, and other kinds stay as the skeleton has
    // them unless they were closed.
    if (avatar == EAvatar::cloth) {
        if (!IsOldStyle() && mDicDefaultIndex.Contains(avatar)) ChangeAvatar(avatar, mDicDefaultIndex[avatar]);
    } else if (avatar == EAvatar::acc_specloth || requested == Closed) {
        CloseAvatar(avatar);
    }
}

// Before Init the number goes to mAvatarIndexTmpList and waits for ApplyRequest. Afterwards it
// goes to mAvatarIndexList, which GetCurAvatarIndex reads.
void ActorAvatar::ChangeAvatar(EAvatar avatar, int index) {
    (mSpine ? mAvatarIndexList : mAvatarIndexTmpList).Set(avatar, index);
    if (!mSpine) return;
    if (IsOldStyle())
        ChangeAvatarStory(avatar, index);
    else
        ChangeAvatarRF(avatar, index);
}

void ActorAvatar::CloseAvatar(EAvatar avatar) {
    // Closing is handled as one more number, so it too can be requested before Init and carried
    // out later.
    ChangeAvatar(avatar, Closed);
}

void ActorAvatar::ChangeAvatarRF(EAvatar avatar, int index) {
    // An attachment may serve several numbers: one named with (2,5) is shown for 2 and for 5.
    // Every slot of the kind is set, so that no piece of the former choice remains.
    const auto serves = [&](const AttachmentInfo& attachment) { return attachment.listIndex.Contains(index); };
    for (const auto& [slot, info] : mSlotInfos)
        if (info.avatar == avatar) mSpine->GetSkeleton().SetAttachment(slot, info.attachments.Find(serves).value);
}

void ActorAvatar::ChangeAvatarStory(EAvatar avatar, int index) {
    Skeleton& skeleton = mSpine->GetSkeleton();
    // Here the attachment's whole name is the number: for hair 3, each slot beginning with "fa"
    // gets its attachment "3".
    const std::string prefix = OldStylePrefix(avatar);
    for (int slot = 0; slot < skeleton.Data().slots.Count(); ++slot)
        if (skeleton.Data().slots[slot].name.starts_with(prefix))
            skeleton.SetAttachment(slot, skeleton.FindAttachment(slot, std::to_string(index)));
}

int ActorAvatar::GetCurAvatarIndex(EAvatar avatar) const {
    return mAvatarIndexList.Get(avatar);
}

void ActorAvatar::NextAvatar(EAvatar avatar) {
    const int current = GetCurAvatarIndex(avatar);
    // With 3 as the highest number the steps are 1, 2, 3, 1. A current number below 1 also leads
    // to 1.
    ChangeAvatar(avatar, current >= 1 && current < mAvatarCountList.Get(avatar) ? current + 1 : 1);
}

} // namespace Zandrel
