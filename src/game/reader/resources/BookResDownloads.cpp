// The part of `BookResLoader` that lists what a chapter needs.

#include "engine/io/Files.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/kernel/Constant.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/resources/BookResLoader.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/ResDownloadList.h"

namespace Zandrel {
namespace {

// A floor and not a limit: the scan of the script lines may choose more roles than this, and the
// fill from the book's role list stops here.
constexpr int LeastPreloadedRoles = 3;

/// A resume may need these, wherever in the chapter they stand.
bool IsAlwaysNeeded(ECmdType type) {
    return type == ECmdType::Scene || type == ECmdType::SwitchModuleItem || type == ECmdType::ShowItem ||
           type == ECmdType::TakeItem;
}

bool ShowsRole(ECmdType type) {
    return type == ECmdType::RoleTalk || type == ECmdType::ChangeAvatar || type == ECmdType::Role ||
           type == ECmdType::SelectBranchOptionAvatar;
}

// Turns the index that a command carries into its position in the list, since the two may differ.
// Commands with indices 10, 20 and 30 and a `cmdIndex` of 15 give position 1. If no command
// reaches `cmdIndex`, that number itself comes back and may lie past the end of the list, so
// callers must bound it.
int ResumePosition(const BookScriptCmdFrame& frame, int cmdIndex) {
    const int position = frame.cmdList.FindIndex([&](const auto& cmd) { return cmd->index >= cmdIndex; });
    return position >= 0 ? position : cmdIndex;
}

} // namespace

void BookResLoader::AddBothForms(ResDownloadList& downloadList, const std::string& fileName) {
    if (fileName.empty()) return;
    downloadList.AddFile(fileName);
    // For `a/b` the second entry is `a/b/b`.
    downloadList.AddFile(fileName + "/" + Files::StemOf(fileName));
}

void BookResLoader::LoadChapterRes(int chapter, ResDownloadList& downloadList) const {
    for (const auto& info : GetBookResList(chapter, mScript))
        if (info.chapter == chapter) AddBothForms(downloadList, info.fileName);
    // These come from the story's state and not from the script, so no chapter is compared.
    for (const auto& info : BookReaderMgr::Get()->storyData->GetRecordAtlas())
        AddBothForms(downloadList, info.fileName);
}

// Gives an empty list if the script yields no frame. Nothing removes duplicates: a file that two
// commands name is listed twice.
BookResLoader::Infos BookResLoader::GetBookResList(int chapter, const std::string& script) const {
    const auto reader = BookReaderMgr::Get();
    const auto frame = reader->StartParsing(chapter, script);
    if (!frame) return {};

    Infos infos;
    const int resume = ResumePosition(*frame, reader->storyData->cmdIndex);
    AddAvatarConfigAsset(GetPreLoadRoleList(*frame, resume), infos, chapter);

    int rolesAdded = 0;
    for (int position = 0; position < frame->cmdList.Count(); ++position) {
        const ECmdType type = frame->cmdList[position]->GetCmdType();
        // Counts commands and not different roles, so one role that talks twice uses up two
        // places.
        const bool earlyRole = ShowsRole(type) && rolesAdded < Constant::Down_Role_Count_Before_Game;
        if (earlyRole) ++rolesAdded;
        // All commands from the chapter's start to `preCmdsCount` past the resume point are
        // listed; with a resume of 40 and a count of 30 these are positions 0 to 69. The sum is
        // made in 64 bits so that a large count cannot overflow.
        if (earlyRole || IsAlwaysNeeded(type) || position < int64_t(resume) + reader->preCmdsCount)
            AddInfoToList(*frame, chapter, position, infos);
    }
    return infos;
}

List<std::string> BookResLoader::GetPreLoadRoleList(const BookScriptCmdFrame& frame, int position) const {
    const auto reader = BookReaderMgr::Get();
    const List<std::string> roles = reader->configResList.FindAllRoleName();
    const int64_t end = std::min<int64_t>(frame.cmdList.Count(), int64_t(position) + reader->preLoadRoleCmdsCount);

    List<std::string> chosen;
    // A line adds at most one role: the first, in the book's order, that it names and that is not
    // chosen yet. Case is ignored, and a name inside a longer word counts too. A position past the
    // end skips the loop, which leaves the whole choice to the fill below.
    for (int i = std::max(position, 0); i < end; ++i) {
        const std::string line = Strings::ToLower(frame.cmdList[i]->lineContent);
        const int named = roles.FindIndex([&](const std::string& role) {
            return !chosen.Contains(role) && Strings::Contains(line, Strings::ToLower(role));
        });
        if (named >= 0) chosen.push_back(roles[named]);
    }
    for (const std::string& role : roles)
        if (chosen.Count() < LeastPreloadedRoles && !chosen.Contains(role)) chosen.push_back(role);
    return chosen;
}

void BookResLoader::AddAvatarConfigAsset(const List<std::string>& roles, Infos& infos, int chapter) const {
    const auto reader = BookReaderMgr::Get();
    // Skeletal books add nothing here. In a layered one, a part without a row for the role is
    // passed over.
    if (!reader->IsStaticRoleBook()) return;
    for (const std::string& role : roles)
        for (EAvatar part : {EAvatar::face, EAvatar::outfit, EAvatar::hair})
            if (const auto row = reader->configAvatarList.FindFirstAvatar(role, part))
                for (const std::string& atlas : StaticRoleResName(role, part, row->avatarNo))
                    infos.push_back({chapter, EStoryResType::Role, atlas});
}

void BookResLoader::AddInfoToList(const BookScriptCmdFrame& frame, int chapter, int position, Infos& infos) const {
    const auto& cmd = frame.cmdList[position];
    // The command's list is asked for only when it has no single resource to report.
    const auto single = cmd->FetchResInfo();
    for (BookResListBuilder::Info info : single ? Infos{*single} : cmd->FetchResInfos()) {
        info.chapter = chapter;
        infos.push_back(std::move(info));
    }
}

} // namespace Zandrel
