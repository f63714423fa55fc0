/*
 * Answers four profile messages and fills the profile part of the login reply. Handlers work
 * directly on call.account, take prices, limits and level steps from ProfileRules, and leave the
 * counting of likes, follows and badges to ProfileViews. A request that breaks a rule ends in a
 * thrown Refusal. Level rewards are paid on request, by comparing the level reached with the level
 * last paid, while experience itself is added through AddExperience.
 */
#include "standin/service/handlers/profile/ProfileHandlers.h"

#include <unicode/uchar.h>
#include <unicode/unorm2.h>

#include "standin/service/handlers/Wallet.h"
#include "standin/service/handlers/profile/ProfileRules.h"
#include "standin/service/handlers/profile/ProfileStore.h"
#include "standin/service/handlers/profile/ProfileViews.h"
#include "standin/service/handlers/social/TypedText.h"

namespace Zandrel::Service {
namespace {

constexpr int NewestLikers = 3;
// These numbers are matched against the request's type, so changing one changes which field an
// edit writes.
enum EEdit { Nickname = 1, Birthday = 2, Signature = 3 };
constexpr int ShortestName = 4, LongestName = 25;
constexpr int DefaultRenamePrice = 20, DefaultSignLength = 150;

// Composes the text, so that a letter typed with a separate accent and the same letter in one
// piece become equal. ICU calls do nothing once the status holds an error, so the one check after
// them covers fetching the normalizer too.
std::string Nfc(const std::string& text) {
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfc = unorm2_getNFCInstance(&status);
    const std::u16string source = Strings::ToUtf16(text);
    // Composed text takes at most three times the UTF-16 units of its source; the extra unit
    // leaves room for a terminator and keeps the buffer from being empty.
    std::u16string result(source.size() * 3 + 1, u'\0');
    const int32_t length = unorm2_normalize(nfc, reinterpret_cast<const UChar*>(source.data()), int32_t(source.size()),
                                            reinterpret_cast<UChar*>(result.data()), int32_t(result.size()), &status);
    if (U_FAILURE(status)) throw Refusal("This name cannot be read.");
    // Cuts off the unused zeros, which would otherwise count as characters of the name.
    result.resize(length);
    return Strings::FromUtf16(result);
}

// Marks are let in because many scripts write vowels as marks that have no composed form. Of the
// numbers, decimal digits alone pass: a superscript two is refused.
bool IsNameCharacter(char32_t character) {
    return (U_GET_GC_MASK(character) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_ND_MASK)) != 0;
}

/// Letters, marks and digits of any script, with single spaces and ' . - _ between them.
std::string CheckedNickname(const std::optional<std::string>& asked, const Account& account) {
    // The length is measured after trimming and composing, so an e followed by a combining acute
    // counts once. A missing name becomes empty and fails the length check.
    const std::string name = Nfc(Strings::Trim(asked.value_or("")));
    const int length = Strings::Length16(name);
    if (length < ShortestName || length > LongestName)
        throw Refusal(Format("A nickname has {} to {} characters.", ShortestName, LongestName));
    bool afterSpace = false;
    // The loop has no step of its own: Decode moves the position past the character it reads.
    for (size_t position = 0; position < name.size();) {
        const char32_t character = Strings::Decode(name, position);
        const bool space = character == U' ';
        if (space && afterSpace) throw Refusal("A nickname has single spaces only.");
        afterSpace = space;
        // Without the bound, the cast to char would fold wider characters onto ASCII: U+2027 would
        // become 0x27, the apostrophe.
        const bool joiner = character < 0x80 && Strings::Contains("'.-_", std::string(1, char(character)));
        if (!space && !joiner && !IsNameCharacter(character))
            throw Refusal("A nickname has letters, digits, spaces and ' . - _ only.");
    }
    // Compares the composed form exactly, so a change of case alone counts as a new name.
    if (name == account.nickName) throw Refusal("This is your nickname already.");
    return name;
}

EditPlayerInfoResDef EditPlayerInfo(Call& call, const EditPlayerInfoReqDef& request) {
    Account& account = call.account;
    PlayerInfoData& info = account.profile.info;
    const ProfileRules& rules = ProfileRules::Of(call.world);
    switch (request.type) {
        case Nickname: {
            const std::string name = CheckedNickname(request.nickName, account);
            // The first rename is free, and later ones cost the table's price or 20. The request
            // must name the same price, so a client still showing 0 after its free rename is
            // refused and not charged unawares.
            const int price = info.renameCount < 1 ? 0 : rules.Param("rename_price", DefaultRenamePrice);
            if (request.price != price) throw Refusal("The price has changed. Please try again.");
            // Payment follows both checks, so a refused name or an outdated price costs nothing.
            // The name and the count change after it, so a throw here leaves both as they were.
            if (price > 0) Wallet::SpendDiamonds(call, price);
            account.nickName = name;
            ++info.renameCount;
            break;
        }
        case Birthday:
            // The day of leeway admits local dates that are already ahead of UTC. Zero and
            // negative times are refused.
            if (request.birthday < 1 || request.birthday > call.now + DaySeconds)
                throw Refusal("This birthday is not a day that has been.");
            info.birthday = request.birthday;
            break;
        case Signature:
            info.personalSign = TypedText::CheckedAsTyped(request.personalSign.value_or(""),
                                                          rules.Param("sign_max_len", DefaultSignLength));
            break;
        default: throw Refusal("This cannot be changed.");
    }
    return {};
}

RefreshPersonalRes RefreshPersonal(Call& call, const RefreshPersonalReq&) {
    Database& sql = call.world.store.Sql();
    // A copy with fresh counts and without expired badges; the counters stored in the account are
    // not what the reply should show.
    const PlayerInfoData info = ProfileViews::Counted(call, call.account);
    RefreshPersonalRes reply;
    reply.todayLikeCount = info.todayLikeCount;
    // Likers of the current UTC day alone, so the list starts empty again at midnight UTC.
    for (int liker : ProfileStore::LikersOn(sql, call.account.userId, ProfileStore::DayOf(call.now), 0, NewestLikers))
        reply.newestLikeUser.push_back(ProfileViews::Liker(call, liker));
    reply.weeklyLikeCount = info.weeklyLikeCount;
    reply.boardMsgCount = info.boardMsgCount;
    reply.likeCount = info.likeCount;
    reply.fan = info.fan;
    // Despite its name, info.follower holds how many players this one follows; info.fan holds how
    // many follow them.
    reply.follow = info.follower;
    reply.todayLikeDiamond = info.todayLikeDiamond;
    // The saved outfit, so that the profile page shows it before the wardrobe was ever opened on this device.
    reply.curWardrobeKey = call.account.wardrobe.current;
    reply.curWardrobeList = ProfileViews::OutfitOf(call.account.wardrobe);
    return reply;
}

// level.rl is the highest level already paid. With rl 3 and experience for level 5, the rewards of
// levels 4 and 5 are granted and rl becomes 5, so asking again pays nothing.
GetPlayerLevelUpRewardRes PayLevelRewards(Call& call, const GetPlayerLevelUpRewardReq&) {
    const ProfileRules& rules = ProfileRules::Of(call.world);
    PlayerLevelData& level = call.account.profile.level;
    const int reached = rules.LevelOf(level.e);
    GetPlayerLevelUpRewardRes reply;
    if (reached > level.rl) {
        reply.reward = Wallet::Grant(call, rules.RewardsBetween(level.rl, reached));
        // Moves after the grant, because RewardsBetween needs the old value; set earlier, the
        // range would be empty.
        level.rl = reached;
    }
    return reply;
}

GetPlayerInfoRes TellPlayer(Call& call, const GetPlayerInfoReq& request) {
    GetPlayerInfoRes reply;
    reply.playerInfo = MakeShared<PlayerInfo>(ProfileViews::Card(call, request.playerId));
    // An unknown id leaves the prop list unset, beside a card whose exist is 0.
    if (const std::optional<Account> account = ProfileViews::Find(call, request.playerId))
        reply.propList = ProfileViews::BadgesOf(*account, call.now);
    return reply;
}

// Registration runs as the static is initialised. The handlers are local to this file, so a new
// one is reached through a row here.
const bool s_registeredProfileHandlers = Handler::Register({
    {HttpMsgId::EDIT_PLAYER_INFO, EditPlayerInfo},
    {HttpMsgId::REFRESH_PERSONAL_INFO, RefreshPersonal},
    {HttpMsgId::GET_PLAYER_LEVEL_UP_REWARD, PayLevelRewards},
    {HttpMsgId::GET_PLAYER_INFO, TellPlayer},
});

} // namespace

