#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Group;
class Image;
class Label;
class RawImage;
class SkeletonGraphic;
class Slider;
class TextAnimation;
} // namespace Engine

namespace Zandrel {

struct ConfigNewUserGuild;
class DataOfficialBook;
class UINewUserGuildOptionItem;
class UINewUserGuildProgressItem;

/// A new player's welcome before the lobby: a character talks in bubbles, asks what the player likes, pretends to
/// analyse the answers and opens the first book. Steps come from the table `new_user_guild`, from its first row.
///
/// A chat waits for a tap, a question for its continue button; the analysis goes on by itself. When the steps run out
/// or lead nowhere, the guide gives way to the lobby.
class UINewUserGuildWindow : public UIWindow {
public:
    static constexpr float roleRightPos = 358, roleLeftPos = 258;

    void UpdateCommand();
    void OnClickContinue();
    void OnClickContinueBtn();
    void OnOptionClicked(const Ref<UINewUserGuildOptionItem>& slot);

    const Shared<ConfigNewUserGuild>& CurrentStep() const { return curGuildCommand; }

protected:
    void OnCreated() override;
    void OnStarted() override;

private:
    Routine Intro();
    Routine ChatRoutine();
    Routine QuestionRoutine();
    Routine AnalysisRoutine();
    void BuildOptions();
    /// The count, the hint and the continue button; `tapped` also gets its reaction shown.
    void RefreshSelection(const Ref<UINewUserGuildOptionItem>& tapped);
    void ShowReaction(const Ref<UINewUserGuildOptionItem>& slot);
    void SetBottom();
    void SetRoleSkin(const std::string& skin);
    void MoveRole(float x, float seconds);
    void FitBubble(const Ref<Node>& background, const Ref<Label>& text, float extra, float least, float seconds);
    /// Keeps the answers clear of the question above them and of the bottom area, smaller where the screen is short.
    void PlaceOptionsUnderQuestion(bool withQuestion);
    /// Raises the analysis, as far as its title allows, so that its last line is not below the screen.
    void KeepAnalysisOnScreen(int lineCount);

    void EnterBook();
    void OnGuideBook(Shared<DataOfficialBook> book);
    void OnDeepLinkBook(Shared<DataOfficialBook> book);
    /// The steps led nowhere: the lobby takes over.
    void EndGuide();
    void PlayMusic(const std::string& name);
    void StopMusic();
    void ShowLobby(bool visible);

    Ref<RawImage> imgScene, imgRole;
    Ref<Node> role;
    Ref<Group> chatBubble;
    Ref<Node> chatBg;
    Ref<Label> chatName, chatText;
    Ref<Button> chatContinue;
    Ref<Group> questionBubble;
    Ref<Node> questionBg;
    Ref<Label> questionName, questionText;
    Ref<SkeletonGraphic> questionDeco;
    Ref<Group> optionPanel;
    Ref<Node> optionBg, optionList, m_option;
    Ref<Label> optionTitle, optionCount;
    Ref<Image> countBg;
    Ref<Group> bottomArea;
    Ref<Node> hint;
    Ref<Button> continueBtn;
    Ref<Group> progressPanel;
    Ref<Node> progressList, progressItem, blur;
    Ref<Label> percentText;
    Ref<Slider> heartMeter;
    Ref<Group> heartGroup;
    FIELDS(UINewUserGuildWindow, imgScene, imgRole, role, chatBubble, chatBg, chatName, chatText, chatContinue,
           questionBubble, questionBg, questionName, questionText, questionDeco, optionPanel, optionBg, optionList,
           m_option, optionTitle, optionCount, countBg, bottomArea, hint, continueBtn, progressPanel, progressList,
           progressItem, blur, percentText, heartMeter, heartGroup)

    List<Shared<ConfigNewUserGuild>> guildCommandList;
    Shared<ConfigNewUserGuild> curGuildCommand, lastGuildCommand;
    List<Ref<UINewUserGuildOptionItem>> guildOptionItemList;
    List<Ref<UINewUserGuildProgressItem>> guildProgressItemList;
    bool isChatAniming = false;
    bool isOptionAniming = false;
    Ref<TextAnimation> chatTyping;
    RoutineHandle m_chatRoutine;
    float processItemHeight = 0;
    /// Whether the first step has been taken.
    bool m_begun = false;
    /// The step was a question, so the answer decides the next.
    bool m_leavingQuestion = false;
    int m_shownCount = 0;
};

} // namespace Zandrel
