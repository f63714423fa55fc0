#pragma once

#include "engine/canvas/text/Input.h"
#include "game/ui/UIWindow.h"

namespace Zandrel {

/// Takes a message, and counts its characters meanwhile.
class UIInputWindow : public UIWindow {
public:
    /// Given the text without blank lines and surrounding blanks. True accepts it, which closes the window.
    using EnterCallback = std::function<bool(const std::string&)>;

    /// `enter` is dropped with its owner. `cancel` gets the text as it was typed.
    void ShowWindow(const std::string& text, ELineMode lineMode, int limit, Owner owner, EnterCallback enter,
                    Action<const std::string&> cancel = {});
    void OnClickEnter();
    void RefreshCount();

protected:
    void OnCreated() override;
    void OnClickClose() override;

private:
    Ref<Input> inputField;
    Ref<Label> txtCount;
    Ref<Button> btnEnter;
    FIELDS(UIInputWindow, inputField, txtCount, btnEnter)

    Owner m_caller = Owner::None();
    EnterCallback m_enterCallback;
    Action<const std::string&> m_cancelCallback;
};

} // namespace Zandrel
