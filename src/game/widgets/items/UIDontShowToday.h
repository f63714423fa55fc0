#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

/// The "not again today" check box. Its window keeps the state: the action flips it and the predicate reads it.
class UIDontShowToday : public Component {
public:
    /// The predicate must stay callable for as long as the box exists.
    void Init(std::string_view label, Action<> action, std::function<bool()> isClick);
    void OnClick();
    void RefreshCheckBox();

private:
    static constexpr std::string_view SELECTNOTSHOW = "loading_btn_xz4";
    static constexpr std::string_view UNSELECTNOTSHOW = "loading_btn_xz3";

    void OnCreated() override;

    Ref<Image> check;
    Ref<Label> checkText;
    FIELDS(UIDontShowToday, check, checkText)

    Action<> m_Action;
    std::function<bool()> m_IsClick;
};

} // namespace Zandrel
