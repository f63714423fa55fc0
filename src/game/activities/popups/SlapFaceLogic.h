#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct SlapFaceData;

/// The announcements that greet the player: type 1 one after another in a full pop-up, type 2 together as a deck of
/// cards. The list comes with the user information and is kept in the settings under the service's version key.
class SlapFaceLogic : public Object {
public:
    static constexpr int BigType = 1;
    static constexpr int CardType = 2;
    static constexpr auto slapFaceTodayShowKey = "SlapFaceTodayShow";
    static constexpr auto slapFaceIndexKey = "slapFaceIndex";
    static constexpr auto slapFaceTimeKey = "slapFaceTime";

    /// Empty before `LogicMgr` exists.
    static Ref<SlapFaceLogic> GetInstance();

    /// An empty key means that the stored list is current: it is read back instead.
    void SetSlapFaceData(const std::string& slapFaceKey, const List<SlapFaceData>& images);
    const List<SlapFaceData>& GetSlapFaceList() const;
    /// The entries of that type that may show now, by `showOrder`.
    List<SlapFaceData> GetSlapFaceListByType(int type) const;
    List<SlapFaceData> GetShowSlapFaceData(const List<SlapFaceData>& list, int type) const;
    bool HasBigSlapFace() const;
    bool HasSlapFace() const;
    /// Within its period; a card also only while the player has not put the cards away for today.
    bool IsSlapFaceOnTime(const SlapFaceData* data) const;
    /// A jump whose table row asks for it shows only to a returning player.
    bool IsSlapDataCanShow(const SlapFaceData& data) const;
    /// True unless the cards were put away today.
    bool CheckSlapTodayShow() const;
    std::string GetSlapFaceTadayShow() const;
    void SetSlapFaceTodayShow(const std::string& date);
    /// The card last brought to the front; -1 when none.
    int GetSlapIndex() const;
    void SetSlpaIndex(int index);
    void SetBigSlapFaceTodayShow(int slapFaceId, const std::string& date);
    std::string GetBigSlapFaceTodayShow(int slapFaceId) const;
    void SetSlpaTimes(int slapFaceId, int times);
    int GetSlpaTimes(int slapFaceId) const;

    /// Today's date on the device, as the tick stores it.
    static std::string TodayText();
    /// "lobby/slapface/" and the picture in the player's language, the language's folder between for all but English.
    /// Empty for a name that is not a plain file name, which the service may not send.
    static std::string GetMulLanImageName(const std::string& bgImg);
    /// A picture's name from the service names a file in its folder, and nothing else.
    static bool IsPlainName(std::string_view bgImg);
    /// The local dates of the period, "yyyy.MM.dd-yyyy.MM.dd".
    static std::string PeriodText(const SlapFaceData& data);

    /// Off for the rest of the run once a story was opened from outside, so that nothing covers it.
    static inline bool showSlapFace = true;
};

} // namespace Zandrel
