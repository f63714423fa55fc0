#pragma once

#include <memory>
#include <set>

#include "game/kernel/SingletonObject.h"
#include "game/net/transport/DicReqInfo.h"
#include "game/wardrobe/model/Menu.h"

namespace Engine {
class RenderTexture;
class Texture;
} // namespace Engine

namespace Zandrel {

class Character;
class CommandMgr;
class EntityMgr;
class ICharacterObserver;
class ICommandObserver;
class IMenuFilterObserver;
class WardrobeCamera;
class WardrobeComponent;
class WardrobeDownloadMgr;
class WardrobeItemImageData;
struct GetUserWardrobeInfoRes;
struct ShareTexture;
struct WardrobeZipInfo;
enum class EResDownloadStatus;

/// How far the wardrobe's loading has come; the loading window waits for `DownLoadZip`.
enum class EWardrobeSegment { None = 0, DownLoadZip = 35 };

/// The wardrobe's one service. It outlives scenes, owns the catalogue, the change history, the avatar and its camera,
/// keeps the saved outfit of each sex, and dresses and draws the avatar for every screen that shows one.
class WardrobeMgr : public PersistentSingleton<WardrobeMgr> {
public:
    static constexpr Rect WholeView{{0, 0}, {1, 1}};
    WardrobeMgr();
    ~WardrobeMgr() override;

    // Entering and leaving

    /// Shows the loading window, which builds the wardrobe afresh.
    void Enter(EWardrobeEnterSource source);
    /// Counts the time spent inside.
    void StartWardrobe();
    /// Back to where the player came from.
    void Exit();
    /// Leaves the wardrobe scene: filter, history and avatar are emptied and an unsaved sex switch undone.
    void Clear();
    /// Forgets the saved outfits and hides the camera.
    void Hide();
    /// Frees the scene objects; the next `InitDisplayBase` builds them again.
    void Release();
    /// Drops what belongs to the player who signs out: the saved outfits, their sex and a buy whose answer was lost.
    void ForgetPlayer();
    void InitDisplayBase();
    void DisplayImage() { InitDisplayBase(); }
    bool IsInit() const { return mInit; }
    void ChangeCameraClearFlags(int flags);
    /// Where the loading window has come to; it moves it on, and waits for the manager to set `DownLoadZip`.
    int CurSegmentStage() const { return mCurSegmentStage; }
    void CurSegmentStage(int stage) { mCurSegmentStage = stage; }

    // Saved outfit and sex

    bool HasCharacter() const { return bool(mCharacter); }
    Character& GetCharacter() const { return *mCharacter; }
    ESexType GetCharacterSexType() const;
    void ChangeGender(ESexType sex);
    /// The outfit saved for the avatar's sex; an empty one is filed and given when there is none.
    List<int>& GetCurItemList();
    void SetCurItemList(List<int> ids);
    void ClearCurItemList() { mCurItemDic.clear(); }
    const std::string& GetSaveWardrobeName() const { return mSaveWardrobeName; }
    void SetCurWardrobeName(std::string name) { mSaveWardrobeName = std::move(name); }
    /// The sorted list, or the sex, differs from what is saved.
    bool GetItemIsChanged(const List<int>& ids);

    // Information and items

    /// Applies the wardrobe information reply.
    void ParseInfo(GetUserWardrobeInfoRes& info);
    const List<WardrobeZipInfo>& GetZipInfoList() const;
    /// Takes in wardrobe items the player received; other ids pass by.
    void AddItem(int itemId, int count, bool isNotice);
    void AddItemList(const List<int>& ids);
    Item* GetItemById(int id) const;
    void RecordClickedState(int itemId);
    const std::set<int>& GetClickedState() const { return mClickedItemIds; }

    // Filter

    void SetFilter(const WardrobeFilter& filter);
    void ClearFilter();
    bool IsHaveFilter() const { return !mSelectedStyleSet.empty() || !mSelectedTagSet.empty(); }
    WardrobeFilter GetFilter() const { return {mSelectedStyleSet, mSelectedTagSet, mFilterLogic}; }
    const std::set<std::string>& GetSelectedStyleSet() const { return mSelectedStyleSet; }
    const std::set<std::string>& GetSelectedTagSet() const { return mSelectedTagSet; }
    EWardrobeFilterLogic GetFilterLogic() const { return mFilterLogic; }
    List<Menu*> GetFilterFirstMenuList(const WardrobeFilter& filter);

