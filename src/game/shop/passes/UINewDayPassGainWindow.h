#pragma once

#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Button;
class Image;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class DataOfficialBook;
class UINewDayPassGainItem;
struct BookExposureData;
struct OfficialBookRes;

/// A new player's free day pass, to be spent on one of a few stories that the service offers: the covers turn in a
/// carousel with a dot for each; the chosen one is kept for later, or read at once.
class UINewDayPassGainWindow : public UIPopupWindow {
public:
    static constexpr int PopupId = 1011;
    static constexpr auto PointSprite = "System/Texture/Picture/lobby_img_yuandian2",
                          PointSelectSprite = "System/Texture/Picture/lobby_img_yuandian3";

    /// `closeCallBack` runs when the choice is kept, not when the story is read at once.
    void ShowWindow(const List<OfficialBookRes>& bookList, Action<> closeCallBack);
    void OnClickSave();
    void OnClickRead();
    void OnClose();
    int CurrentIndex() const { return curBookIndex; }
    const List<Ref<UINewDayPassGainItem>>& Cards() const { return listBigCoverPanels; }

protected:
    void OnCreated() override;

private:
    void BuildCards();
    void SetCurIndex(int index);
    void OnTopChanged(const Ref<Node>& top, int index);
    void OnClickOtherTop();
    Shared<DataOfficialBook> CurrentBook() const;
    static void Choose(int bigBookId, Action<> chosen);

    Ref<CardCollection> bigCoverCollection;
    Ref<Node> pointFather, imgPoint;
    Ref<Button> btnSave, btnRead;
    FIELDS(UINewDayPassGainWindow, bigCoverCollection, pointFather, imgPoint, btnSave, btnRead)

    List<Shared<DataOfficialBook>> listBooks;
    int curBookIndex = 0;
    int preBookIndex = -1;
    List<Ref<UINewDayPassGainItem>> listBigCoverPanels;
    List<Ref<Image>> listPointImgs;
    List<Shared<BookExposureData>> bookExposureDatas;
    Action<> closeCallBack;
};

} // namespace Zandrel
