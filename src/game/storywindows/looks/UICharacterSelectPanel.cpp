/*
 * Loads a book's animated figure under its own node and plays the loop that matches the panel's
 * selection. SetProperty asks for the resource, and the answer leads through OnLoadFinished to
 * Apply, which picks the loop from the selected flag. PlayAnim and StopAnim set that flag even
 * while there is no skeleton, so Apply can honour the choice once the figure is there.
 */
#include "game/storywindows/looks/UICharacterSelectPanel.h"

#include "engine/motion/Tweens.h"
#include "engine/motion/skeleton/SkeletonGraphic.h"
#include "game/kernel/util/Util.h"
#include "game/resources/FileSystemMgr.h"
#include "game/resources/ResLoader.h"

namespace Zandrel {
namespace {

constexpr int FigurePriority = 255;

} // namespace

REGISTER_COMPONENT(UICharacterSelectPanel)

void UICharacterSelectPanel::SetProperty(const std::string& globalName, bool selected) {
    m_sGlobalName = globalName;
    m_sResPath = Concat("Books/", globalName, "/bf/bf");
    m_bIsSelect = selected;
    const std::string asked = m_sResPath;
    FileSystemMgr::Get()->LoadFileFromAsset(asked,
                                            {this,
                                             [this, asked](const std::string&) {
                                                 // A later book for this panel wins over a late answer.
                                                 if (asked == m_sResPath) OnLoadFinished();
                                             }},
                                            FigurePriority);
}

void UICharacterSelectPanel::OnLoadFinished() {
    // Once a figure stands, a further call only applies the selection again, so a second figure is
    // never added to the node.
    if (mSpineObject) return Apply();
    mSpineObject = ResLoader::LoadFromAll(m_sResPath, GetNode());
    if (!mSpineObject) return;
    mSpineObject->SetLocalPosition({0, FigureY, 0});
    mSpine = mSpineObject->Get<SkeletonGraphic>();
    Apply();
}

void UICharacterSelectPanel::Apply() {
    m_bIsSelect ? PlayAnim() : StopAnim();
}

void UICharacterSelectPanel::PlayAnim() {
    m_bIsSelect = true;
    if (mSpine && mSpine->HasSkeleton()) mSpine->Play("idle", true);
}

void UICharacterSelectPanel::StopAnim() {
    m_bIsSelect = false;
    if (mSpine && mSpine->HasSkeleton()) mSpine->Play("stop", true);
}

void UICharacterSelectPanel::PlayStartAnim(float seconds, std::string_view hexColour) {
    GetNode()->SetActive(true);
    if (!mSpine) return;
    // A tint still running would go on writing its own colours over the starting colour set next.
    Tweens::Kill(mSpine);
    mSpine->SetColor(Util::HexToColor(hexColour));
    Tweens::Tint(Ref<Graphic>(mSpine), Color::White(), seconds);
}

} // namespace Zandrel
