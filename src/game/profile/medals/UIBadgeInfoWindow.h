#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class UIPropIcon;
struct ConfigProp;
struct DataProp;

/// What a long press on a medal or a title shows: its picture, name and description, and for one the player holds
/// for a time, how long it has left.
class UIBadgeInfoWindow : public UIPopupWindow {
public:
    /// Held this long, a medal or title shows its information.
    static constexpr float LongPressSeconds = 1;
    /// Released within this, a press is a tap.
    static constexpr float TapSeconds = 0.2f;

    void ShowWindow(const Shared<ConfigProp>& prop);
    /// The time left, when the player holds it for a time.
    void RefreshLeftTime();

protected:
    void OnFrame() override;
    /// The number in the text keys of the name and the description.
    virtual int KeyNumber(const ConfigProp& prop) const = 0;
    virtual const char* KeyRoot() const = 0;

private:
    Ref<Label> nameText, infoText, timeText;
    Ref<UIPropIcon> iconProp;
    Ref<Node> limitTimeGo;
    FIELDS(UIBadgeInfoWindow, nameText, infoText, timeText, iconProp, limitTimeGo)

    Shared<DataProp> dataProp;
};

class UIMedalInfoWindow : public UIBadgeInfoWindow {
    int KeyNumber(const ConfigProp& prop) const override;
    const char* KeyRoot() const override { return "^text_medal"; } // a root: the badge's number completes it
};

class UITitleInfoWindow : public UIBadgeInfoWindow {
    int KeyNumber(const ConfigProp& prop) const override;
    const char* KeyRoot() const override { return "^text_title"; } // a root: the badge's number completes it
};

/// Counts how long a press on a badge lasts: held long enough it shows the badge's information, once while that is
/// open; released soon enough it is a tap.
class BadgePress {
public:
    /// Each frame; `pressed` is the button's state. Gives true on the frame the press should open the information.
    bool Step(bool pressed, float seconds);
    /// On release: whether it was a tap.
    bool Released();

    bool IsPressed() const { return isPressed; }

private:
    float pressTime = 0;
    bool isPressed = false;
    float longPressDuration = UIBadgeInfoWindow::LongPressSeconds;
};

} // namespace Zandrel
