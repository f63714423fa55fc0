#pragma once

#include "engine/canvas/controls/Control.h"

namespace Engine {

class Toggle;

/// At most one of its toggles is on. Toggles below its node join it by themselves.
class ToggleGroup : public Component {
public:
    /// Whether a tap may switch the one that is on off.
    bool AllowsSwitchOff() const { return m_allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { m_allowSwitchOff = allow; }
    /// Empty when none is on.
    Ref<Toggle> Selected() const;
    void SwitchAllOff(bool notify = true);

private:
    friend class Toggle;

    void SwitchOthersOff(const Toggle* kept, bool notify);

    bool m_allowSwitchOff = false;
    FIELDS(ToggleGroup, m_allowSwitchOff)

    List<Ref<Toggle>> m_toggles;
};

/// A switch, check box or tab. It shows the node `whenOn` while on and `whenOff` while off; by default these are the
/// children named "on" and "off".
class Toggle : public Control, public IPointerClick {
public:
    /// Also when the value is set by code. In a group, the toggle that goes off is heard first.
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    Ref<ToggleGroup> GetGroup() const { return m_group; }
    void SetGroup(Ref<ToggleGroup> group);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnCreated() override;
    void OnParentChanged() override;

private:
    friend class ToggleGroup;

    void Set(bool on, bool notify);
    void ShowState();

    bool m_isOn = false;
    Ref<Node> m_whenOn, m_whenOff;
    Ref<ToggleGroup> m_group;
    FIELDS(Toggle, m_isOn, m_whenOn, m_whenOff, m_group)
};

} // namespace Engine
