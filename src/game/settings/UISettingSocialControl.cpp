/*
 * Binds the social buttons' clicks when the control is created and, at start, lets the player's
 * community ids decide which buttons show. Each page address comes from a world parameter that is
 * read at the click, not before.
 */
#include "game/settings/UISettingSocialControl.h"

#include "game/config/WorldParam.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/ui/UtilUI.h"

namespace Zandrel {

REGISTER_COMPONENT(UISettingSocialControl)

void UISettingSocialControl::OnCreated() {
    btnInstagram->onClick.Add(this, &UISettingSocialControl::OnClickInstagram);
    btnSnapchat->onClick.Add(this, &UISettingSocialControl::OnClickSnapchat);
    btnFacebook->onClick.Add(this, &UISettingSocialControl::OnClickFacebook);
}

void UISettingSocialControl::OnStarted() {
    ShowListedPages(UserData().m_sCommunityIds);
}

void UISettingSocialControl::ShowListedPages(std::string_view ids) {
    if (ids.empty()) return GetNode()->SetActive(false);
    // The frame's children all go dark first, so the loop only has to turn on what the list names.
    for (const Ref<Node>& child : objFrame->Children()) child->SetActive(false);
    for (const std::string& entry : Strings::Split(ids, ',')) {
        // An entry that is no number becomes 0 and matches neither id: "1,x" lights Facebook
        // alone.
        const int id = Numbers::ParseInt(entry).value_or(0);
        if (id == InstagramId) btnInstagram->SetActive(true);
        if (id == FacebookId) btnFacebook->SetActive(true);
    }
}

void UISettingSocialControl::OnClickInstagram() {
    UtilUI::OpenURL(WorldParam("instagram_page", std::string()));
}

void UISettingSocialControl::OnClickSnapchat() {
    UtilUI::OpenURL(WorldParam("snapchat_page", std::string()));
}

void UISettingSocialControl::OnClickFacebook() {
    UtilUI::OpenURL(WorldParam("facebook_page", std::string()));
}

} // namespace Zandrel