    // Flags

    /// Set on the way back from the wardrobe, so that the lobby shows no pop-ups then.
    bool GetIsNotShowPopupWindow() const { return mIsNotShowPopupWindow; }
    void SetIsNotShowPopupWindow(bool notShow) { mIsNotShowPopupWindow = notShow; }
    bool IsPopupClearShapeTips() const { return mIsPopupClearShapeTips; }
    void SetPopupClearShapeTips(bool ask) { mIsPopupClearShapeTips = ask; }

    // Changes

    void Undo();
    void Redo();
    void ExecuteChangeItem(Item& item, bool cannotUndo);
    void RemoveItem(Item& item);
    void ExecuteEmptyCommand();
    void AddCommandObserver(ICommandObserver* observer);
    void RemoveCommandObserver(ICommandObserver* observer);
    void AddCharacterObserver(ICharacterObserver* observer);
    void RemoveCharacterObserver(ICharacterObserver* observer);
    void AddMenuObserver(IMenuFilterObserver* observer);
    void RemoveMenuObserver(IMenuFilterObserver* observer);
    const List<Menu*>& GetLevel1Menu() const;
    List<Menu*> GetAllMenu() const;
    Menu* GetMenuByName(std::string_view name) const;
    WardrobeComponent* GetCharacterComponent(std::string_view menuName) const;
    List<WardrobeComponent*> GetAllCharacterComponents() const;
    List<WardrobeComponent*> GetWearingComponents() const;
    void ClearCharacter();
    void CalculatePrices();
    CommandMgr& GetCommandMgr() const { return *mCommandMgr; }
    EntityMgr& GetEntityMgr() const { return *mEntityMgr; }
    WardrobeDownloadMgr& GetDownloadMgr() const { return *mDownloadMgr; }
    void AddDownLoadObserver(Action<EResDownloadStatus, const std::string&> observer);
    void RemoveDownLoadObserver(const Object* owner);
    void StartDownLoadAll();
    void StopDownLoadAll();

    // Effect and camera

    void Preview();
    void ClosePreview();
    void ChangeEffectLevel(int level);
    void SetCharacterEffectActive(bool active);
    Ref<WardrobeCamera> GetCamera() const { return mWardrobeCamera; }

    // Dressing

    void WearItemList(List<int>& ids);
    void WearCurItem();
    void WearDefault();
    void InitImage();
    void ShowSelfCharacter(bool forceClear);
    void DressOther(const List<int>& ids, std::string_view sexName, bool forceClear);
    List<Item*> GetDefaultItems(ESexType sex) const;
    Item* GetDefaultItemByMenuName(std::string_view menuName, ESexType sex) const;
    WardrobeComponent* GetDefaultComponent(std::string_view menuName, int64_t commandId);
    WardrobeComponent* GetDefaultBraComponent(int64_t commandId);
    WardrobeComponent* GetDefaultPantsComponent(int64_t commandId);
    List<WardrobeComponent*> GetDefaultComponents(int64_t commandId);
    List<WardrobeComponent*> GetCurComponents(int64_t commandId);
    /// A pooled component for the item, on the background's layer for a background.
    WardrobeComponent* CreateComponent(Item& item, int64_t commandId);
    WardrobeComponent* CreateComponentAndSetData(Item& item, int64_t commandId);
    /// The item's image description; none when it has none, or it is empty or malformed.
    static std::shared_ptr<const WardrobeItemImageData> LoadImageData(const Item& item);
    /// Where image descriptions come from instead of the resources, by resource name; empty restores the resources.
    using ImageSource = std::function<std::optional<std::string>(const std::string& resName)>;
    static void SetImageSource(ImageSource source) { s_imageSource = std::move(source); }

    // Drawing. Each dresses the one avatar first and hands out the camera's texture, which the next drawing changes.
    // A screen that draws only part of the square picture asks for that part (a share of it, from the lower left),
    // and draws what the Uv functions say of the texture.

