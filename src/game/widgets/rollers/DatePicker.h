#pragma once

#include "engine/canvas/TouchArea.h"
#include "engine/canvas/pointer/PointerEvent.h"
#include "game/kernel/util/DateTime.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

class DatePickerGroup;

enum class DateType { _year, _month, _day, _hour, _minute, _second };
ENUM_NAMES(DateType, _year, _month, _day, _hour, _minute, _second)

/// A row of a `DatePicker`.
class DatePickerItem : public Component {
public:
    /// `realNum` counts from the middle row, which shows the selection.
    void InitShow(int realNum);
    void RefreshShow(std::string_view text);
    /// Gives it the look of that row.
    void SetText(int realNum);

private:
    Ref<Label> txtTime;
    FIELDS(DatePickerItem, txtTime)
};

/// A drum that turns one part of its group's date.
class DatePicker : public TouchArea, public IBeginDrag, public IDrag, public IEndDrag {
public:
    void Init();
    void RefreshDateList();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// The month's short name in the player's language, 1 being January.
    static std::string ShortMonthName(int month);

    Ref<DatePickerGroup> myGroup;
    Signal<> _onDateUpdate;
    /// The last and the first row that show a date.
    int maxShow = 0, minShow = 0;

private:
    void OnCreated() override;
    DateTime SelectionMovedBy(int units) const;
    std::string PartOf(DateTime date) const;

    DateType _dateType = DateType::_year;
    int _itemNum = 5;
    Ref<Node> _itemParent;
    Ref<DatePickerItem> datePickerItem;
    FIELDS(DatePicker, _dateType, _itemNum, _itemParent, datePickerItem)

    /// A row's height.
    float _updateLength = 0;
    Vec2 oldDragPos;
    List<Ref<DatePickerItem>> items;
};

/// Drums that choose a date between 1970 and now.
class DatePickerGroup : public Component {
public:
    DatePickerGroup();

    void Init(DateTime date);
    /// With the present time.
    void Init();
    bool IsInRange(DateTime date) const;
    /// The last and the first row that show a date on any drum.
    int GetMaxShow() const;
    int GetMinShow() const;

    DateTime _minDate, _maxDate, _selectDate;
    /// After `Init` and each change.
    Signal<> _OnDateUpdate;

private:
    void OnPickerChanged();

    List<Ref<DatePicker>> _datePickerList;
    FIELDS(DatePickerGroup, _datePickerList)
};

} // namespace Zandrel
