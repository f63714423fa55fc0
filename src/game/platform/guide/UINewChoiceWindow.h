#pragma once

#include "game/ui/UIWindow.h"

namespace Engine {
class SkeletonGraphic;
} // namespace Engine

namespace Zandrel {

class DataOfficialBook;
struct BookExposureData;
class UINewChoiceItem;

/// Offers a new player three books to begin with, as banners that fly in one after another, and a skip. The callback
/// gets the chosen book, or nothing for a skip or an empty banner; the window hides right after it.
class UINewChoiceWindow : public UIWindow {
public:
    using ChoiceCallback = Action<Shared<DataOfficialBook>, Shared<BookExposureData>>;
    static constexpr int BannerCount = 3;
    /// The banners stop flying in after this long, so every delay lies below it.
    static constexpr float FlyInSeconds = 10;

    /// Shows the first three books; with fewer, the banners stay empty.
    void ShowWindow(const List<int>& bigBookIds, ChoiceCallback callback);
    void OnClickSkip();
    /// From a banner.
    void Choose(const Shared<DataOfficialBook>& book, const Shared<BookExposureData>& exposure);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void FlyIn(const Ref<UINewChoiceItem>& banner, float startY);

    Ref<SkeletonGraphic> ani;
    Ref<UINewChoiceItem> banner1, banner2, banner3;
    Ref<Button> m_skip;
    float startY_1 = -1500, startY_2 = -1500, startY_3 = -1500;
    float delay1 = 0.4f, delay2 = 0.6f, delay3 = 0.8f;
    float moveTime = 0.45f;
    float overshoot = 1.2f;
    FIELDS(UINewChoiceWindow, ani, banner1, banner2, banner3, m_skip, startY_1, startY_2, startY_3, delay1, delay2,
           delay3, moveTime, overshoot)

    float m_time = 0;
    float m_step = 0;
    ChoiceCallback m_choiceCallBack;
    /// Where the layout puts each banner, which it flies to.
    List<float> m_restingY;
};

} // namespace Zandrel
