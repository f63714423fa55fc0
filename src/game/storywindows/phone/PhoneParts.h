#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;
class UIBookOptionItem;
class UIPayFrameWindow;

/// The replies of a phone: the choice windows' own option buttons, priced the same way, under `parent`.
struct PhoneReplies {
    /// Adds the option's button, with no countdown and the block's highest price; a paid one shows the diamond counter
    /// and, for a held choice pass outside a bought-out book, the pass toggle, which calls `onPassToggled`.
    void Add(const Ref<Node>& buttonTemplate, const Ref<Node>& parent, const Ref<UIPayFrameWindow>& payFrame,
             const Shared<BookScriptCmd_SelectBranchOption>& cmd, Action<> onPassToggled);
    /// After the pass toggle: every button re-priced.
    void Reprice(const Ref<UIPayFrameWindow>& payFrame, Action<> onPassToggled);
    /// Takes the buttons away, and the choice window's own items with them.
    void Clear(const Ref<UIPayFrameWindow>& payFrame);

    List<Ref<UIBookOptionItem>> items;
};

/// The role camera's picture of the thinking role, drawn while a phone shows; `mine` is this window's flag and
/// `other`'s the other phone's, which keeps the mask while it still shows a thinking role.
void ShowPhoneThinkRole(const Ref<Node>& role, bool& mine);
void HidePhoneThinkRole(const Ref<Node>& role, bool& mine, bool other);
/// Gives the phone's role picture the camera's texture, and switches that camera on or off.
void AttachPhoneRoleCamera(const Ref<Node>& role);
void SetPhoneRoleCamera(bool active);

/// The face of a role in a phone, as the book draws it for that sex.
void ShowPhoneFace(const Ref<Image>& face, std::string_view roleName, std::string_view sex);
/// True when the role is the player's own: the phone's lower board, the chat's right bubbles.
bool IsPhoneMainRole(const std::string& roleName);
/// The role's name as the story now knows it: its nickname, else the role's own name.
std::string PhoneRoleName(std::string_view roleName);
/// How much longer than usual each character of a phone line takes to type.
float PhoneTypingFactor(float lineSpeed, int length);

} // namespace Zandrel
