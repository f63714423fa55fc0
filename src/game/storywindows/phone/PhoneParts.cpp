#include "game/storywindows/phone/PhoneParts.h"

#include "engine/canvas/CanvasKit.h"
#include "engine/canvas/text/Label.h"
#include "game/interpreter/choices/OptionCmds.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {
namespace {

/// Lines up to this long type faster the shorter they are.
constexpr int LongLine = 79;
constexpr float ShortLineBase = 80, SpeedBase = 1.35f;

} // namespace

REGISTER_COMPONENT(UIBookPhoneReplyItem)

void UIBookPhoneReplyItem::OnCreated() {
    if (const Ref<Button> button = GetNode()->Get<Button>()) button->onClick.Add(this, &UIBookPhoneReplyItem::OnClick);
}

void UIBookPhoneReplyItem::SetOption(const Shared<BookScriptCmd_SelectBranchOption>& cmd) {
    m_cmd = cmd;
    std::string words = cmd->headMsg;
    TokenMatch::ReplaceRoleName(words);
    txtContent->SetText(words);
    const int cost = cmd->GetCost();
    price->SetActive(cost > 0);
    txtPrice->SetText(Concat(cost));
}

void UIBookPhoneReplyItem::OnClick() {
    if (m_cmd) m_cmd->OnSelectThis();
}

void ShowPhoneFace(const Ref<Image>& face, std::string_view roleName, std::string_view sex) {
    const auto reader = BookReaderMgr::Get();
    if (!reader || !reader->storyResLoader) return;
    bool isDefault = false;
    if (const auto sprite = reader->storyResLoader->LoadIconFace(roleName, isDefault, sex)) face->SetSprite(sprite);
}

std::string PhoneRoleName(std::string_view roleName) {
    const auto story = BookContext::Current().storyData;
    const auto role = story ? story->FindRole(roleName) : nullptr;
    return role && !role->nickName.empty() ? role->nickName : std::string(roleName);
}

float PhoneTypingFactor(float lineSpeed, int length) {
    if (lineSpeed != 0) return SpeedBase / lineSpeed;
    if (length > 0 && length <= LongLine) return ShortLineBase / float(length);
    return 1;
}

} // namespace Zandrel