    /// The player's own avatar in the saved outfit and sex.
    Shared<RenderTexture> GetRoleTexture(bool forceClear, bool showEffect, const Rect& part = WholeView);
    /// Another player's avatar from that player's items and sex name.
    Shared<RenderTexture> GetRoleTextureByItemList(const List<int>& ids, std::string_view sexName, bool showEffect,
                                                   bool forceClear, const Rect& part = WholeView);
    /// The default outfit of the avatar's sex.
    Shared<RenderTexture> GetRoleDefaultTexture(bool forceClear, const Rect& part = WholeView);
    Shared<RenderTexture> GetBackgroundTexture(const Rect& part = WholeView);
    Rect GetRoleUv() const;
    Rect GetBackgroundUv() const;
    Ref<Node> GetBackgroundParent() const;
    void LoadCharacterEffect() { SetCharacterEffectActive(true); }

    // Pictures

    /// JPEG bytes of a fresh head picture and whole-body photo, each also written to its file.
    std::string GetWardrobeHeadBytes();
    std::string GetHomePageImageBytes();
    /// The player's own head picture, from its file, rendered first when the file is missing or unreadable.
    Shared<Texture> GetWardrobeHead();
    Shared<Texture> GetHeadTexture();
    /// The same for the whole-body photo.
    Shared<Texture> GetHomePagePhoto();
    Shared<Texture> GetPhotoTexture();
    /// A fresh photo, also written as the photo file; the caller owns it.
    Shared<Texture> GetWholePhotoTexture();
    /// A fresh photo of the avatar for sharing, which the caller owns.
    Shared<ShareTexture> GetShareTexture();

    // Buying and saving

    /// Called with the result code and the list saved; -1 and none when nothing was sent.
    using SaveFinished = Action<int, const std::optional<List<int>>&>;
    /// Makes the pictures and sends the save once they are encoded, a few frames later.
    void SaveWardrobeImage(const List<int>& ids, SaveFinished finished, const std::string& photo, bool lock);
    /// Answers with 0 once the player's photo exists, saving the default outfit with its pictures first if need be.
    void ReqWardrobeShare(Action<int> callback);
    void SaveWardrobeFinishedCallback(int code, const std::optional<List<int>>& ids);
    /// Files a save that the service accepted.
    void OnSaveAccepted(const List<int>& ids, const std::string& sexName);
    /// A buy whose answer was lost, kept to be sent again as it went.
    void KeepLostBuy(RequestRecord record) { mLostBuy = std::move(record); }
    const RequestRecord& GetLostBuy() const { return mLostBuy; }
    void ForgetLostBuy() { mLostBuy = {}; }
    bool IsShareWaiting() const { return !mShareCallback.empty(); }

protected:
    void OnDestroyed() override;

private:
    void Init();
    /// The second half of a save: the head's JPEG bytes and the photo's Base64 text are ready.
    void SendSave(const List<int>& ids, SaveFinished finished, const std::string& head, const std::string& photo,
                  bool lock);
    void StopTimeCounter();
    Routine CountTime();
    void InitItem(Item& item);
    void InitExecuteItem(Item& item);
    Item* DefaultOf(const Item& deprecated, ESexType sex) const;
    void FileOutfits(const GetUserWardrobeInfoRes& info);
    void RunShareSteps();
    void AnswerShare(int code);
    void SendShareInfoRequest();

    std::unique_ptr<CommandMgr> mCommandMgr;
    std::unique_ptr<EntityMgr> mEntityMgr;
    std::unique_ptr<WardrobeDownloadMgr> mDownloadMgr;
    std::unique_ptr<Character> mCharacter;
    Ref<WardrobeCamera> mWardrobeCamera;
    int mCurSegmentStage = 0;
    bool mIsPopupClearShapeTips = true;
    Dict<std::string, List<int>> mCurItemDic;
    std::unique_ptr<List<WardrobeZipInfo>> mZipInfoList;
    bool mInit = false;
    bool mIsSelf = false;
    std::string mSaveWardrobeName;
    /// Every caller waiting for a share request, each answered once.
    List<Action<int>> mShareCallback;
    std::set<std::string> mSelectedStyleSet;
    std::set<std::string> mSelectedTagSet;
    EWardrobeFilterLogic mFilterLogic = EWardrobeFilterLogic::And;
    std::set<int> mClickedItemIds;
    int wardrobeTime = 0;
    RoutineHandle mTimeCounter;
    bool mIsNotShowPopupWindow = false;
    EWardrobeEnterSource mEWardrobeEnterSource = EWardrobeEnterSource::Profile;
    RequestRecord mLostBuy;
    static inline ImageSource s_imageSource;
};

} // namespace Zandrel
