#pragma once

#include "engine/canvas/controls/Button.h"
#include "game/config/lobby/ConfigNewUserGuild.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// One answer of a guide question: a box to tick and the answer's text.
class UINewUserGuildOptionItem : public Component {
public:
    void SetConfig(const OptionItem& option, Action<Ref<UINewUserGuildOptionItem>> onClick);
    /// Flips the selection, as a tap does.
    void OnClickCheckBox();
    void SetSelected(bool selected);
    /// The answer's number: the last piece of its key after "_", or 0.
    int Number() const;

    OptionItem config;
    bool select = false;

protected:
    void OnCreated() override;

private:
    Ref<Button> btnCheck;
    Ref<Image> imgBox, imgBg;
    Ref<Node> imgSelected;
    Ref<Label> labOption;
    FIELDS(UINewUserGuildOptionItem, btnCheck, imgBox, imgBg, imgSelected, labOption)

    Action<Ref<UINewUserGuildOptionItem>> m_onClick;
};

/// One line of the guide's pretended analysis: a bar that fills, a text that brightens, and a tick.
class UINewUserGuildProgressItem : public Component {
public:
    static constexpr float FillSeconds = 1, BrightenDelay = 0.8f, BrightenSeconds = 0.2f, TickDelay = 0.2f,
                           TickSeconds = 0.1f;

    /// Resets the line to its start.
    void SetText(const std::string& text);
    void Play();

    bool isFinish = false;

private:
    Routine Animate();

    Ref<Node> bar;
    Ref<Label> labText;
    Ref<Node> tick;
    FIELDS(UINewUserGuildProgressItem, bar, labText, tick)
};

} // namespace Zandrel
