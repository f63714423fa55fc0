#pragma once

#include "game/kernel/Prelude.h"
#include "game/script/StoryEnums.h"

namespace Engine {
class Fitter;
class Label;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

/// A board that types its line out, and then may play an emphasis over a part of it.
///
/// The reveal is the text animation's slot 0, played at `mSpeed` (a factor of time per character: 2 is slower).
/// A board with an emphasised part and an animation for it never reports the reveal finished: each finish of the text
/// animation starts the emphasis again, for as long as the line stays.
class UIBookTalkDialog : public Component {
public:
    /// Types the text from its start; `callback` runs once when it has appeared. Without a text animation nothing
    /// happens, and the callback never runs.
    void PlayTextAnim(Action<> callback);
    /// Finishes what is playing, with its callbacks. False when nothing was playing.
    bool StopTextAnim();
    /// Plays the emphasis over `mMsg2`, from `mStartIndex`.
    void PlayExternAnim();
    /// The label grows with its text, at the full font size.
    void EnableTextMsgFitter();
    /// The label keeps `height`, and its text shrinks to fit.
    void DisEnableTextMsgFitter(float height);

    bool IsTyping() const;

    EDialog dialogType = EDialog::normal;
    Ref<Label> textMsg;
    /// By default those on the node of `textMsg`.
    OptionalRef<Fitter> textMsgFitter;
    OptionalRef<TextAnimation> textAnim;
    FIELDS(UIBookTalkDialog, dialogType, textMsg, textMsgFitter, textAnim)

    float mSpeed = 1;
    /// Where the emphasised part begins, in UTF-16 units of the visible text; -1 when it is not in the line.
    int mStartIndex = -1;
    std::string mMsg2;
    std::string mMsgAnim;

    static constexpr float FullFontSize = 48;

protected:
    void OnCreated() override;
    void OnAnimationFinished(const std::string& name);

private:
    Action<> mCallBack;
    bool m_listening = false;
};

} // namespace Zandrel
