/*
 * Compares the label's preferred height with the limit, at the start and on request, and tries the
 * smaller font once before it reports a failure.
 */
#include "game/widgets/text/ResizeChat.h"

#include "engine/canvas/text/Label.h"

namespace Zandrel {

REGISTER_COMPONENT(ResizeChat)

namespace {

constexpr std::string_view PartBreak = "{...}";
constexpr float SmallerSize = 47;

} // namespace

void ResizeChat::OnStarted() {
    Check();
}

bool ResizeChat::Check(std::optional<std::string> content) {
    const Ref<Label> mText = OwnNode().Get<Label>();
    if (!content) content = mText->Text();
    if (Strings::Contains(*content, PartBreak)) {
        // A part serves as the name in the log; what is measured is the whole label each time.
        for (const std::string& part : Strings::Split(*content, PartBreak)) Check(part);
        return true;
    }
    if (mText->PreferredHeight() <= maxPreferredHeight) return true;
    // The exchange sets the flag while reading it, so the second call finds it true and the retry
    // happens once.
    if (!std::exchange(isShrink, true)) {
        mText->SetFontSize(SmallerSize);
        return Check(content);
    }
    Log::Error("{0}: its preferred height exceeds maxPreferredHeight", *content);
    return false;
}

} // namespace Zandrel
