#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class Button;
class Label;
class RawImage;
} // namespace Engine

namespace Zandrel {

struct ConfigProp;

/// One speech bubble over a guide's page, placed as the usage table says for that page.
class UIBagDialogueBg : public Component {
public:
    void RefreshShow(const ConfigProp& row, int page, const std::string& imgName, bool several, int index);

private:
    Ref<Label> txtUsage;
    Ref<Node> dialogBg;
    FIELDS(UIBagDialogueBg, txtUsage, dialogBg)
};

/// How to use a prop: its guide's pictures page by page, with their bubbles, ending on "OK".
class UIBagUsageWindow : public UIWindow {
public:
    static constexpr float MinButtonWidth = 276, ButtonPadding = 154;

    void ShowWindow(int propId);
    void OnNextBtnClick();
    /// The picture of a page: the stem and the page in two digits at least.
    static std::string PictureName(const std::string& stem, int page);
    /// The bubbles of a page: as many as its numbered texts, else one.
    static int GetCurrentDesCount(const ConfigProp& row, int page);
    int Page() const { return mIndex; }

protected:
    void OnCreated() override;

private:
    void ShowPropUsage();
    /// The file of the page's picture.
    std::string GetUsePictureName() const;
    /// The page's bubbles, reusing those made for earlier pages.
    void InitTextDes();
    void SetNextBtn();

    Ref<RawImage> imgUsage;
    Ref<Label> txtNextBtn;
    Ref<Button> btnNext;
    Ref<UIBagDialogueBg> prefDialogBg;
    FIELDS(UIBagUsageWindow, imgUsage, txtNextBtn, btnNext, prefDialogBg)

    Shared<ConfigProp> mProp;
    int mCount = 0;
    int mIndex = 1;
    std::string mImgName;
    List<Ref<UIBagDialogueBg>> m_listTextUsages;
};

} // namespace Zandrel