void DescribeProfile(Call& call, UserInfoResDef& reply) {
    // Needs the time of the previous login still in the reply. Logins at 23:59 and 00:01 UTC count
    // as two days, two within one UTC day as one. It runs first so that the level told below
    // includes this experience.
    if (UtcDayStart(reply.lastLoginTime) < UtcDayStart(call.now)) AddExperience(call, EExpKind::Login, 1);
    const ProfileState& profile = call.account.profile;
    ProfileStore::SetClosetScore(call.world.store.Sql(), call.account.userId, profile.info.score);
    PlayerLevelData level = profile.level;
    level.me = ProfileRules::Of(call.world).DayCap();
    // Tells a new day's counters as empty when the stored ones are from an earlier day, which
    // happens when AddExperience returns before its own reset. Only the copy changes; total
    // experience, paid level and once-only marks carry over.
    if (level.ut < UtcDayStart(call.now))
        level = {.e = level.e, .ut = UtcDayStart(call.now) + 1, .rl = level.rl, .me = level.me, .lm = level.lm};
    reply.playerLevelRes = Json::Write(level);
    reply.playerInfo = MakeShared<PlayerInfoData>(ProfileViews::Counted(call, call.account));
    reply.follow = reply.playerInfo->follower;
    reply.fan = reply.playerInfo->fan;
    reply.achievementNew = Json::Write(profile.achievements);
    reply.achievementEq = Json::Write(profile.equippedAchievements);
    reply.picFrame = call.account.picFrame;
    reply.headIcon = call.account.headIcon;
}

} // namespace Zandrel::Service
