#pragma once

// Choices and purchases inside a chapter.

#include "game/net/records/MessageHeads.h"

namespace Zandrel {

/// Maps a choice's default price to this player's: the first threshold in `l` that it reaches picks from `p`.
struct PCPriceControl {
    List<int> l;
    List<int> p;
    FIELDS(PCPriceControl, l, p)
};

struct OfficalShowChoiceReq : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    std::string title;
    FIELDS(OfficalShowChoiceReq, bookId, chapterId, title)
};

struct OfficalShowChoiceRes : ResHeadDef {};

struct OfficalBookBuyItemReq : ReqHeadDef {
    int bookId = 0;
    std::string payItemId;
    int price = 0;
    FIELDS(OfficalBookBuyItemReq, bookId, payItemId, price)
};

struct OfficalBookBuyItemRes : ResHeadDef {};

struct ClaimHideOptionRewardReq : ReqHeadDef {
    int bigBookId = 0;
    FIELDS(ClaimHideOptionRewardReq, bigBookId)
};

struct ClaimHideOptionRewardRes : ResHeadDef {
    std::string awardStr;
    FIELDS(ClaimHideOptionRewardRes, awardStr)
};

struct BookChoiceReq : ReqHeadDef {
    int bookId = 0;
    int chapterId = 0;
    std::string title;
    std::string choiceItem;
    int price = 0;  ///< in diamonds
    int isAuto = 0; ///< 1 when the user is a tester and the auto-play mode is All, else 0
    int v = 0;
    int propId = 0;
    int expireTime = 0;
    int discountModel = 0;
    std::string s;       ///< signature of book, chapter, title, item and price
    int videoChoice = 0; ///< 1 when the option is paid by watching a video
    int f = 0;           ///< an `EChoicePriceFrom`
    int newAd = 0;       ///< 1 when the option is paid with the new in-reading advertisement
    FIELDS(BookChoiceReq, bookId, chapterId, title, choiceItem, price, isAuto, v, propId, expireTime, discountModel, s,
           videoChoice, f, newAd)
};

struct BookChoiceRes : ResHeadDef {
    int addBpExp = 0;      ///< battle-pass experience gained
    int incrBankCount = 0; ///< progress added to the diamond bank
    int dropIconNum = 0;   ///< the puzzle piece that the choice dropped, by its prop id; 0 for none
    int payDiamond = 0;    ///< diamonds the service charged
    std::string s;         ///< signature of the reply
    std::string hideDiamondAwardStr;
    int unlockTask = 0; ///< progress toward unlocking the book's hidden-option task (0 when none)
    FIELDS(BookChoiceRes, addBpExp, incrBankCount, dropIconNum, payDiamond, s, hideDiamondAwardStr, unlockTask)
};

} // namespace Zandrel
