#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

/// The wardrobe guide's pages, one picture and one text each; the last page's button finishes the guide.
class UIWardrobeGuideWindow : public UIWindow {
public:
    /// Starts at the first page; `callback` runs once after the last.
    void ShowWindow(Action<> callback);
    void OnNextBtnClick();
    int GetIndex() const { return mIndex; }
    int GetCount() const { return mCount; }

protected:
    void OnCreated() override;

private:
    void ShowPage(int index);
    void SetNextBtn(bool last);

    Ref<RawImage> imgPicture;
    Ref<Label> txtNextBtn, txtUsage;
    Ref<Button> btnNext;
    Ref<Node> dialogBg;
    FIELDS(UIWardrobeGuideWindow, imgPicture, txtNextBtn, txtUsage, btnNext, dialogBg)

    int mCount = 1;
    int mIndex = 1;
    std::string mImgName;
    Action<> mCallBack;
};

} // namespace Zandrel
