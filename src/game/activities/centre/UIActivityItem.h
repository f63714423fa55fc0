#pragma once

#include "game/activities/centre/IActivityComparator.h"
#include "game/lobby/banners/BaseBanner.h"

namespace Engine {
class Group;
class Label;
} // namespace Engine

namespace Zandrel {

class ActivityLogic;
class UIActivityWindow;
class UIDiskResources;

/// The row of one activity in the activity centre, or in a lobby list of banners. The activity draws on its parts.
class UIActivityItem : public BaseBanner, public IActivityComparator {
public:
    /// The centre's row order: by sort id, then by function id, both ascending.
    struct OrderComparer {
        /// Below zero when `a` comes first, zero when the two tie.
        int Compare(IActivityComparator& a, IActivityComparator& b) const;
        bool operator()(IActivityComparator& a, IActivityComparator& b) const { return Compare(a, b) < 0; }
    };

    /// The window is empty for a row of the lobby's lists.
    void Init(const Ref<UIActivityWindow>& window, const Ref<ActivityLogic>& logic);
    /// Active exactly while the activity is shown.
    void UpdateShow() override;
    void RefreshShow() override;
    void OnClickItem();

    bool IsLimit() override;
    int GetEndTime() override;
    int GetSortId() override;
    int GetActivityId() override;
    int GetFuncType() override;
    int GetFuncId() override;
    int GetModuleType() override;
    void ReOrder(int index) override;
    Ref<Node> GetContent() override;
    bool IsShow() override;

    const Ref<ActivityLogic>& GetLogic() const { return m_logic; }
    /// The centre that holds the row; empty for a row of the lobby's lists.
    const Ref<UIActivityWindow>& GetActivityWindow() const { return m_window; }

    Ref<Node> content;
    OptionalRef<Node> imgBannerMask;
    Ref<Node> objDefualtBanner;
    /// On the default picture: the activity's own name, for an entry whose picture never comes.
    OptionalRef<Label> txtDefaultName;
    Ref<UIDiskResources> imgBanner;
    /// The new-item mark.
    Ref<Group> aniNew;
    Ref<Node> imgLimit;
    OptionalRef<Node> imgBtn;
    OptionalRef<Node> imgBtnImg;
    OptionalRef<Label> txtBtn;
    OptionalRef<Node> outlineBtn;
    Ref<Node> imgTime;
    Ref<Label> txtTime;
    /// Over an activity that ended or is finished.
    Ref<Node> imgShade;
    FIELDS(UIActivityItem, content, imgBannerMask, objDefualtBanner, txtDefaultName, imgBanner, aniNew, imgLimit,
           imgBtn, imgBtnImg, txtBtn, outlineBtn, imgTime, txtTime, imgShade)

private:
    void OnCreated() override;

    Ref<UIActivityWindow> m_window;
    Ref<ActivityLogic> m_logic;
};

} // namespace Zandrel
