#pragma once

#include "game/net/records/events/ActivityRecords.h"
#include "game/ui/UIPopupWindow.h"

namespace Engine {
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

class JumpLogic;
class UIDiskResources;

/// The large announcements, one after another in one pop-up: each close brings the next, and the last calls the
/// pop-up queue on. A join follows the entry's jump; coming back from it shows the same entry again.
class UISlapFaceBigWindow : public UIPopupWindow {
public:
    void Init(Action<> hideCallBack);
    void OnClickClose() override;
    void OnClickJoin();
    /// Closes and shows itself again half a second later.
    void HideAndShow();

    static constexpr int PopupId = 1006;
    static constexpr auto PageName = "SlapFaceBig";

protected:
    void OnCreated() override;

private:
    void Refresh();
    void OnJumped();
    void OnBack();

    Ref<UIDiskResources> noticeBanner;
    Ref<RawImage> imgBg;
    Ref<Label> noticeText, timeText1;
    Ref<Node> contentNotice, contentImage;
    Ref<Button> btnJoin;
    FIELDS(UISlapFaceBigWindow, noticeBanner, imgBg, noticeText, timeText1, contentNotice, contentImage, btnJoin)

    int curSlapIndex = 0;
    SlapFaceData curSlapFaceData;
    List<SlapFaceData> slapFaceList;
    Action<> hideCallBack;
    Ref<JumpLogic> jumpLogic;
};

} // namespace Zandrel
