#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandrel {

class BookScriptCmd_SelectBranchOption;

/// One reply inside a phone: the option's words and, for a paid one, its diamonds. A tap takes the option as the
/// choice window would; the option itself refuses a second pick of the block.
// TODO(storywindows): the shared option button, with its price cases and the pass toggle, once it exists.
class UIBookPhoneReplyItem : public Component {
public:
    void SetOption(const Shared<BookScriptCmd_SelectBranchOption>& cmd);
    void OnClick();
    const Shared<BookScriptCmd_SelectBranchOption>& Option() const { return m_cmd; }

protected:
    void OnCreated() override;

private:
    Ref<Label> txtContent, txtPrice;
    Ref<Node> price;
    FIELDS(UIBookPhoneReplyItem, txtContent, txtPrice, price)

    Shared<BookScriptCmd_SelectBranchOption> m_cmd;
};

/// The face of a role in a phone, as the book draws it for that sex.
void ShowPhoneFace(const Ref<Image>& face, std::string_view roleName, std::string_view sex);
/// The role's name as the story now knows it: its nickname, else the role's own name.
std::string PhoneRoleName(std::string_view roleName);
/// How much longer than usual each character of a phone line takes to type.
float PhoneTypingFactor(float lineSpeed, int length);

} // namespace Zandrel
