#pragma once

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// One face in the avatar window's row.
class UISelectFaceItem : public Component {
public:
    void SetSelect(bool selected);

    OptionalRef<Node> selectBg, selectGo;
    FIELDS(UISelectFaceItem, selectBg, selectGo)
};

/// The row of face choices: the chosen one grows and its neighbours step aside.
class UISelectFaceList : public Component {
public:
    static constexpr float ChosenScale = 1.2f;

    /// Measures the row and chooses `index` at once.
    void Init(int index);
    void RefreshFaceList(int index);
    int ChooseIndex() const { return chooseIndex; }

    List<Ref<UISelectFaceItem>> faceBtnList;
    FIELDS(UISelectFaceList, faceBtnList)

private:
    float scale = 1;
    float originalSizeW = 0;
    int chooseIndex = 0;
    float diffByScale = 0;
    List<float> faceBtnOriginalListX;
    float animTime = 1;
};

} // namespace Zandrel
