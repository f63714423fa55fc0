/*
 * Checks that widgets find the right picture, text, font or music, and what they do when there is
 * none. Tests set up the player's data or the language, call the widget and compare sprite names,
 * sizes, visibility and logged errors. Loading widgets answer through `NoteResult` with 1 for
 * success and 0 for failure, which ends up in `m_heard`. Where something is timed or loaded late,
 * a second request is made before the first is finished, and only the latest may win.
 */
#include "engine/audio/AudioSource.h"
#include "engine/gfx/Display.h"
#include "game/kernel/LogicMgr.h"
#include "game/kernel/device/SoundManager.h"
#include "game/kernel/util/UtilTime.h"
#include "game/lobby/LobbyLogic.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/props/DataCenterProp.h"
#include "game/resources/FileSystemMgr.h"
#include "game/ui/language/MulLanguagePictures.h"
#include "game/widgets/UIFontMgr.h"
#include "game/widgets/WidgetTest.h"
#include "game/widgets/currency/UIFlyIcon.h"
#include "game/widgets/currency/UITopPanel.h"
#include "game/widgets/effects/UIMaskBlurShader.h"
#include "game/widgets/items/RefreshPlayMusicControl.h"
#include "game/widgets/language/UIDiskResources.h"
#include "game/widgets/language/UIDynamicImage.h"
#include "game/widgets/props/UIPropBubble.h"
#include "game/widgets/props/UIPropIcon.h"
#include "game/widgets/props/UIPropUse.h"

