/*
 * Turns tag ids into names to show, taking the translation first and the row's own name when that
 * is empty.
 */
#include "game/config/lobby/ConfigBookTag.h"

#include "game/config/Texts.h"
#include "game/kernel/util/UtilString.h"

namespace Zandrel {

Shared<ConfigBookTag> ConfigBookTagList::FindTag(int tagId) const {
    return FindBy(&ConfigBookTag::tagId, tagId);
}

std::string ConfigBookTagList::GetTagName(int tagId, bool mulLanguage) const {
    const auto tag = FindTag(tagId);
    if (!tag) return "";
    // Tag 7 has the key "^text_tag_7".
    const std::string translated = mulLanguage ? Text(Concat("^text_tag_", tagId)) : "";
    return translated.empty() ? tag->tagName : translated;
}

std::string ConfigBookTagList::GetTagAllName(std::string_view tags) const {
    List<std::string> names;
    // Testing for the row first keeps empty names, and thus stray commas, out of the joined text.
    for (int tagId : UtilString::SplitToInt(tags, '#'))
        if (FindTag(tagId)) names.push_back(GetTagName(tagId, true));
    return Strings::Join(names, ", ");
}

} // namespace Zandrel
