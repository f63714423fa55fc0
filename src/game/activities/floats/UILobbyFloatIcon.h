#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Label;
}

namespace Zandrel {

enum class LobbyFloatRedPointType;
struct ConfigLimitTask;
struct LimitTask;

/// One icon of the home page's floating column. Each kind decides whether it shows, what it counts down and what a
/// tap opens.
class UILobbyFloatIcon : public Component {
public:
    virtual void InitType() = 0;
    /// Shows or hides the icon, and refreshes what it carries.
    virtual void RefreshIcon() = 0;
    /// Whether its red point is lit.
    virtual bool RefreshRed() { return false; }
    virtual void OnClickIcon() = 0;

    LobbyFloatRedPointType GetIconType() const { return iconType; }
    bool IsActive() const;

protected:
    void OnCreated() override;

    LobbyFloatRedPointType iconType{};
};

/// The running limit task, with its time left.
class UILobbyFloatLimitTaskIcon : public UILobbyFloatIcon {
public:
    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override;

protected:
    void OnFrame() override;

private:
    Ref<Label> txtTime;
    FIELDS(UILobbyFloatLimitTaskIcon, txtTime)

    Shared<LimitTask> curLimitTask;
};

/// An icon whose feature is not built yet: it stays hidden.
class UILobbyFloatIdleIcon : public UILobbyFloatIcon {
public:
    void InitType() override;
    void RefreshIcon() override;
    void OnClickIcon() override {}

private:
    /// The `LobbyFloatRedPointType` it stands for.
    int kind = 0;
    FIELDS(UILobbyFloatIdleIcon, kind)
};

} // namespace Zandrel
