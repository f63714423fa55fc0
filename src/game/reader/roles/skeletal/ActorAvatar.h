#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
struct Attachment;
class SkeletonRenderer;
} // namespace Engine

namespace Zandrel {

/// Dresses a skeletal character by switching the attachments of its slots. Changes made before `Init` wait for it.
class ActorAvatar : public Component {
public:
    /// A character's kinds of part. A slot belongs to the first kind whose name its own begins with.
    // clang-format off
    enum class EAvatar {
        nil, body, cloth, hair, acc_hat, acc_necklace, acc_earring, acc_braceletL, acc_braceletR, acc_glasses,
        acc_specloth, acc_headwear, acc_backwear, acc_handbag, acc_mask, acc_tattoo, count
    };
    // clang-format on
    static constexpr int Closed = -1;

    struct AttachmentInfo {
        /// The part numbers in a name such as "3", "7_long" or "skirt(1,2)"; 1 for a name without any.
        static List<int> GetNumber(std::string_view name);
        void Init(const Shared<Attachment>& attachment);

        List<int> listIndex;
        Shared<Attachment> value;
        int mIndexMax = 0;
        int mIndexMin = 0;
    };

    void Init(const Ref<SkeletonRenderer>& spine);
    void ChangeAvatar(EAvatar avatar, int index);
    void CloseAvatar(EAvatar avatar);
    /// 0 while that kind is untouched.
    int GetCurAvatarIndex(EAvatar avatar) const;
    /// Goes round the kind's parts, for trying art out.
    void NextAvatar(EAvatar avatar);

private:
    struct SlotInfo {
        EAvatar avatar = EAvatar::nil;
        List<AttachmentInfo> attachments;
    };

    void ReadSlots();
    void CountParts();
    void ApplyRequest(EAvatar avatar);
    void ChangeAvatarRF(EAvatar avatar, int index);
    /// For old-style books, whose slots and attachments are named otherwise.
    void ChangeAvatarStory(EAvatar avatar, int index);

    Ref<SkeletonRenderer> mSpine;
    /// By the slot's index.
    Dict<int, SlotInfo> mSlotInfos;
    /// By kind: the highest number, the present one, the one asked for before `Init`, and the default.
    Dict<EAvatar, int> mAvatarCountList;
    Dict<EAvatar, int> mAvatarIndexList;
    Dict<EAvatar, int> mAvatarIndexTmpList;
    Dict<EAvatar, int> mDicDefaultIndex;
};
ENUM_NAMES(ActorAvatar::EAvatar, nil, body, cloth, hair, acc_hat, acc_necklace, acc_earring, acc_braceletL,
           acc_braceletR, acc_glasses, acc_specloth, acc_headwear, acc_backwear, acc_handbag, acc_mask, acc_tattoo,
           count)

} // namespace Zandrel
