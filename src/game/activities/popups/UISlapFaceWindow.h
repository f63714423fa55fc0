#pragma once

#include "game/net/records/events/ActivityRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Image;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class CardCollection;
class JumpLogic;
class UISlapFaceItem;

/// The card announcements together, as a deck that turns by itself, with a point for each card and a tick that
/// puts them away for the rest of the day. Each opening starts one card after the one last brought to the front.
class UISlapFaceWindow : public UIPopupWindow {
public:
    void Init(Action<> hideCallBack);
    void OnClickClose() override;
    void OnClickJoin();
    void OnClickTick();
    /// Brings card i to the front; one past the end wraps to the first.
    void MoveTo(int index);

    static constexpr int PopupId = 1006;
    static constexpr auto PageName = "SlapFace";
    static constexpr float MoveSeconds = 0.2f;

    int CurrentIndex() const { return curIndex; }
    int CardCount() const { return int(slapFaceItemList.size()); }

protected:
    void OnCreated() override;

private:
    void BuildCards();
    int StartIndex() const;
    void OnTopChanged(Ref<Node> top, int index);
    void RefreshTick();
    void OnJumped();
    void OnBack();

    Ref<CardCollection> cardCollection;
    Ref<Node> PointFrame;
    Ref<Image> prefPoint, checkImg;
    Ref<Button> btnTick;
    FIELDS(UISlapFaceWindow, cardCollection, PointFrame, prefPoint, checkImg, btnTick)

    int curIndex = 0;
    Action<> hideCallBack;
    List<SlapFaceData> slapFaceList;
    List<Ref<UISlapFaceItem>> slapFaceItemList;
    List<Ref<Image>> points;
    Ref<JumpLogic> jumpLogic;
};

/// One card of the announcement deck.
class UISlapFaceItem : public Component {
public:
    void Init(const SlapFaceData& data);
    const SlapFaceData& Data() const { return slapFaceData; }

    Ref<Button> joinBtn;

protected:
    void OnCreated() override;

private:
    Ref<RawImage> bgImg;
    Ref<Label> timeText;
    FIELDS(UISlapFaceItem, bgImg, joinBtn, timeText)

    SlapFaceData slapFaceData;
};

} // namespace Zandrel
