/*
 * Pictures the windows that carry a story's lines, its reading controls and its screen effects.
 * Most functions first open a book, then show one window and give it text or values. Templates on
 * the dialogue kind or the window type let one function serve several entries of the table, each
 * instantiation being an opener of its own.
 */
#include "game/interpreter/talk/DialogueCmds.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/storywindows/hud/ScreenEffectWindows.h"
#include "game/storywindows/hud/UIBookFloatingWindow.h"
#include "game/storywindows/hud/UIBookReaderWindow.h"
#include "game/storywindows/lines/UIBookMessageWindow.h"
#include "game/storywindows/lines/UIBookNarratorTalkWindow.h"
#include "game/storywindows/lines/UIBookTapHintWindow.h"
#include "game/storywindows/lines/UIPopupMessageWindow.h"
#include "game/storywindows/lines/UIRoleTalkWindow.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

void OpenBook(Driver& driver) {
    OpenBookClear(driver, "en_last_tram");
}

// For windows that need nothing beyond being shown over the open book.
template <class T>
void OpenBookThen(Driver& driver) {
    OpenBook(driver);
    UI::Get()->ShowWindow<T>();
}

template <EDialog kind>
void ShowRoleLine(Driver& driver) {
    OpenBook(driver);
    const auto window = UI::Get()->ShowWindow<UIRoleTalkWindow>();
    // Indexed by the value of the kind, so the order of these lines must follow EDialog, and a
    // kind used here must lie between 0 and 3.
    const char* lines[] = {
        "The last tram never stops here. And yet, tonight, its doors are open, and someone is waving at me.",
        "Was that a smile? I could swear she knew my name before I said it.",
        "Get away from the tracks! NOW!",
        "Whatever happens, do not tell anyone what you saw on the platform.",
    };
    // The thought is given to Mara, and the three other kinds to the Conductor.
    window->SetProperty(kind, lines[int(kind)], "", kind == EDialog::think ? "Mara" : "Conductor", "", 0);
}

template <EDialog kind, bool centred>
void ShowNarration(Driver& driver) {
    OpenBook(driver);
    const auto window = UI::Get()->ShowWindow<UIBookNarratorTalkWindow>();
    // A shout gets a much longer text than the other kinds, so the window is also seen with
    // several lines to lay out.
    if (kind == EDialog::shout) {
        window->SetProperty(kind,
                            "The tram lurches, the lights die all at once, and somewhere behind you a voice you have "
                            "not heard in ten years calls your name, again and again, louder each time, until the "
                            "windows shiver in their frames and the whole carriage holds its breath with you.",
                            "", "", "", centred);
    } else {
        // Only the important kind passes a heading; the normal one leaves it empty.
        window->SetProperty(kind,
                            "Rain ran down the windows in long silver threads, and the city slid past like a "
                            "half-remembered dream.",
                            kind == EDialog::important ? "Important" : "", "", "", centred);
    }
    window->PlayShowAnimation();
}

void ShowMessage(Driver& driver) {
    OpenBook(driver);
    const auto window = UI::Get()->GetWindow<UIBookMessageWindow>();
    window->SetProperty("Mara will remember that you kept her secret.");
    window->Show();
    window->PlayShowAnimation();
}

// Opens no book, so the message lies over whatever the client shows at the time.
void ShowPopupMessage(Driver&) {
    UI::Get()->GetWindow<UIPopupMessageWindow>()->ShowWindow("Locked");
}

void ShowHud(Driver& driver) {
    driver.Do("open en_midnight_court");
    // The window is looked up, not shown, and used at once: opening the book must already have
    // brought it up.
    const auto hud = UI::Get()->FindWindow<UIBookFloatingWindow>();
    hud->ShowSettingPanel(false, false);
    // Index 120 of 200 puts the reader at 60 percent. Of the points below, 40 and 110 (20 and 55
    // percent) are behind, and 170 (85 percent) is still ahead.
    hud->RefreshChapterProgress(120, 200);
    List<Shared<BookScriptCmd>> points;
    for (const int index : {40, 110, 170}) {
        const auto point = MakeShared<BookScriptCmd_Message>();
        point->index = index;
        points.push_back(point);
    }
    // The same total of 200 as the progress, so both are measured on one scale.
    hud->RefreshPlotPointShow(points, 200);
    // The two points already passed get an outcome, one missed and one hit. The third, at 170,
    // gets none.
    hud->RefreshHeartShow(0, EPlotPointState::Miss);
    hud->PlayPlotPointEffect(1, EPlotPointState::Hit);
    hud->OnClickBtnDown();
}

template <class T>
void ShowEffect(Driver& driver) {
    OpenBook(driver);
    const auto window = UI::Get()->ShowWindow<T>();
    // With if constexpr, the calls for other window types are discarded in each instantiation, so
    // T needs only the methods of its own branch. A type that matches none, such as
    // UIBookCloseUpWindow, is just shown.
    if constexpr (std::is_same_v<T, UIStoryLightWindow>) window->SetProperty(0.95f, 0.55f, 0.75f, 0, 0.35f);
    if constexpr (std::is_same_v<T, UIBookBlackWindow>) window->SetBGAlpha(0.6f);
    if constexpr (std::is_same_v<T, UIStoryEyeCloseWindow>) window->CloseEye(2, {});
}

const bool s_registeredStoryLines = GalleryEntry::Register({
    {"UIRoleTalkWindow", ShowRoleLine<EDialog::normal>, 3},
    {"UIRoleTalkWindow-think", ShowRoleLine<EDialog::think>, 3},
    {"UIRoleTalkWindow-shout", ShowRoleLine<EDialog::shout>, 3},
    {"UIRoleTalkWindow-important", ShowRoleLine<EDialog::important>, 3},
    {"UIBookNarratorTalkWindow", ShowNarration<EDialog::normal, false>, 3},
    {"UIBookNarratorTalkWindow-top", ShowNarration<EDialog::normal, true>, 3},
    {"UIBookNarratorTalkWindow-important", ShowNarration<EDialog::important, false>, 3},
    {"UIBookNarratorTalkWindow-shout", ShowNarration<EDialog::shout, false>, 3},
    {"UIBookTapHintWindow", OpenBookThen<UIBookTapHintWindow>, 1.2f},
    {"UIBookMessageWindow", ShowMessage, 1},
    {"UIPopupMessageWindow", ShowPopupMessage, 0.5f},
    {"UIBookFloatingWindow", ShowHud, 0.6f},
    {"UIBookShowTopWindow", OpenBookThen<UIBookShowTopWindow>},
    {"UIBookReaderWindow", OpenBookThen<UIBookReaderWindow>},
    {"UIBookBlackWindow", ShowEffect<UIBookBlackWindow>},
    {"UIStoryLightWindow", ShowEffect<UIStoryLightWindow>},
    {"UIStoryEyeCloseWindow", ShowEffect<UIStoryEyeCloseWindow>, 1},
    {"UIBookCloseUpWindow", ShowEffect<UIBookCloseUpWindow>, 1},
    {"UIBookClickWindow", OpenBookThen<UIBookClickWindow>},
});

} // namespace
} // namespace Zandrel::Drive
