#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Image;
class Label;
class RawImage;
class ScrollView;
} // namespace Engine

namespace Zandrel {

class Actor;
class DownloadFileInfo;
class UIBookItemIcon;
class UIFittingRoomWindow;
class UIPayFrameWindow;
struct ConfigStoryAvatarEn;
struct ConfigStoryPayItem;
struct DataStoryAvatar;
enum class EAvatar;

/// One icon of the fitting room's lists: a hair style or an outfit, with its price while it is still to be bought.
class UIFittingRoomItem : public Component {
public:
    void Init(UIFittingRoomWindow* window, EAvatar type, int index, const Shared<ConfigStoryAvatarEn>& data,
              bool needBuy, int cost);
    void OnClickItem();
    void BuyFinished();
    bool IsItemNeedBuy() const;
    bool ShowsPrice() const;
    EAvatar AvatarType() const { return m_avatarType; }
    const Shared<ConfigStoryAvatarEn>& Data() const { return m_data; }

    Ref<UIBookItemIcon> imgIcon;
    Ref<Node> cost;
    Ref<Label> labCost;
    FIELDS(UIFittingRoomItem, imgIcon, cost, labCost)

private:
    void OnCreated() override;

    UIFittingRoomWindow* m_window = nullptr;
    EAvatar m_avatarType;
    int m_index = 0;
    std::string m_sSecondPath = "closet";
    Shared<ConfigStoryAvatarEn> m_data;
};

/// The closet of the book being read: the main role on the book's costume background, and the hair styles and
/// outfits that the story has offered so far. A pick is previewed on the role's closet copy; a priced one is bought
/// with diamonds through the service, and a confirmed one is stored in the role's reading state, which the role on
/// stage wears once the room is left.
///
/// The HUD's closet button opens it with `UI::ShowWindow`; the story waits meanwhile. The reply to a purchase comes
/// back through `OnBuyItemConfirmed`.
class UIFittingRoomWindow : public UIWindow {
public:
    static constexpr float m_fMoveLength = 460, SlideTime = 0.3f;
    static constexpr std::string_view FemaleTag = "female", MaleTag = "male";

    void Show() override;
    /// Every way out, the end of the scene included, gives the tester's auto-play back once.
    void Hide() override;
    void HandleEscape() override;
    void OnClickBtnHair();
    void OnClickBtnOutFit();
    void OnClickItem(EAvatar type, const Shared<ConfigStoryAvatarEn>& row, int position);
    void OnClickBtnPre();
    void OnClickBtnNext();
    void OnClickBtnConfirm();
    void OnClickBtnBack();
    void OnClickBtnBuy();
    void OnClickBtnExit();
    void OnClickBtnDown();
    void OnClickBtnUp();
    /// The service has sold the piece shown in the detail.
    void OnBuyItemConfirmed();

    /// What a purchase of that many diamonds takes from the player now.
    static int GetCharge(int costNum);
    bool IsItemNeedBuy(const ConfigStoryAvatarEn& row) const;
    /// The diamonds its pay item lists; 0 without one.
    int GetPayItemCostNum(const ConfigStoryAvatarEn& row) const;
    /// Shows the detail of the current pick again, with the counter.
    void SetShopIcon();

    bool IsDetail() const { return m_bIsDetail; }
    EAvatar CurAvatarType() const { return m_curAvatarType; }
    int CurAvatarIndex() const { return m_curAvatarIndex; }
    const List<Shared<ConfigStoryAvatarEn>>& HairRows() const { return m_listHairIndex; }
    const List<Shared<ConfigStoryAvatarEn>>& OutfitRows() const { return m_listOutFitIndex; }
    const List<Ref<UIFittingRoomItem>>& HairItems() const { return m_listHairItem; }
    const List<Ref<UIFittingRoomItem>>& OutfitItems() const { return m_listOutFitItem; }
    Ref<Actor> ClosetActor() const { return curActor; }

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void SuspendAutoPlay(bool suspend);
    void GetFRData();
    void InitFRItems();
    void InitItems(EAvatar type, const List<Shared<ConfigStoryAvatarEn>>& rows, List<Ref<UIFittingRoomItem>>& items,
                   const Ref<Node>& content);
    void SwitchAvatarType(EAvatar type);
    void RefreshBtns(bool detail);
    void RefreshDetailItem();
    void InitScene();
    void InitBG(std::string name, bool allowDownload);
    void OnBGDownloaded(const Shared<DownloadFileInfo>& download);
    void InitRole();
    const List<Shared<ConfigStoryAvatarEn>>& CurRows() const;
    List<Ref<UIFittingRoomItem>>& CurItems();

    Ref<UIPayFrameWindow> btnShop;
    Ref<Button> btnExit, btnNext, btnPre, btnConfirm;
    Ref<Node> objHairContent, objOutFitsContent, ContentPanel, objAvatarContent, objDescibeContent;
    Ref<Label> labName, labDescribe;
    Ref<Node> objNodeContent;
    Ref<Button> btnDown, btnUp;
    Ref<Node> objBGContent, objRoleContent, objItem;
    Ref<Button> btnHair, btnOutFit;
    Ref<Node> objNodeItem;
    Ref<Button> btnBack, btnBuy;
    Ref<Node> objPrice;
    Ref<Label> labPrice;
    Ref<Node> imgBtnHair, imgBtnOutfit;
    Ref<Label> labHair, labOutFit;
    Ref<ScrollView> scrContent;
    /// The first picture of the background's template, under the role.
    Ref<Image> bgScene;
    Ref<RawImage> roleAvatar;
    Ref<Label> textVipNum, textVipSrcNum;
    Ref<Node> imgVipFrame;
    Ref<Image> imgIcon;
    Ref<Node> frame, labEmpty;
    FIELDS(UIFittingRoomWindow, btnShop, btnExit, btnNext, btnPre, btnConfirm, objHairContent, objOutFitsContent,
           ContentPanel, objAvatarContent, objDescibeContent, labName, labDescribe, objNodeContent, btnDown, btnUp,
           objBGContent, objRoleContent, objItem, btnHair, btnOutFit, objNodeItem, btnBack, btnBuy, objPrice, labPrice,
           imgBtnHair, imgBtnOutfit, labHair, labOutFit, scrContent, bgScene, roleAvatar, textVipNum, textVipSrcNum,
           imgVipFrame, imgIcon, frame, labEmpty)

    bool m_bIsDetail = false;
    bool m_autoPlaySuspended = false;
    EAvatar m_curAvatarType;
    int m_curAvatarIndex = 0;
    int m_iCurChooseIndex = 0;
    std::string m_sRoleName;
    Ref<Node> objBG;
    Ref<Actor> curActor;
    Shared<ConfigStoryAvatarEn> m_avatarData;
    Shared<ConfigStoryPayItem> m_payItemData;
    int m_iInitHair = 0, m_iInitOutfit = 0;
    List<Shared<ConfigStoryAvatarEn>> m_listHairIndex, m_listOutFitIndex;
    List<Shared<ConfigStoryAvatarEn>> configAvatarEnList;
    List<Shared<DataStoryAvatar>> curAvatarList;
    Dict<EAvatar, List<int>> m_dicEnableAvatar;
    List<Ref<UIFittingRoomItem>> m_listHairItem, m_listOutFitItem;
    Dict<std::string, Action<>> mDicDownloadCb;
    EAvatar mCurType;
    Shared<ConfigStoryAvatarEn> mData;
    bool m_bPanelMoving = false;
};

} // namespace Zandrel
