/*
 * Builds the full set of script parsers from one table of creator functions. CreateAllParsers
 * walks the table from top to bottom, calls each entry and stores the result under the common base
 * type, so callers need not know the concrete classes. The parsers bring their own patterns,
 * passed to the base class in their constructors, while this table settles which of them exist and
 * in what order. A new parser therefore needs its class, the header that declares it and an entry
 * here.
 */
#include "game/script/parsers/AllParsers.h"

#include "game/script/parsers/BookScriptParser_SelectBranchOption.h"
#include "game/script/parsers/CameraParsers.h"
#include "game/script/parsers/DialogueParsers.h"
#include "game/script/parsers/EffectParsers.h"
#include "game/script/parsers/FlowParsers.h"
#include "game/script/parsers/ItemParsers.h"
#include "game/script/parsers/MediaParsers.h"
#include "game/script/parsers/RoleParsers.h"

namespace Zandrel {

namespace {

// Returns the base pointer rather than one to `Parser`, so that all instances of the template
// share one signature and fit into one array. It needs a parser that can be built without
// arguments and converts to BookScriptParser.
template <class Parser>
std::unique_ptr<BookScriptParser> Create() {
    return std::unique_ptr<BookScriptParser>(new Parser);
}

// The order carries meaning and does not follow the headers: the role variants of the camera
// parsers, for example, stand far below CameraFar, CameraNear and CameraCloseup. Do not sort or
// regroup the entries, since a line that fits two patterns could then go to another parser. The
// table holds only function addresses, so no parser is built before CreateAllParsers runs. Its
// size follows from the entries, and a type listed twice would yield two separate parsers.
constexpr std::unique_ptr<BookScriptParser> (*Creators[])() = {
    Create<BookScriptParser_RoleTalk>,
    Create<BookScriptParser_NarratorTop>,
    Create<BookScriptParser_Narrator>,
    Create<BookScriptParser_CameraMove>,
    Create<BookScriptParser_CameraFar>,
    Create<BookScriptParser_CameraNear>,
    Create<BookScriptParser_CameraCloseup>,
    Create<BookScriptParser_VideoBegin>,
    Create<BookScriptParser_VideoEnd>,
    Create<BookScriptParser_Effect>,
    Create<BookScriptParser_EffectClose>,
    Create<BookScriptParser_EffectOpenClose>,
    Create<BookScriptParser_Gain>,
    Create<BookScriptParser_Message>,
    Create<BookScriptParser_Naming>,
    Create<BookScriptParser_Role>,
    Create<BookScriptParser_Model>,
    Create<BookScriptParser_CloseAvatar>,
    Create<BookScriptParser_ChangeAvatarReset>,
    Create<BookScriptParser_ChangeAvatarRecord>,
    Create<BookScriptParser_ChangeAvatar>,
    Create<BookScriptParser_SwitchModuleBegin>,
    Create<BookScriptParser_Begin>,
    Create<BookScriptParser_End>,
    Create<BookScriptParser_Scene>,
    Create<BookScriptParser_Goto>,
    Create<BookScriptParser_Wait>,
    Create<BookScriptParser_SelectBranchOption>,
    Create<BookScriptParser_SwitchModuleFlag>,
    Create<BookScriptParser_SwitchModuleEnd>,
    Create<BookScriptParser_PlaySound>,
    Create<BookScriptParser_StopSound>,
    Create<BookScriptParser_PlayMusic>,
    Create<BookScriptParser_StopMusic>,
    Create<BookScriptParser_MusicVolume>,
    Create<BookScriptParser_FootPrintBegin>,
    Create<BookScriptParser_FootPrintEnd>,
    Create<BookScriptParser_MaskBegin>,
    Create<BookScriptParser_MaskEnd>,
    Create<BookScriptParser_LightBegin>,
    Create<BookScriptParser_LightEnd>,
    Create<BookScriptParser_CloseUpBegin>,
    Create<BookScriptParser_CloseUpEnd>,
    Create<BookScriptParser_Shake>,
    Create<BookScriptParser_ShakeH>,
    Create<BookScriptParser_ShakeV>,
    Create<BookScriptParser_PhoneCallBegin>,
    Create<BookScriptParser_PhoneCallEnd>,
    Create<BookScriptParser_PhoneTextBegin>,
    Create<BookScriptParser_PhoneTextEnd>,
    Create<BookScriptParser_TimeOption>,
    Create<BookScriptParser_Name>,
    Create<BookScriptParser_ItemList>,
    Create<BookScriptParser_ItemTip>,
    Create<BookScriptParser_Define>,
    Create<BookScriptParser_VagueBegin>,
    Create<BookScriptParser_VagueEnd>,
    Create<BookScriptParser_Sweep>,
    Create<BookScriptParser_GiftShow>,
    Create<BookScriptParser_OpenEye>,
    Create<BookScriptParser_CloseEye>,
    Create<BookScriptParser_ChangeRoleProp>,
    Create<BookScriptParser_Searching>,
    Create<BookScriptParser_SceneMask>,
    Create<BookScriptParser_ItemShow>,
    Create<BookScriptParser_Item>,
    Create<BookScriptParser_Condition>,
    Create<BookScriptParser_SetActorStanding>,
    Create<BookScriptParser_OpenCloseCamera>,
    Create<BookScriptParser_CameraFarRole>,
    Create<BookScriptParser_CameraNearRole>,
    Create<BookScriptParser_CameraCloseupRole>,
    Create<BookScriptParser_LetterBg>,
    Create<BookScriptParser_LetterSpineOpen>,
    Create<BookScriptParser_LetterContent>,
    Create<BookScriptParser_LetterSpineClose>,
    Create<BookScriptParser_PrefaceContent>,
    Create<BookScriptParser_ShowPhone>,
    Create<BookScriptParser_CountryName>,
    Create<BookScriptParser_Flag>,
    Create<BookScriptParser_LetterFont>,
    Create<BookScriptParser_SearchCompleted>,
    Create<BookScriptParser_MagicBook>,
    Create<BookScriptParser_Journal>,
    Create<BookScriptParser_Vademecum>,
    Create<BookScriptParser_WaterWave>,
    Create<BookScriptParser_ChangeModel>,
    Create<BookScriptParser_TakeItem>,
    Create<BookScriptParser_ChangeItem>,
    Create<BookScriptParser_CollectItem>,
    Create<BookScriptParser_CollectItemShow>,
    Create<BookScriptParser_Gift>,
    Create<BookScriptParser_DramaBegin>,
    Create<BookScriptParser_DramaEnd>,
    Create<BookScriptParser_DramaFlag>,
    Create<BookScriptParser_OptionFeedBack>,
};

} // namespace

// Each call builds a new, independent set, which the returned list owns. GrammerTree::AddGrammer
// takes its owner as a plain pointer, so whoever registers these parsers must keep them alive for
// as long as the tree is used.
List<Shared<BookScriptParser>> CreateAllParsers() {
    List<Shared<BookScriptParser>> parsers;
    // The unique pointer is a temporary, so the shared pointer takes over its parser without a
    // copy.
    for (const auto create : Creators) parsers.emplace_back(std::shared_ptr(create()));
    return parsers;
}

} // namespace Zandrel