namespace Zandrel {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

class Pictures : public WidgetTest {
protected:
    Action<int> NoteResult() {
        return {this, [this](int result) { m_heard.push_back(Concat(result)); }};
    }
    // Takes the first image under the root and needs it to have a sprite already; it does not
    // check for null.
    std::string SpriteName() const { return m_root->GetInChildren<Image>()->GetSprite()->name; }
};

TEST_F(Pictures, EachKindOfPropFindsItsPictureAndItsSize) {
    const auto icon = Make<UIPropIcon>("<UIPropIcon/>");
    // A side of 295 is asked for in every case, yet 901 comes out at 206. The number 987654 still
    // gets a picture and the answer 1.
    const struct {
        List<int> prop;
        const char* sprite;
        float side;
    } cases[] = {
        {{1, 1}, "coin_diamond", 295},
        {{102, 1}, "prop_choice_pass", 295},
        {{102, 1, 24}, "prop_choice_pass_limit", 295},
        {{302}, "frame_roses", 295},
        {{701}, "puzzle_moon_1", 295},
        {{901}, "prop_title_keeper", 206},
        {{987654}, "shop_btn_tylb", 295},
    };
    for (const auto& [prop, sprite, side] : cases) {
        icon->RefreshShow(prop, NoteResult(), 295, true, true);
        EXPECT_THAT(SpriteName(), EndsWith(sprite));
        EXPECT_FLOAT_EQ(Named("image")->Size().x, side) << sprite;
        EXPECT_THAT(Heard(), ElementsAre("1"));
    }
    icon->RefreshGeneralGift("gift_casket", 100, NoteResult());
    // A gift without a picture answers 0 and logs its path, while the picture of the gift before
    // it stays.
    icon->RefreshGeneralGift("nothing", 100, NoteResult());
    EXPECT_THAT(Heard(), ElementsAre("1", "0"));
    EXPECT_THAT(SpriteName(), EndsWith("gift_casket"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("path:lobby/common/general_gift/icon/nothing")));
}

TEST_F(Pictures, TheBubbleHidesThreeSecondsAfterTheLastClick) {
    const auto bubble = Make<UIPropBubble>("<UIPropBubble/>");
    bubble->ShowBubble({}, 102, -1, true);
    RunSeconds(2);
    bubble->ShowBubble({}, 102, 1, true);
    // This is 4.5 s after the first click but only 2.5 s after the second, so the bubble still
    // shows only if the second click started the three seconds again.
    RunSeconds(2.5f);
    EXPECT_TRUE(bubble->IsShow());
    RunSeconds(1);
    // By now, 3.5 s after the second click, the bubble has gone. This call must not bring it back:
    // a bubble shown here would still be up a second later.
    bubble->ShowBubble({}, 987654, 0, true);
    RunSeconds(1);
    EXPECT_FALSE(bubble->IsShow());
}

TEST_F(Pictures, ThePassBoxStoresTheChoice) {
    Make<UIPropUse>("<UIPropUse/>")->Init(Note("changed"));
    RunFrames();
    Finger::Tap(Middle);
    EXPECT_TRUE(DataCenterProp::IsUseProp());
    EXPECT_TRUE(Named("imgPropPriosity")->IsActive());
    EXPECT_THAT(Heard(), ElementsAre("changed"));
}

TEST_F(Pictures, TheBarCountsDownAndCountsUp) {
    const auto bar = Make<UITopPanel>("<UITopPanel/>");
    User().SetTicket(1);
    User().m_iLastFreeTicketTime = UtilTime::GetServerTime();
    // First the time is set to now and the remaining time read, then the difference is added, so
    // that exactly 3665 s remain whatever the recovery period is. That is one hour, one minute and
    // 5 seconds, or "1:01:05".
    User().m_iLastFreeTicketTime += 3665 - User().GetRecoverTicketRemainTime();
    bar->RefreshTopUI();
    RunFrames();
    EXPECT_TRUE(Shows("1:01:05"));

    // Counts from 20 up by 5, so the label must end at 25, with the effect over it switched off
    // again.
    bar->StartRoutine(bar->NumJump(EPropId::Diamond, 20, 5));
    RunSeconds(1);
    EXPECT_EQ(TextOf("labDiamondNum"), "25");
    EXPECT_FALSE(Named("zuanshi_saoguang")->IsActive());

    // Taking the same 3665 s off again brings the remaining time to zero, and the next check of
    // the timer has to ask for the ticket. With 2 tickets there is nothing to wait for and the
    // timer hides.
    User().m_iLastFreeTicketTime -= 3665;
    bar->CheckTicketTimer();
    EXPECT_TRUE(LogicMgr::Get()->m_LobbyLogic->m_bSendRecoverWaiting);
    User().SetTicket(2);
    bar->CheckTicketTimer();
    EXPECT_FALSE(Named("ticketTimer")->IsActive());
}

TEST_F(Pictures, AShowDuringTheBarsSlideOutWins) {
    const auto bar = Make<UITopPanel>("<UITopPanel/>");
    // The resting place has to be read before the slide moves the panel away from it.
    const Vec2 home = Named("currencyPanel")->AnchoredPosition();
    bar->PlayHideAnim();
    RunSeconds(0.1f);
    bar->PlayShowAnim(Note("shown"));
    // A second is enough for both slides, so a leftover of the first could still hide the button
    // or move the panel before the check.
    RunSeconds(1);
    EXPECT_TRUE(Named("btnClose")->IsActive());
    EXPECT_EQ(Named("currencyPanel")->AnchoredPosition(), home);
    EXPECT_THAT(Heard(), ElementsAre("shown"));
}

TEST_F(Pictures, AFlyIconWaitsFliesAndGoes) {
    const auto icon = Make<UIFlyIcon>("<Include from='System/UI/Commons/UIFlyIcon'/>");
    icon->Init({}, Sprite::Find("ui_kit/diamond"), 0.2f);
    icon->PlayFlyIcon({2, 5, 0}, EPropId::Diamond, 1, 0, false, Note("landed"));
    // At 0.1 s the icon is still hidden, at 0.7 s it is close to its target height of 5, and by
    // 0.9 s it has destroyed itself, so the reference tests false.
    RunSeconds(0.1f);
    EXPECT_FALSE(icon->IsActiveSelf());
    RunSeconds(0.6f);
    EXPECT_GT(icon->OwnNode().Position().y, 4);
    RunSeconds(0.2f);
    EXPECT_FALSE(icon);
    EXPECT_THAT(Heard(), ElementsAre("landed"));
}

TEST_F(Pictures, PicturesAndFontsFollowTheLanguageOrStayEnglish) {
    SetWorldParam("banner", "moonlit_banner_en");
    const auto banner = Make<UIDynamicImage>("<Image with='UIDynamicImage' imageKey='banner'/>");
    EXPECT_TRUE(banner->m_bFinished);
    User().m_curLanguage.SetValue(ELanguageType::RU);
    EXPECT_THAT(SpriteName(), EndsWith("moonlit_banner_ru"));
    // There is a Russian banner but none for this language, so the English one named in the
    // parameter returns.
    User().m_curLanguage.SetValue(ELanguageType::SP);
    EXPECT_THAT(SpriteName(), EndsWith("moonlit_banner_en"));

    const auto backdrop = Make<UIDiskResources>("<RawImage with='UIDiskResources'/>");
    backdrop->RefreshShow("bg", "night_garden", NoteResult());
    backdrop->RefreshShow("bg", "nothing", NoteResult());
    EXPECT_THAT(Heard(), ElementsAre("1", "0"));
    EXPECT_THAT(TakeErrors(), ElementsAre(EndsWith("lobby/bg/nothing")));

    // Only the pair of this font and Russian has a replacement; another language or another font
    // gets the name back unchanged.
    EXPECT_EQ(UIFontMgr::Get()->GetFontByLan("HKExplorerSharp-Bold", ELanguageType::RU), "Gravity-Bold_bold");
    EXPECT_EQ(UIFontMgr::Get()->GetFontByLan("HKExplorerSharp-Bold", ELanguageType::FR), "HKExplorerSharp-Bold");
    EXPECT_EQ(UIFontMgr::Get()->GetFontByLan("serif", ELanguageType::RU), "serif");
}

TEST_F(Pictures, AnAtlasPictureTurnsWithTheLanguageFromATemplateWrittenInEnglish) {
    User().m_curLanguage.SetValue(ELanguageType::RU);
    Make<MulLanguageImage>("<Image with='MulLanguageImage' sprite='ui_mulLanguage/plot_point_img_plot_en'/>");
    EXPECT_EQ(SpriteName(), "plot_point_img_plot_ru");
    // Italian pictures go without an ending, and there is none of this one.
    User().m_curLanguage.SetValue(ELanguageType::IT);
    EXPECT_EQ(SpriteName(), "plot_point_img_plot_en");
    // Falling back to English must not lose track of the picture: the next change of language
    // still finds the Russian one.
    User().m_curLanguage.SetValue(ELanguageType::RU);
    EXPECT_EQ(SpriteName(), "plot_point_img_plot_ru");
}

TEST_F(Pictures, OnlyTheLatestMusicPlaysAndNoneAfterStop) {
    const auto player = Make<RefreshPlayMusicControl>("<RefreshPlayMusicControl/>");
    const Ref<AudioSource> channel = SoundManager::Get()->m_music->GetAudioSource();
    // False means that the clip is not there yet. `Stop` comes before it arrives, and the wait
    // shows that its arrival starts nothing.
    EXPECT_FALSE(player->RefreshMusic("theme_calm"));
    player->Stop();
    EXPECT_FALSE(RunUntil([&] { return channel->IsPlaying(); }, 0.5f));

    player->RefreshMusic("theme_tense");
    // This clip was loaded by the request before `Stop`, so it plays at once and the answer is
    // true. The clip asked for just before may still arrive and must not take over the channel.
    EXPECT_TRUE(player->RefreshMusic("theme_calm"));
    const Shared<AudioClip> calm = channel->Clip();
    EXPECT_FALSE(RunUntil([&] { return channel->Clip() != calm; }, 0.5f));
    EXPECT_TRUE(channel->IsPlaying());

    player->RefreshMusic("../music/theme_tense");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Load audio failed")));
}

TEST_F(Pictures, ABackdropGetsOneBlurredCopyAndTheEffectRests) {
    Display::SetHeadlessEffects(true);
    const auto backdrop = Make<UIMaskBlurShader>("<RawImage with='UIMaskBlurShader' anchor='fill'/>");
    backdrop->EnableBlurRender(BlurType::ScreenShot);
    RunFrames(2);
    // The setting is shared by the whole program, so it is put back before the checks.
    Display::SetHeadlessEffects(false);
    EXPECT_TRUE(backdrop->OwnNode().Get<RawImage>()->GetTexture());
    // The blur is needed only for the one copy; left on, it would go on working in every frame.
    EXPECT_FALSE(UI::Get()->screenBlur->IsEnabled());
}

} // namespace Zandrel
