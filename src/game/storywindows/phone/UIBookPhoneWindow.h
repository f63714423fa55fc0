#pragma once

#include "game/storywindows/phone/PhoneParts.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIPayFrameWindow;

/// What the call and the chat share: the replies that a choice inside the phone shows in its bottom panel, the taps on
/// the phone that move the story on while no reply is asked for, and the role camera's picture of a thinking role.
class UIBookPhoneWindow : public UIWindow {
public:
    /// Adds the option's reply and opens the bottom panel; taps wait until a reply is taken.
    void AddOption(const Shared<BookScriptCmd_SelectBranchOption>& cmd);
    /// Takes the replies away, closes the bottom panel and takes taps again.
    void HideOption();
    /// After the pass toggle: every reply re-priced.
    void PropChangeCallBack();
    /// Opens or closes the bottom panel of the replies.
    virtual void UpdateBottomHeight(bool open) = 0;
    /// A tap on the phone: the story goes on, unless taps wait.
    void OnClick();
    /// Takes taps again, unless replies are open.
    void CanClick();

    virtual bool TapsEnabled() const = 0;
    bool RepliesOpen() const;
    int ReplyCount() const { return mOptionItems.items.Count(); }
    /// The reply buttons now showing, for a re-price after a purchase.
    const List<Ref<UIBookOptionItem>>& Replies() const { return mOptionItems.items; }

protected:
    /// Hides the reply template, the bottom panel, the pay frame and the role picture, gives that picture the role
    /// camera, and hears the taps.
    void PreparePhone();
    void EnableTaps(bool enabled);

    Ref<Node> role, replyTemplate, Buttons, bottom;
    Ref<UIPayFrameWindow> payFrame;
    Ref<Button> clickEvent, bgClickEvent;
    FIELDS(UIBookPhoneWindow, role, replyTemplate, Buttons, bottom, payFrame, clickEvent, bgClickEvent)

    PhoneReplies mOptionItems;
};

} // namespace Zandrel
