/*
 * Parses the lines that show, take, gain, change and collect items, and those for gifts, journals
 * and books. Fill copies the matched slots into the command, reading them by kind, so the order of
 * the reads need not follow the order in the line. Gaining or changing an item also reports its
 * name to the current BookContext, so parsing these lines has an effect outside the command.
 */
#include "game/script/parsers/ItemParsers.h"

#include "game/script/BookContext.h"
#include "game/script/grammar/GrammerMatchedNodeList.h"

namespace Zandrel {

BookScriptParser_Item::BookScriptParser_Item() : SelectTypeParser({"* /item"}) {}

BookScriptParser_ItemList::BookScriptParser_ItemList() : SelectTypeParser({"* /item all"}) {}

void BookScriptParser_ItemList::Fill(BookScriptCmd_ItemList& cmd, const Line& line) {
    // Splits at commas and strips the spaces before each name, so "key, lamp" gives key and lamp.
    // Spaces after a name stay: "key , lamp" gives "key " with its space. For a piece that is
    // empty or all spaces, find_first_not_of returns npos, which substr would reject with
    // std::out_of_range; std::min lowers it to the size, and an empty name is added.
    for (const std::string& piece : Strings::Split(line.all(), ','))
        cmd.itemList.push_back(piece.substr(std::min(piece.find_first_not_of(' '), piece.size())));
    // Copied after the loop so that it holds the full list; from here on the two lists can change
    // independently.
    cmd.itemListCopy = cmd.itemList;
}

BookScriptParser_ItemTip::BookScriptParser_ItemTip() : LineParser({"* /itemTip all"}) {}

void BookScriptParser_ItemTip::Fill(BookScriptCmd_ItemTip& cmd, const Line& line) {
    cmd.msg = line.all();
}

BookScriptParser_ItemListTip::BookScriptParser_ItemListTip() : LineParser({"* /itemTip all"}) {}

void BookScriptParser_ItemListTip::Fill(BookScriptCmd_ItemListTip& cmd, const Line& line) {
    cmd.msg = line.all();
}

BookScriptParser_ItemShow::BookScriptParser_ItemShow() : LineParser({"* item show number"}) {}

void BookScriptParser_ItemShow::Fill(BookScriptCmd_ItemShow& cmd, const Line& line) {
    // The item slot is filled from the word item in the pattern, while show is a fixed word and
    // number gives the duration.
    cmd.itemName = line.item();
    cmd.duration = line.number();
}

BookScriptParser_GiftShow::BookScriptParser_GiftShow() : LineParser({"* item show"}) {}

void BookScriptParser_GiftShow::Fill(BookScriptCmd_GiftShow& cmd, const Line& line) {
    cmd.gift = line.item();
}

// Begins like the two show patterns above but ends in free text, so a change to any of the three
// should be checked against the others.
BookScriptParser_TakeItem::BookScriptParser_TakeItem() : LineParser({"* item all"}) {}

void BookScriptParser_TakeItem::Fill(BookScriptCmd_TakeItem& cmd, const Line& line) {
    cmd.itemName = line.item();
    cmd.msg = line.all();
}

BookScriptParser_Gain::BookScriptParser_Gain() : LineParser({"* gain one"}) {}

void BookScriptParser_Gain::Fill(BookScriptCmd_Gain& cmd, const Line& line) {
    cmd.itemName = line.one();
    // The context is told while the script is being parsed, not when the command runs, and the
    // name must be set before this call.
    BookContext::Current().NoteParsedItem(cmd.itemName);
}

BookScriptParser_ChangeItem::BookScriptParser_ChangeItem() : LineParser({"* allitem mathop number"}) {}

void BookScriptParser_ChangeItem::Fill(BookScriptCmd_ChangeItem& cmd, const Line& line) {
    cmd.itemName = line.allitem();
    cmd.op = line.mathop();
    // The value is kept apart from its operator: for an item coin, "* coin + 5" would store the
    // operator and 5 separately, with no sum worked out here, if + is a mathop.
    cmd.value = line.integer();
    BookContext::Current().NoteParsedItem(cmd.itemName);
}

BookScriptParser_Gift::BookScriptParser_Gift() : LineParser({"+ gift number role all"}) {}

void BookScriptParser_Gift::Fill(BookScriptCmd_Gift& cmd, const Line& line) {
    // The script writes the gift type as a number, which is cast without a range check.
    // Renumbering CmdGiftType would change what existing scripts mean.
    cmd.giftType = static_cast<CmdGiftType>(line.integer());
    cmd.talkContent = line.all();
    cmd.roleName = line.role();
}

BookScriptParser_CollectItem::BookScriptParser_CollectItem() : LineParser({"* itemcollect mathop number"}) {}

void BookScriptParser_CollectItem::Fill(BookScriptCmd_CollectItem& cmd, const Line& line) {
    cmd.collectName = line.itemcollect();
    cmd.op = line.mathop();
    cmd.value = line.integer();
}

BookScriptParser_CollectItemShow::BookScriptParser_CollectItemShow() : LineParser({"* itemcollect show"}) {}

void BookScriptParser_CollectItemShow::Fill(BookScriptCmd_CollectItemShow& cmd, const Line& line) {
    cmd.collectName = line.itemcollect();
}

BookScriptParser_Journal::BookScriptParser_Journal() : LineParser({"journal all"}) {}

void BookScriptParser_Journal::Fill(BookScriptCmd_Journal& cmd, const Line& line) {
    cmd.msg = line.all();
}

BookScriptParser_Vademecum::BookScriptParser_Vademecum() : LineParser({"* vademecum one"}) {}

void BookScriptParser_Vademecum::Fill(BookScriptCmd_Vademecum& cmd, const Line& line) {
    cmd.title = line.one();
}

BookScriptParser_MagicBook::BookScriptParser_MagicBook() : LineParser({"magicbook all"}) {}

void BookScriptParser_MagicBook::Fill(BookScriptCmd_MagicBook& cmd, const Line& line) {
    cmd.title = line.all();
}

} // namespace Zandrel
