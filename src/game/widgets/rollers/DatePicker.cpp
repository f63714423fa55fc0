/*
 * Builds drums of date rows that all read one selected date from their group. The group's `Init`
 * must run first: it links each drum to the group and fills it. A drag beyond a row's height moves
 * the selection by one unit, if the result is in range, and signals the group, which redraws all
 * drums before telling its own listeners. All are redrawn because one drum can change another, as
 * when a day step crosses into the next month.
 */
#include "game/widgets/rollers/DatePicker.h"

#include "engine/canvas/text/Label.h"
#include "game/config/Texts.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilTime.h"

namespace Zandrel {

REGISTER_COMPONENT(DatePickerItem)
REGISTER_COMPONENT(DatePicker)
REGISTER_COMPONENT(DatePickerGroup)

namespace {

/// By the distance from the middle row; the last serves all further ones.
constexpr struct {
    const char* color;
    float height;
} RowLooks[] = {{"ffffff", 1}, {"8b425f", 0.8f}, {"5D1F3A", 0.7f}};

/// By `DateType`. A step is so many months or seconds.
constexpr struct {
    const char* format;
    // Years and months step by the calendar, as their length in seconds varies; the other parts
    // have a fixed length.
    int months, seconds;
} DateParts[] = {{"yyyy", 12, 0}, {"MMM", 1, 0}, {"d", 0, 86400}, {"H", 0, 3600}, {"m", 0, 60}, {"s", 0, 1}};

// The last index of a drum with the default five rows.
constexpr int LastRow = 4;

DateTime Now() {
    return UtilTime::ConvertToLocalDateTime(Time::UnixSeconds());
}

} // namespace

void DatePickerItem::InitShow(int realNum) {
    SetActive(true);
    SetText(realNum);
}

void DatePickerItem::RefreshShow(std::string_view text) {
    txtTime->SetLiteralText(text);
}

void DatePickerItem::SetText(int realNum) {
    // The sign is dropped and the distance capped: row -1 takes the second look, and rows -2, 2
    // and 3 all take the third.
    const auto& look = RowLooks[std::min<int>(std::abs(realNum), std::size(RowLooks) - 1)];
    txtTime->SetColor(Util::HexToColor(look.color));
    txtTime->OwnNode().SetLocalScale({1, look.height, 1});
}

void DatePicker::OnCreated() {
    datePickerItem->SetActive(false);
}

void DatePicker::Init() {
    _updateLength = datePickerItem->OwnNode().Size().y;
    // Adds only the rows still missing, so a repeated `Init` clones none. With five rows `realNum`
    // runs from -2 to 2, and the first row lies two heights above the middle.
    while (items.Count() < _itemNum) {
        const int realNum = items.Count() - _itemNum / 2;
        const Ref<Node> row = datePickerItem->OwnNode().Clone(_itemParent);
        row->SetAnchoredPosition({0, -realNum * _updateLength});
        items.push_back(row->Get<DatePickerItem>());
        items.back()->InitShow(realNum);
    }
    RefreshDateList();
}

DateTime DatePicker::SelectionMovedBy(int units) const {
    const auto& part = DateParts[int(_dateType)];
    return myGroup->_selectDate.AddMonths(units * part.months).AddSeconds(double(units) * part.seconds);
}

std::string DatePicker::ShortMonthName(int month) {
    return Text(Concat("^text_month_short_", month));
}

std::string DatePicker::PartOf(DateTime date) const {
    // The wheel of months speaks the player's language; the numbers read the same in all.
    if (_dateType == DateType::_month) return ShortMonthName(date.Month());
    return date.ToString(DateParts[int(_dateType)].format);
}

void DatePicker::RefreshDateList() {
    // The limits start crossed, so that the first row in range sets both. If the selection is the
    // latest year allowed, rows 0 to 2 of five show dates, giving 0 and 2; with no row in range
    // they stay crossed.
    maxShow = 0;
    minShow = items.Count() - 1;
    for (int row = 0; row < items.Count(); ++row) {
        const DateTime date = SelectionMovedBy(row - items.Count() / 2);
        const bool inRange = myGroup->IsInRange(date);
        items[row]->RefreshShow(inRange ? PartOf(date) : "");
        if (!inRange) continue;
        minShow = std::min(minShow, row);
        maxShow = std::max(maxShow, row);
    }
}

void DatePicker::OnBeginDrag(const PointerEvent& event) {
    oldDragPos = event.position;
}

void DatePicker::OnDrag(const PointerEvent& event) {
    if (!myGroup) return;
    const float moved = event.position.y - oldDragPos.y;
    // Within one row's height the drum just follows the finger, and the date stays.
    if (std::abs(moved) < _updateLength) return _itemParent->SetAnchoredPosition({0, moved});

    _itemParent->SetAnchoredPosition({});
    // Later dates lie at lower y, so a drag towards higher y brings in the next one. It is one
    // unit per event, however far the finger went.
    const DateTime candidate = SelectionMovedBy(moved > 0 ? 1 : -1);
    if (!myGroup->IsInRange(candidate)) return;
    myGroup->_selectDate = candidate;
    // The next step is measured from here. With rows of 80, a move of 95 gives one step and the
    // remaining 15 are dropped.
    oldDragPos = event.position;
    _onDateUpdate();
}

void DatePicker::OnEndDrag(const PointerEvent& event) {
    _itemParent->SetAnchoredPosition({});
}

DatePickerGroup::DatePickerGroup() : _maxDate(Now()) {}

void DatePickerGroup::Init() {
    // Renews the limit set at construction and selects the same moment, so that the two agree.
    _maxDate = Now();
    Init(_maxDate);
}

void DatePickerGroup::Init(DateTime date) {
    _selectDate = date;
    for (const Ref<DatePicker>& picker : _datePickerList) {
        picker->myGroup = this;
        picker->Init();
        // Keeps a repeated `Init` from connecting the handler twice.
        picker->_onDateUpdate.RemoveAllOf(this);
        picker->_onDateUpdate.Add(this, &DatePickerGroup::OnPickerChanged);
    }
    _OnDateUpdate();
}

void DatePickerGroup::OnPickerChanged() {
    for (const Ref<DatePicker>& picker : _datePickerList) picker->RefreshDateList();
    _OnDateUpdate();
}

bool DatePickerGroup::IsInRange(DateTime date) const {
    return UtilTime::IsInDate(date, _minDate, _maxDate);
}

int DatePickerGroup::GetMaxShow() const {
    // The drum that reaches furthest decides: last rows of 2 and 4 give 4.
    int last = 0;
    for (const Ref<DatePicker>& picker : _datePickerList) last = std::max(last, picker->maxShow);
    return last;
}

int DatePickerGroup::GetMinShow() const {
    int first = LastRow;
    for (const Ref<DatePicker>& picker : _datePickerList) first = std::min(first, picker->minShow);
    return first;
}

} // namespace Zandrel
