#pragma once

#include "engine/motion/Ease.h"
#include "engine/motion/Tween.h"
#include "game/kernel/Prelude.h"

namespace Engine {
class Group;
}

namespace Zandrel {

class UIBigCoverPanel;
class UIBookCoverMaskShader;

/// Slides the parts of the details page in: the bars from above, the text and buttons from below, the passes from the
/// right, while the bottom of the cover is shaded (and, on fast devices, blurred) under the text. Each part goes back
/// to where it rested when the first slide was prepared.
class UILobbyBookDetailsOpenAnim : public Component {
public:
    /// Puts every part at its start. Runs before each slide.
    void InitAnimation();
    /// `completeAction` runs when the book's name has arrived.
    void PlayShowAnimation(Action<> completeAction);
    /// Puts everything at rest at once, as if the slide had ended; nothing is called.
    void Finish();
    /// The cover that the blur under the text copies.
    void FollowCover(Ref<UIBigCoverPanel> cover);

private:
    struct Part {
        Ref<Node> node;
        Vec2 rest;
        /// Where the last start or finish put the part.
        Vec2 placed;
    };
    void Store(Part& part, const Ref<Node>& node);
    static void Offset(Part& part, Vec2 by);
    std::array<Part*, 11> AllParts();
    /// Takes in whatever moved the parts since they were put at their starts: the screen's fitting to a notch runs
    /// once, after the first slide was prepared.
    void FollowOutsideMoves();
    Tween MoveHome(const Part& part, float seconds, float delay, EEase ease);
    void OnNameArrived();

    Ref<Node> btnBack, topBg, btnPlay, btnPanel, labChapterCount, labBookName, objMark, labSummary, labGenre, btnGroup,
        btnShowSummary;
    Ref<Group> btnPanelCG, objMarkCG, btnTipCG, btnShowSummaryCG, commentOpacityGroup, labChapterCountCG, labBookNameCG,
        labSummaryCG, labGenreCG;
    Ref<UIBookCoverMaskShader> coverShader;
    FIELDS(UILobbyBookDetailsOpenAnim, coverShader, btnBack, topBg, btnPlay, btnPanel, labChapterCount, labBookName,
           objMark, labSummary, labGenre, btnGroup, btnShowSummary, btnPanelCG, objMarkCG, btnTipCG, btnShowSummaryCG,
           commentOpacityGroup, labChapterCountCG, labBookNameCG, labSummaryCG, labGenreCG)

    Part origin_btnBack, origin_topBg, origin_btnPlay, origin_btnPanel, origin_labChapterCount, origin_labBookName,
        origin_objMark, origin_labSummary, origin_labGenre, origin_btnGroup, origin_btnShowSummary;
    Action<> m_CompleteAction;
    Sequence animSequence;
    bool m_bFirstInit = true;
    bool m_bFollowedOutsideMoves = false;
};

} // namespace Zandrel
