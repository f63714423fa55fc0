#pragma once

#include "game/kernel/Prelude.h"
#include "game/net/transport/DicReqInfo.h"

namespace Zandrel {

/// Where an invite link is shared from; `None` for the plain link.
enum class ShareSource { None = 0, InviteTip = 1, InviteFriend = 2, Invite = 3 };

/// Builds the game's share links and shares them to the social network. Every share is reported to the service at
/// once, whatever becomes of it.
class UIShareLogic : public Object {
public:
    static constexpr auto ShareTitle = "Zandrel Vask";
    static constexpr auto ShareText = "I am indulged in this game. You should give it a try!";

    /// The share page, for this player on that platform.
    static std::string PlainLink(int platform);
    /// The invite page with the code, as it stands.
    static std::string InviteLink(int platform, const std::string& inviteCode);

    /// Each gives the share's report.
    SentRequest ShareFaceBook(const std::string& openSource);
    SentRequest ShareFaceBookInvite(ShareSource shareSource, int sharePlatform, const std::string& inviteCode);
    void HandleShareResult() {}

    /// The source of the last plain share of this run.
    const std::optional<std::string>& OpenSource() const { return m_sOpenSource; }

private:
    std::optional<std::string> m_sOpenSource;
};

} // namespace Zandrel
