#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class RenderTexture;
} // namespace Engine

namespace Zandrel {

class LocalSwitch;
struct GetPlayerInfoRes;
struct ShareTexture;
struct PlayerAchievement;
struct PlayerInfo;
struct RefreshPersonalRes;

/// The player's own profile and every player's card: it refreshes the counters before the own page opens, builds
/// the own card locally and asks the service for others', and keeps the red dots of the profile area.
class ProfileLogic : public Object {
public:
    /// Recomputes the four dots and shows them on the windows that are loaded.
    void RefreshRedPoint();
    /// Some frame of the table is flagged new.
    bool HasNewHeadFrame() const;
    /// Some owned sculpture carries its red dot.
    bool HasNewAvatarFrame() const;
    void RefreshShow();

    /// Refreshes the counters; once the service has answered runs the action and the one-shot, then opens the page.
    void ShowProfileWindow(Action<> openProfileCallBack);
    void OpenProfileCallBack();
    /// The refresh's answer, after its action has run.
    void HandleRefreshPersonalInfo(const RefreshPersonalRes& res);

    /// The own card is built here; another player's is asked for.
    void ShowProfileDetailWindow(int userId, std::optional<Vec3> roleStartPos = std::nullopt);
    void HandleGetPlayerInfo(GetPlayerInfoRes res);
    /// The achievements worn, with the stages claimed.
    List<PlayerAchievement> GetMyAchievementList() const;
    /// What the own card shows, from the player's data.
    Shared<PlayerInfo> BuildOwnPlayerInfo() const;

    bool IsSelfLoadFinished() const { return m_bLoadFinish; }
    /// The screen as the player sees it, for sharing; the capture target is made once and kept for the run.
    Shared<ShareTexture> GetProfileTexture();

    Shared<LocalSwitch> m_HeadFramePoint;
    Shared<LocalSwitch> m_HeadSculptruePoint;
    Shared<LocalSwitch> m_ProfilePoint;
    Shared<LocalSwitch> m_BagPoint;
    /// Runs once, after the next refresh that the service accepts; set by whoever leads the player there.
    Action<> mOpenProfileCallBack;
    /// The card shown last; the follow list's answer updates its counters.
    Shared<PlayerInfo> curPlayerInfo;
    /// Every file of the outfit worn has been downloaded for the own page.
    bool m_bLoadFinish = false;
    Shared<RenderTexture> mProfileTexture;
};

} // namespace Zandrel
