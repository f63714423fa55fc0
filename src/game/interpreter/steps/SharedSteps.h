#pragma once

#include "game/interpreter/BookSubCmd.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// The story windows that steps show and hide, by the name of their class: a command needs no window's header to show
/// it, and a window that is not there makes the step finish at once.
namespace StoryWindow {
constexpr std::string_view RoleTalk = "UIRoleTalkWindow";
constexpr std::string_view NarratorTalk = "UIBookNarratorTalkWindow";
constexpr std::string_view TapHint = "UIBookTapHintWindow";
constexpr std::string_view Floating = "UIBookFloatingWindow";
constexpr std::string_view OptionFeedBack = "UIBookOptionFeedBackWindow";
constexpr std::string_view FittingRoom = "UIFittingRoomWindow";
constexpr std::string_view Message = "UIBookMessageWindow";
constexpr std::string_view RoleName = "UIBookRoleNameWindow";
constexpr std::string_view Letter = "UIBookLetterWindow";
constexpr std::string_view PhoneTalk = "UIBookPhoneTalkWindow";
constexpr std::string_view PhoneText = "UIBookPhoneTextWindow";
constexpr std::string_view Option = "UIBookOptionWindow";
constexpr std::string_view Model = "UIStoryModelWindow";
constexpr std::string_view Search = "UIStorySearchWindow";
constexpr std::string_view SelectItem = "UIStorySelectItemWindow";
constexpr std::string_view SelectAvatar = "UIBookSelectAvatarWindow";
constexpr std::string_view ChooseMessage = "UIBookChooseMessageWindow";
} // namespace StoryWindow

/// Waits for the player's tap. On a line in two parts the first tap shows the second. In a choice block only the pick
/// ends it. After 8 idle seconds on a line it shows the tap hint; auto-play ends it by itself.
class BookSubCmdWaiting : public BookSubCmd {
public:
    void Begin() override;
    void Run() override;
    void Continue() override;
    bool IsWaitingCmd() const override;

    float mBeginTime = 0;

private:
    bool RevealsSecondPart() const;
    void OfferTapHint() const;
    void AutoPlay();
};

/// Waits so many seconds of game time; a tap does not shorten it.
class BookSubCmdWaitForSeconds : public BookSubCmd {
public:
    explicit BookSubCmdWaitForSeconds(float seconds) : mSecond(seconds) {}

    void Begin() override;
    void Run() override;

    float mSecond = 0;
    float mCurTime = 0;
};

/// Shows a window and waits for its show animation, at most 1.5 s.
class BookSubCmdShowWindow : public BookSubCmd {
public:
    explicit BookSubCmdShowWindow(std::string_view windowName) : mWindowName(windowName) {}

    void Begin() override;
    void Run() override;
    /// Shows it, without waiting.
    void ImmediateDo() override;

    std::string mWindowName;
    Ref<UIWindow> mWin;
    float mBeginTime = 0;

private:
    void Show();
};

/// Plays a window's hide animation, waits for it, at most 1 s, and hides it.
class BookSubCmdHideWindow : public BookSubCmd {
public:
    explicit BookSubCmdHideWindow(std::string_view windowName) : mWindowName(windowName) {}

    void Begin() override;
    void Run() override;
    void OnFinished() override;
    /// Hides it at once.
    void ImmediateDo() override;

    std::string mWindowName;
    Ref<UIWindow> mWin;
    float mBeginTime = 0;
};

/// Waits until a window is no longer shown.
class BookSubCmdWaitWindowClosed : public BookSubCmd {
public:
    explicit BookSubCmdWaitWindowClosed(std::string_view windowName) : mWindowName(windowName) {}

    void Begin() override;
    void Run() override;
    /// Hides it.
    void ImmediateDo() override;

    std::string mWindowName;
    Ref<UIWindow> mWin;
};

/// Hides every window that commands opened, after their hide animations, at most 1 s.
class BookSubCmdHideAllWindow : public BookSubCmd {
public:
    void Begin() override;
    void Run() override;
    void OnFinished() override;
    void ImmediateDo() override;
    bool IsAllAnimationFinished() const;

    float mBeginTime = 0;
    /// Those that it waits for: a copy, as hiding a window, or the chapter's end, changes the interpreter's set.
    List<Ref<UIWindow>> mWindowList;

protected:
    virtual List<Ref<UIWindow>> Leaving() const;
    virtual void Close();
};

/// The same for some of them: with `isSave` the types are those to keep, else those to hide.
class BookSubCmdHideWindowSpecial : public BookSubCmdHideAllWindow {
public:
    BookSubCmdHideWindowSpecial(List<UIWindow::EWindowType> types, bool isSave)
        : mExceptList(std::move(types)), mbSave(isSave) {}

    List<UIWindow::EWindowType> mExceptList;
    bool mbSave = false;

protected:
    List<Ref<UIWindow>> Leaving() const override;
    void Close() override;
};

} // namespace Zandrel
