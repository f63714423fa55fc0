/*
 * Slides and fades the parts of the book details into place while the cover's blur plays.
 * InitAnimation records where the parts rest, then moves them away and makes them transparent;
 * PlayShowAnimation brings them back in one sequence. Finish skips to the end state without
 * running the completion action. Each Part keeps its resting place and the place last given to it
 * here, and the difference from the node's real position shows what other code has moved.
 * InitAnimation must come before PlayShowAnimation, because the slides need the stored nodes.
 */
#include "game/lobby/details/UILobbyBookDetailsOpenAnim.h"

#include "engine/canvas/Group.h"
#include "engine/motion/Tweens.h"
#include "game/lobby/bookcase/YouMayAlsoLike.h"
#include "game/lobby/covers/UIBigCoverPanel.h"

namespace Zandrel {
namespace {

constexpr float CoverBlurSeconds = 0.85f;

// Where the parts start, from their resting places.
constexpr float BarsAbove = 130, PlayBelow = 395, PanelBelow = 314, TextBelow = 363, MarksBelow = 93,
                ChaptersBelow = 450, NameBelow = 280, PassesRight = 152;

constexpr float BarsTime = 0.41f;
// The chapter count and the book name wait for this same delay, so they set off together with the
// text.
constexpr float TextTime = 0.18f, TextDelay = 0.2f;
constexpr float MarksTime = 0.2f, MarksDelay = 0.3f;
constexpr float ChaptersTime = 0.213f, ChaptersFade = 0.21f;
constexpr float NameTime = 0.26f;
constexpr float PassesDelay = 0.25f;
constexpr float TipsFade = 0.5f, TipsDelay = 0.5f;

// Sets only the final alpha, and relies on InitAnimation having made the group transparent.
Tween FadeIn(const Ref<Group>& group, float seconds, float delay = 0) {
    return Tweens::Fade(group, 1, seconds).Delay(delay);
}

} // namespace

REGISTER_COMPONENT(UILobbyBookDetailsOpenAnim)

void UILobbyBookDetailsOpenAnim::Store(Part& part, const Ref<Node>& node) {
    part = {node, node->AnchoredPosition(), node->AnchoredPosition()};
}

void UILobbyBookDetailsOpenAnim::Offset(Part& part, Vec2 by) {
    // Counted from the resting place, not the current one, so repeated calls do not add up.
    part.placed = part.rest + by;
    part.node->SetAnchoredPosition(part.placed);
}

std::array<UILobbyBookDetailsOpenAnim::Part*, 11> UILobbyBookDetailsOpenAnim::AllParts() {
    return {&origin_btnBack,         &origin_topBg,       &origin_btnPlay,       &origin_btnPanel,
            &origin_labChapterCount, &origin_labBookName, &origin_objMark,       &origin_labSummary,
            &origin_labGenre,        &origin_btnGroup,    &origin_btnShowSummary};
}

void UILobbyBookDetailsOpenAnim::FollowOutsideMoves() {
    for (Part* part : AllParts()) {
        // A bar resting at 100 and placed at 230 but found at 210 was moved by -20, so its resting
        // place becomes 80.
        part->rest += part->node->AnchoredPosition() - part->placed;
        part->placed = part->node->AnchoredPosition();
    }
}

void UILobbyBookDetailsOpenAnim::InitAnimation() {
    commentOpacityGroup->SetAlpha(0);
    // A sequence still running would go on moving the parts away from the starting places set
    // below.
    animSequence.Kill();
    // Resting places are read only once: on later calls the nodes may be standing at an offset or
    // part of the way through a slide.
    if (m_bFirstInit) {
        m_bFirstInit = false;
        Store(origin_btnBack, btnBack);
        Store(origin_topBg, topBg);
        Store(origin_btnPlay, btnPlay);
        Store(origin_btnPanel, btnPanel);
        Store(origin_labChapterCount, labChapterCount);
        Store(origin_labBookName, labBookName);
        Store(origin_objMark, objMark);
        Store(origin_labSummary, labSummary);
        Store(origin_labGenre, labGenre);
        Store(origin_btnGroup, btnGroup);
        Store(origin_btnShowSummary, btnShowSummary);
    }
    for (Part* bar : {&origin_btnBack, &origin_topBg}) Offset(*bar, {0, BarsAbove});
    Offset(origin_btnPlay, {0, -PlayBelow});
    Offset(origin_btnPanel, {0, -PanelBelow});
    for (Part* text : {&origin_labSummary, &origin_labGenre, &origin_btnShowSummary}) Offset(*text, {0, -TextBelow});
    Offset(origin_objMark, {0, -MarksBelow});
    Offset(origin_labChapterCount, {0, -ChaptersBelow});
    Offset(origin_labBookName, {0, -NameBelow});
    Offset(origin_btnGroup, {PassesRight, 0});
    for (const Ref<Group>& faded : {btnPanelCG, labSummaryCG, labGenreCG, btnShowSummaryCG, objMarkCG,
                                    labChapterCountCG, labBookNameCG, btnTipCG})
        faded->SetAlpha(0);
    // The bars have no fade of their own, so they are switched off until the animation plays.
    btnBack->SetActive(false);
    topBg->SetActive(false);
    coverShader->InitBlurAnim();
}

Tween UILobbyBookDetailsOpenAnim::MoveHome(const Part& part, float seconds, float delay, EEase ease) {
    return Tweens::Slide(part.node, part.rest, seconds).Delay(delay).Ease(ease);
}

void UILobbyBookDetailsOpenAnim::PlayShowAnimation(Action<> completeAction) {
    m_CompleteAction = std::move(completeAction);
    // Picks up moves made between the first InitAnimation and the first play, and only then. After
    // a slide, `placed` still holds the starting offset, so following again without a new
    // InitAnimation would take the slide itself for an outside move and shift the bars' resting
    // place by 130.
    if (!std::exchange(m_bFollowedOutsideMoves, true)) FollowOutsideMoves();
    commentOpacityGroup->SetAlpha(1);
    btnBack->SetActive(true);
    topBg->SetActive(true);
    // Everything is inserted at time 0, and the order on screen comes from the delays alone. The
    // last fade ends at 0.5 + 0.5 = 1 second.
    Sequence sequence = Sequence::Start(this);
    for (const Part* bar : {&origin_btnBack, &origin_topBg, &origin_btnPlay, &origin_btnPanel})
        sequence = sequence.Insert(0, MoveHome(*bar, BarsTime, 0, EEase::InOutSine));
    sequence = sequence.Insert(0, FadeIn(btnPanelCG, BarsTime));
    for (const Part* text : {&origin_labSummary, &origin_labGenre, &origin_btnShowSummary})
        sequence = sequence.Insert(0, MoveHome(*text, TextTime, TextDelay, EEase::OutQuad));
    for (const Ref<Group>& text : {labSummaryCG, labGenreCG, btnShowSummaryCG})
        sequence = sequence.Insert(0, FadeIn(text, TextTime, TextDelay));
    sequence = sequence.Insert(0, MoveHome(origin_objMark, MarksTime, MarksDelay, EEase::OutQuad))
                   .Insert(0, FadeIn(objMarkCG, MarksTime, MarksDelay))
                   .Insert(0, MoveHome(origin_labChapterCount, ChaptersTime, TextDelay, EEase::OutCubic))
                   .Insert(0, FadeIn(labChapterCountCG, ChaptersFade, TextDelay))
                   .Insert(0, MoveHome(origin_labBookName, NameTime, TextDelay, EEase::OutQuad)
                                  .OnComplete({this, &UILobbyBookDetailsOpenAnim::OnNameArrived}))
                   .Insert(0, FadeIn(labBookNameCG, NameTime, TextDelay))
                   .Insert(0, MoveHome(origin_btnGroup, BarsTime, PassesDelay, EEase::OutQuad))
                   .Insert(0, FadeIn(btnTipCG, TipsFade, TipsDelay));
    // Kept so that InitAnimation and Finish can stop it.
    animSequence = sequence;
    coverShader->PlayBlurAnim(CoverBlurSeconds, 0);
}

void UILobbyBookDetailsOpenAnim::FollowCover(Ref<UIBigCoverPanel> cover) {
    coverShader->Follow(std::move(cover));
}

// The name lands after 0.2 + 0.26 = 0.46 seconds, so the action runs while the button group is
// still sliding and before the tips fade in.
void UILobbyBookDetailsOpenAnim::OnNameArrived() {
    // Copied first: the action may start the next slide.
    const Action<> action = std::exchange(m_CompleteAction, {});
    action();
}

void UILobbyBookDetailsOpenAnim::Finish() {
    animSequence.Kill();
    // The waiting action is dropped, not run.
    m_CompleteAction = {};
    // Before the first InitAnimation the parts hold no nodes, and nothing has been moved or faded
    // yet.
    if (m_bFirstInit) return;
    // A zero offset puts each part at rest and sets `placed` to match.
    for (Part* part : AllParts()) Offset(*part, {});
    for (const Ref<Group>& faded : {btnPanelCG, labSummaryCG, labGenreCG, btnShowSummaryCG, objMarkCG,
                                    labChapterCountCG, labBookNameCG, btnTipCG, commentOpacityGroup})
        faded->SetAlpha(1);
    btnBack->SetActive(true);
    topBg->SetActive(true);
}

} // namespace Zandrel
