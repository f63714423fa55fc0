#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

struct BookExposureData;
class UIJumpLogic;

/// Where a promotion's tap leads.
enum class JumpType { UI, GAME, BOOK };

/// Follows a promotion's jump text: "ui,<key>[,<extra>]" opens a feature's window, "book,<id>" a book's details,
/// "game,..." nothing; "0" is no jump. Once the window of a jump hides, the caller's back callback runs.
class JumpLogic : public Object {
public:
    JumpLogic();
    ~JumpLogic() override;

    /// Empty before `LogicMgr` exists.
    static Ref<JumpLogic> GetInstance();

    /// A jump text read into its parts; none for "0", for too few fields and for an unknown kind.
    struct Parsed {
        JumpType type;
        std::string param, extraParam;
    };
    static std::optional<Parsed> Parse(const std::string& jumpText);

    /// Notes that the jump was shown on that page; for a book, its exposure.
    bool Show(const std::string& jumpText, const std::string& pageName);
    bool Show(JumpType type, const std::string& param, const std::string& extraParam, const std::string& pageName);
    /// Follows the jump. False when it leads nowhere: the caller says so to the player.
    bool Jump(const std::string& jumpText, Action<> jumpCallback, Action<> backCallback);
    bool Jump(JumpType type, const std::string& param, const std::string& extraParam, Action<> jumpCallback,
              Action<> backCallback);
    /// Opens the window of a key; the resume callback runs when it hides again.
    bool JumpUI(const std::string& key, const std::string& param, Action<> resumeCallback = {});
    /// Opens the book's details; false for a book that the player's data does not hold.
    bool JumpBook(const std::string& param);
    void ShowBook(const std::string& param, const std::string& pageName);
    void SetJumpUI(const std::string& name);
    /// While paused, hiding windows resumes nothing.
    void PauseResume(bool isPause);
    /// Told by every window that hides.
    void ResumeJump(const std::string& windowName);
    void ClearResume();
    void ClearJumpResume();

    const std::string& PendingJump() const { return jumpName; }
    const Shared<BookExposureData>& BookExposure() const { return m_bookExposure; }

    /// Keys whose windows never resume the caller.
    static inline const List<std::string> notResumeList = {"Achievement"};

private:
    Action<> jumpCallback, backCallback;
    std::unique_ptr<UIJumpLogic> uiJumpLogic;
    std::string jumpName;
    Action<> resumeCallback;
    bool pause = false;
    Shared<BookExposureData> m_bookExposure;
};

} // namespace Zandrel
