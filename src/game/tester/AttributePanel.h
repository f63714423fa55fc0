#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Button;
class Input;
class Label;
} // namespace Engine

namespace Zandrel {

/// What a line of the attribute editor stands for; the names are written as text.
enum class AttributeType { property = 0, item = 1, Collection = 2 };
ENUM_NAMES(AttributeType, property, item, Collection)

struct TypeParamVal {
    /// The role's name.
    std::string type;
    /// "property" or "item".
    std::string param;
    /// The property's or item's name.
    std::string val;
};

class AttributeGrid;

/// The story state that the running chapter's conditions test: each property of a role and each item of the main role
/// that the compiler met, with its value, which the tester may set. Outside a reader it shows no lines.
class AttributePanel : public Component {
public:
    void ShowAttributePanel();
    /// Rebuilds every line from the reading state.
    void Refresh();
    void ShowAttributes();
    void OnInputfieldChanged(const std::string& text);
    void OnClickBack();
    void OnClickClose();

    const Dict<std::string, Ref<AttributeGrid>>& Lines() const { return attributeGrids; }

private:
    void OnCreated() override;
    void LoadMainRole();
    void LoadItem();
    void AddLine(const std::string& key, TypeParamVal line);

    /// The search text.
    Ref<Input> inputFilter;
    Ref<Node> objAttributeContent;
    Ref<AttributeGrid> grid;
    Ref<Button> btnBackAttribute, btnCloseAttribute;
    FIELDS(AttributePanel, inputFilter, objAttributeContent, grid, btnBackAttribute, btnCloseAttribute)

    Dict<std::string, Ref<AttributeGrid>> attributeGrids;
};

/// One property or item with its value; the edit button uncovers the input, and ending the edit sets the value when
/// the text is a whole number that fits 32 bits.
class AttributeGrid : public Component {
public:
    void Init(TypeParamVal line);
    void OnClickButton();
    void OnEndAttributeEdit(const std::string& text);
    std::string ShownValue() const;

private:
    void OnCreated() override;

    Ref<Label> texName, texNum;
    /// Takes whole numbers only.
    Ref<Input> inputValue;
    Ref<Button> btnEdit;
    FIELDS(AttributeGrid, texName, texNum, inputValue, btnEdit)

    TypeParamVal m_typeParamVal;
};

} // namespace Zandrel
