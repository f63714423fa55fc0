#pragma once

#include "game/storywindows/phone/UIBookPhoneWindow.h"

namespace Engine {
class Image;
class Label;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIPayFrameWindow;

/// Told by a bubble that its text has finished appearing.
class UIBookPhoneFunc {
public:
    virtual ~UIBookPhoneFunc() = default;
    virtual void OnTriggerScroll() = 0;
};

/// One message of the chat: the contact's at the left with a face, the player's at the right.
class UIBookPhoneTextItem : public Component {
public:
    void SetProperty(const std::string& msg, const std::string& roleName, const std::string& sex,
                     UIBookPhoneFunc* func);
    void OnTextAppearFinished(const std::string& slot);
    std::string Text() const;

private:
    Ref<Node> container, containerMiddle;
    Ref<Label> textMsg;
    OptionalRef<Image> iconFace;
    FIELDS(UIBookPhoneTextItem, container, containerMiddle, textMsg, iconFace)

    UIBookPhoneFunc* mDelegate = nullptr;
};

/// A text conversation: the contact's name and face above a chat of bubbles, and the replies the story asks for
/// below it.
///
/// The text command calls `SetProperty` (contact, sex), clears the stage and shows the window; the shown window makes
/// itself the story's current chat, so each later line other than a think line goes to `AddText`, after which the
/// story shows the window again and waits for `OnClick`, which a tap gives once the contact's bubble has appeared. A
/// choice passes each option to `AddOption`, a reply's tap takes it, and the command calls `HideOption`. The end
/// command hides the window, which stops being the current chat; its bubbles stay until the next conversation.
class UIBookPhoneTextWindow : public UIBookPhoneWindow, public UIBookPhoneFunc {
public:
    static constexpr float InitHeight = 64, InitPosY = 80, MaxScale = 1.12f, ScrollTime = 0.2f, TapDelay = 0.2f;

    void SetProperty(const std::string& roleName, const std::string& sex);
    void AddText(const std::string& roleName, const std::string& msg);
    void AddText(const Ref<UIBookPhoneTextItem>& itemTemplate, const std::string& msg, const std::string& roleName,
                 const std::string& sex);
    void ClearAll();
    void UpdateBottomHeight(bool open) override;
    void OnTriggerScroll() override;
    void ShowThinkRole();
    void HideThinkRole();

    static inline bool showThinkRole = false;

    bool TapsEnabled() const override;
    const List<Ref<UIBookPhoneTextItem>>& Items() const { return mItems; }
    float ChatBottom() const;

protected:
    void OnCreated() override;
    void OnStarted() override;
    void OnShowFinished() override;
    void OnHideFinished() override;

private:
    void ScrollToNewest();

    Ref<Node> chat, textSlot, chatWindowRect;
    Ref<UIBookPhoneTextItem> leftItem, rightItem;
    Ref<Label> textName;
    Ref<Image> iconFace;
    Ref<ScrollView> chatWindow;
    FIELDS(UIBookPhoneTextWindow, chat, textSlot, chatWindowRect, leftItem, rightItem, textName, iconFace, chatWindow)

    std::string mRoleName, mSex;
    List<Ref<UIBookPhoneTextItem>> mItems;
    DelayHandle m_canClick;
};

} // namespace Zandrel
