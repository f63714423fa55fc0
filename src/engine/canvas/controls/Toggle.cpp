/*
 * Switches a state, shows it by activating one of two nodes, and keeps a group to one choice.
 * SetOn, clicks and the group all end in Set, which updates the toggle, has the group switch the
 * others off, and then signals. Toggles enter and leave the group's list through SetGroup.
 */
#include "engine/canvas/controls/Toggle.h"

#include "engine/scene/ComponentType.h"

namespace Engine {

REGISTER_COMPONENT(ToggleGroup)
REGISTER_COMPONENT(Toggle)

Ref<Toggle> ToggleGroup::Selected() const {
    return m_toggles.Find([](const Ref<Toggle>& toggle) { return toggle && toggle->IsOn(); });
}

void ToggleGroup::SwitchAllOff(bool notify) {
    SwitchOthersOff(nullptr, notify);
}

void ToggleGroup::SwitchOthersOff(const Toggle* kept, bool notify) {
    // Walks a copy, since a listener called from Set may join or leave the group and change the
    // list.
    for (const Ref<Toggle>& toggle : List(m_toggles))
        if (toggle && toggle != kept) toggle->Set(false, notify);
}

void Toggle::OnCreated() {
    if (!m_whenOn) m_whenOn = OwnNode().Find("on");
    if (!m_whenOff) m_whenOff = OwnNode().Find("off");
    ShowState();
    SetGroup(m_group ? m_group : OwnNode().GetInParents<ToggleGroup>());
}

void Toggle::OnParentChanged() {
    if (!m_group) SetGroup(OwnNode().GetInParents<ToggleGroup>());
}

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    // Leaving first also keeps a toggle that rejoins its group from being listed twice.
    if (m_group) m_group->m_toggles.RemoveIf([this](const Ref<Toggle>& toggle) { return !toggle || toggle == this; });
    m_group = std::move(group);
    if (!m_group) return;
    m_group->m_toggles.push_back(this);
    if (m_isOn) m_group->SwitchOthersOff(this, true);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    const bool mustStayOn = m_isOn && m_group && !m_group->AllowsSwitchOff();
    if (Responds() && !mustStayOn) SetOn(!m_isOn);
}

void Toggle::Set(bool on, bool notify) {
    if (on == m_isOn) return;
    m_isOn = on;
    ShowState();
    if (on && m_group) m_group->SwitchOthersOff(this, notify);
    // A listener of a toggle that went off may have switched this one back meanwhile; the signal
    // would then be out of date.
    if (notify && m_isOn == on) onValueChanged(on);
}

void Toggle::ShowState() {
    if (m_whenOn) m_whenOn->SetActive(m_isOn);
    if (m_whenOff) m_whenOff->SetActive(!m_isOn);
}

} // namespace Engine
