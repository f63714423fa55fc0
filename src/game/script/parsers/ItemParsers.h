/*
 * Maps the lines about items, gifts, collections and books to their commands. The two item
 * selection types build on SelectTypeParser and the rest on LineParser, and all of them leave
 * their fields and state to the base. Fill is the one place where a command gets its values from
 * the line, except that gaining and changing items also inform the book context.
 */
#pragma once

#include "game/interpreter/things/CollectionCmds.h"
#include "game/interpreter/things/ItemCmds.h"
#include "game/script/BookScriptParser.h"

namespace Zandrel {

// The lines of items, collections and gifts.

struct BookScriptParser_Item : SelectTypeParser<BookScriptCmd_Item> {
    BookScriptParser_Item();
};

struct BookScriptParser_ItemList : SelectTypeParser<BookScriptCmd_ItemList> {
    BookScriptParser_ItemList();
    // Turns one comma-separated text into a list of names and keeps a second copy of it in the
    // command.
    void Fill(BookScriptCmd_ItemList& cmd, const Line& line) override;
};

struct BookScriptParser_ItemTip : LineParser<BookScriptCmd_ItemTip> {
    BookScriptParser_ItemTip();
    void Fill(BookScriptCmd_ItemTip& cmd, const Line& line) override;
};

/// Not registered: `BookScriptParser_ItemTip` has the same pattern.
struct BookScriptParser_ItemListTip : LineParser<BookScriptCmd_ItemListTip> {
    BookScriptParser_ItemListTip();
    void Fill(BookScriptCmd_ItemListTip& cmd, const Line& line) override;
};

struct BookScriptParser_ItemShow : LineParser<BookScriptCmd_ItemShow> {
    BookScriptParser_ItemShow();
    // Differs from GiftShow by the number at the end of the line, which becomes the duration.
    void Fill(BookScriptCmd_ItemShow& cmd, const Line& line) override;
};

struct BookScriptParser_GiftShow : LineParser<BookScriptCmd_GiftShow> {
    BookScriptParser_GiftShow();
    // The gift is read from the item slot, so the line names it just as it would an item.
    void Fill(BookScriptCmd_GiftShow& cmd, const Line& line) override;
};

struct BookScriptParser_TakeItem : LineParser<BookScriptCmd_TakeItem> {
    BookScriptParser_TakeItem();
    void Fill(BookScriptCmd_TakeItem& cmd, const Line& line) override;
};

struct BookScriptParser_Gain : LineParser<BookScriptCmd_Gain> {
    BookScriptParser_Gain();
    // Needs a current BookContext, since the gained name is noted there.
    void Fill(BookScriptCmd_Gain& cmd, const Line& line) override;
};

struct BookScriptParser_ChangeItem : LineParser<BookScriptCmd_ChangeItem> {
    BookScriptParser_ChangeItem();
    // Also notes the item in the current BookContext, whatever the operator, so an item that is
    // only reduced is noted as well.
    void Fill(BookScriptCmd_ChangeItem& cmd, const Line& line) override;
};

struct BookScriptParser_Gift : LineParser<BookScriptCmd_Gift> {
    BookScriptParser_Gift();
    void Fill(BookScriptCmd_Gift& cmd, const Line& line) override;
};

struct BookScriptParser_CollectItem : LineParser<BookScriptCmd_CollectItem> {
    BookScriptParser_CollectItem();
    // Has the same shape as ChangeItem, but the name comes from the itemcollect slot and the book
    // context is not told.
    void Fill(BookScriptCmd_CollectItem& cmd, const Line& line) override;
};

struct BookScriptParser_CollectItemShow : LineParser<BookScriptCmd_CollectItemShow> {
    BookScriptParser_CollectItemShow();
    void Fill(BookScriptCmd_CollectItemShow& cmd, const Line& line) override;
};

struct BookScriptParser_Journal : LineParser<BookScriptCmd_Journal> {
    BookScriptParser_Journal();
    // The line starts with its keyword and no asterisk, and the text after it becomes the message.
    void Fill(BookScriptCmd_Journal& cmd, const Line& line) override;
};

struct BookScriptParser_Vademecum : LineParser<BookScriptCmd_Vademecum> {
    BookScriptParser_Vademecum();
    void Fill(BookScriptCmd_Vademecum& cmd, const Line& line) override;
};

struct BookScriptParser_MagicBook : LineParser<BookScriptCmd_MagicBook> {
    BookScriptParser_MagicBook();
    // Stores the free text after the keyword as the title, where Vademecum takes a single one slot
    // for its own.
    void Fill(BookScriptCmd_MagicBook& cmd, const Line& line) override;
};

} // namespace Zandrel
