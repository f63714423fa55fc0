/*
 * Lists the properties and items that the reader has collected for the running chapter and lets a
 * tester change their values. `Refresh` throws the old lines away and builds new ones by cloning a
 * hidden template, and each line reads its value from the reading state in `Init`. An edit writes
 * to that state and then refreshes the whole panel, so the values shown come from the state and
 * not from the typed text. The search box hides lines without removing them.
 */
#include "game/tester/AttributePanel.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/text/Input.h"
#include "engine/canvas/text/Label.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/state/DataStoryRole.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/tester/DebugTools.h"

namespace Zandrel {
namespace {

Shared<StoryDataMgr> ReadingState() {
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    // Null when no reader exists, so callers can test one pointer for both the reader and its
    // state.
    return reader ? reader->storyData : Shared<StoryDataMgr>();
}

} // namespace

REGISTER_COMPONENT(AttributePanel)
REGISTER_COMPONENT(AttributeGrid)

void AttributePanel::OnCreated() {
    grid->OwnNode().SetActive(false);
    inputFilter->onChange.Add(this, &AttributePanel::OnInputfieldChanged);
    btnBackAttribute->onClick.Add(this, &AttributePanel::OnClickBack);
    btnCloseAttribute->onClick.Add(this, &AttributePanel::OnClickClose);
}

void AttributePanel::ShowAttributePanel() {
    OwnNode().SetActive(true);
    Refresh();
}

void AttributePanel::Refresh() {
    // Set without a notice, as the filter would otherwise run over lines that are about to be
    // destroyed.
    inputFilter->SetTextWithoutNotify("");
    for (const auto& [key, line] : attributeGrids)
        if (line) line->OwnNode().Destroy();
    attributeGrids.clear();
    ShowAttributes();
}

void AttributePanel::ShowAttributes() {
    // The two loaders use the reader and its state without checking them again, so they rely on
    // this test.
    if (!ReadingState()) return;
    LoadMainRole();
    LoadItem();
}

void AttributePanel::AddLine(const std::string& key, TypeParamVal line) {
    const Ref<Node> row = grid->OwnNode().Clone(objAttributeContent);
    row->SetLocalScale(1);
    row->SetActive(true);
    const Ref<AttributeGrid> made = row->Get<AttributeGrid>();
    made->Init(std::move(line));
    // The key is also what the search box matches: "role|property" for a property, the bare name
    // for an item. Typing a role's name therefore finds its properties.
    attributeGrids.Set(key, made);
}

void AttributePanel::LoadMainRole() {
    const Shared<StoryDataMgr> state = ReadingState();
    for (const auto& [role, props] : BookReaderMgr::Get()->storyParsePropList) {
        // The collected list may name a role that the state has no record of; such a role gets no
        // lines.
        if (!state->FindRole(role)) continue;
        for (const std::string& prop : props)
            AddLine(Concat(role, '|', prop), {role, EnumName(AttributeType::property), prop});
    }
}

void AttributePanel::LoadItem() {
    const Ref<BookReaderMgr> reader = BookReaderMgr::Get();
    const Shared<DataStoryRole> main = ReadingState()->GetRole(reader->GetMainPlayer());
    for (const std::string& item : reader->storyParseItemList)
        AddLine(item, {main->roleName, EnumName(AttributeType::item), item});
}

void AttributePanel::OnInputfieldChanged(const std::string& text) {
    // Both sides are lowered, so "mag" finds "MAGIC".
    const std::string wanted = Strings::ToLower(text);
    for (const auto& [key, line] : attributeGrids)
        if (line) line->OwnNode().SetActive(Strings::Contains(Strings::ToLower(key), wanted));
}

void AttributePanel::OnClickBack() {
    OwnNode().SetActive(false);
    // Going back closes just this panel's part of the tools, while `OnClickClose` passes the close
    // on to `OnClickCloseDebug`.
    if (DebugTools::instance) DebugTools::instance->ShowCommandPanel(false);
}

void AttributePanel::OnClickClose() {
    OwnNode().SetActive(false);
    if (DebugTools::instance) DebugTools::instance->OnClickCloseDebug();
}

void AttributeGrid::OnCreated() {
    btnEdit->onClick.Add(this, &AttributeGrid::OnClickButton);
    inputValue->onEndEdit.Add(this, &AttributeGrid::OnEndAttributeEdit);
    inputValue->SetValidator([](const std::u16string&, int, char16_t unit) {
        // Works on one character at a time and lets a minus through at any place, so text such as
        // "5-3" can still be typed. That is why the end of the edit parses the whole text again.
        return (unit >= u'0' && unit <= u'9') || unit == u'-' ? unit : char16_t(0);
    });
}

void AttributeGrid::Init(TypeParamVal line) {
    m_typeParamVal = std::move(line);
    const bool isItem = m_typeParamVal.param == EnumName(AttributeType::item);
    texName->SetLiteralText(isItem ? m_typeParamVal.val : Concat(m_typeParamVal.type, '|', m_typeParamVal.val));
    // Stays 0 when the state, the role or the entry is missing, so an item not yet held is shown
    // as 0.
    int value = 0;
    if (const Shared<StoryDataMgr> state = ReadingState())
        if (const Shared<DataStoryRole> role = state->FindRole(m_typeParamVal.type)) {
            if (isItem) {
                if (const auto held = role->FindItem(m_typeParamVal.val)) value = held->count;
            } else if (const auto held = role->FindProp(m_typeParamVal.val)) {
                value = held->count;
            }
        }
    texNum->SetLiteralText(Concat(value));
}

std::string AttributeGrid::ShownValue() const {
    return texNum->Text();
}

void AttributeGrid::OnClickButton() {
    // The button lies over the input; hiding it gives access to the field until the edit ends.
    btnEdit->OwnNode().SetActive(false);
}

void AttributeGrid::OnEndAttributeEdit(const std::string& text) {
    // Restored before the text is checked, so a rejected entry also returns the line to its normal
    // look.
    btnEdit->OwnNode().SetActive(true);
    const std::optional<int> value = Numbers::ParseInt(text);
    const Shared<StoryDataMgr> state = ReadingState();
    // Text that does not parse changes nothing, and the panel is not rebuilt.
    if (!value || !state) return;
    if (m_typeParamVal.param == EnumName(AttributeType::item)) {
        // Items are written through the reader, properties directly on the role's record.
        BookReaderMgr::Get()->SetItem(m_typeParamVal.type, m_typeParamVal.val, *value);
    } else if (const Shared<DataStoryRole> role = state->FindRole(m_typeParamVal.type)) {
        role->SetProp(m_typeParamVal.val, *value);
    }
    // The line may go with the refresh: nothing of it is used past here.
    if (DebugTools::instance) DebugTools::instance->AttributePanel->Refresh();
}

} // namespace Zandrel
