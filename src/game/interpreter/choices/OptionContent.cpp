/*
 * Takes the texts of an option apart and fills its fields with the item, avatar part, face or
 * price they name. Each kind overrides ParseContent; item and searching options cut their name off
 * the front of headMsg, while avatar options split it into pieces. Avatar and item list options
 * also need parser.prevSelectBranch to hold the matching role or list command. Failures don't stop
 * anything: they are logged or left in errorMsg.
 */
#include "game/interpreter/choices/OptionCmds.h"
#include "game/interpreter/talk/RoleCmds.h"
#include "game/interpreter/things/ItemCmds.h"
#include "game/script/BookContext.h"
#include "game/script/BookScriptCmdPropertyList.h"
#include "game/script/BookScriptParserList.h"
#include "game/script/TokenMatch.h"

namespace Zandrel {

// What the kinds of option read out of their text while the chapter is compiled.

namespace {

/// The pieces between blanks and one other character.
List<std::string> PiecesOf(std::string text, char separator) {
    // Blanks part pieces as much as the separator does, and empty pieces are dropped, so "a * b"
    // and "a**b" both give "a" and "b". A name with a blank inside would count as two pieces.
    std::ranges::replace(text, separator, ' ');
    return Strings::SplitNonEmpty(text, ' ');
}

/// Moves one of the names from the start of `text` into `itemName`.
bool TakeItemName(List<std::string> names, std::string& text, std::string& itemName) {
    // Both tokens are references into `match`, so their matched values can be read only after
    // Match succeeds. On failure `text` and `itemName` stay as they were.
    TokenMatch match;
    const Token& name = match.AddToken(std::move(names));
    Token& rest = match.AddTokenReadToEnd();
    rest.tokenType = ETokenType::Option;
    if (!match.Match(text)) return false;
    itemName = name.matchedValue;
    text = rest.matchedValue;
    return true;
}

} // namespace

void BookScriptCmd_SelectBranchOption::ParseContent(BookScriptParserList& parser) {}

// The role comes first because the avatar table is searched under its name. With fewer than two
// pieces the avatar fields keep their defaults.
void BookScriptCmd_SelectBranchOption_Avatar::ParseContent(BookScriptParserList& parser) {
    const auto roleCmd = parser.prevSelectBranch.As<BookScriptCmd_Role>();
    if (!roleCmd) return Log::Error("parse content failed:" + headMsg);
    roleName = roleCmd->roleName;

    const List<std::string> pieces = PiecesOf(headMsg, '*');
    if (pieces.Count() < 2)
        return Log::Error("[{0}][{1}]Parse select avatar item failed:{2}", lineNumber, lineContent, headMsg);
    ReadAvatar(pieces[0], pieces[1]);
    ReadOtherAvatars();
    // A face is read from exactly three pieces, part, name and face; otherwise faceExpress stays
    // idle.
    if (pieces.Count() == 3) ReadFace(pieces[2]);

    // ReadAvatar has to run before this, since it sets `cost`. A mismatch is only logged and the
    // option keeps both prices.
    if (GetCost() != cost)
        Log::Error("#ERR#脚本和配置钻石数不匹配: {0}-{1},{2},脚本钻石数={3},配置钻石数={4}",
                   BookContext::Current().mBookName, roleCmd->chapterIndex, headMsg, GetCost(), cost);
}

// Tries the keep-what-is-worn words, then the role's table, then the older table, then a plain
// number. A hit in the role's table settles kind, number and price, so `part` is ignored there;
// every other way takes the kind from `part`.
void BookScriptCmd_SelectBranchOption_Avatar::ReadAvatar(std::string_view part, std::string_view name) {
    const BookContext& book = BookContext::Current();
    if (Strings::EqualsIgnoreCase(name, "current") || Strings::EqualsIgnoreCase(name, "cloth_remain")) {
        useCurrentAvatar = true;
        return ReadPart(part);
    }
    if (const auto row = book.configAvatarList.FindAvatar(roleName, name)) {
        avatarType = static_cast<EAvatar>(row->partId);
        avatarName = row->avatarNo;
        cost = row->cost;
        return;
    }
    if (const auto olderRow = book.configAvatarEnList.FindAvatar(name)) {
        avatarName = olderRow->partID;
        desc = olderRow->desc;
    } else if (const auto number = Numbers::ParseInt(name)) {
        avatarName = *number;
    } else {
        errorMsg = "avatar name parse failed:" + roleName;
    }
    // Without a row in the role's table the price can come only from the option's own properties.
    cost = GetButtonCost();
    ReadPart(part);
}

void BookScriptCmd_SelectBranchOption_Avatar::ReadPart(std::string_view part) {
    if (const auto named = ParseEnum<EAvatar>(Strings::ToLower(part)))
        avatarType = *named;
    else if (const auto number = Numbers::ParseInt(part))
        avatarType = static_cast<EAvatar>(*number);
    else
        errorMsg = "avatar type parse failed:" + roleName;
}

// Names unknown to the role's table are skipped without a message. If "a,b" gives two rows of part
// 3 with numbers 10 and 11, only 10 is kept for part 3.
void BookScriptCmd_SelectBranchOption_Avatar::ReadOtherAvatars() {
    for (const std::string& name : PiecesOf(endMsg, ','))
        if (const auto row = BookContext::Current().configAvatarList.FindAvatar(roleName, name))
            otherAvatars.TryAdd(static_cast<EAvatar>(row->partId), row->avatarNo);
}

void BookScriptCmd_SelectBranchOption_Avatar::ReadFace(std::string_view face) {
    if (const auto named = ParseEnum<EFaceExpress>(Strings::ToLower(face)))
        faceExpress = *named;
    else
        errorMsg = "face express parse failed";
}

void BookScriptCmd_SelectBranchOption_Item::ParseContent(BookScriptParserList& parser) {
    if (!TakeItemName(BookContext::Current().ResNames(EResSubDir::item), headMsg, itemName))
        errorMsg = "item option parse failed:" + lineContent;
}

void BookScriptCmd_SelectBranchOption_ItemList::ParseContent(BookScriptParserList& parser) {
    // Options of one block share itemListCopy and use it up from the front, so they must be parsed
    // in their written order. With names a and b, three options get a, b and b.
    if (const auto list = parser.prevSelectBranch.As<BookScriptCmd_ItemList>(); list && !list->itemListCopy.empty()) {
        itemName = list->itemListCopy.front();
        // The last name stays, for every further option.
        if (list->itemListCopy.Count() > 1) list->itemListCopy.RemoveAt(0);
    }
    if (headMsg.empty()) errorMsg = "item option parse failed:" + lineContent;
}

void BookScriptCmd_SelectBranchOption_Searching::ParseContent(BookScriptParserList& parser) {
    BookContext& book = BookContext::Current();
    // The item is noted only after a match, because itemName is filled by it.
    if (TakeItemName(book.ItemSearchingNames(), headMsg, itemName))
        book.NoteParsedItem(itemName);
    else
        errorMsg = "searching option parse failed:" + lineContent;
}

} // namespace Zandrel
