#include <benchmark/benchmark.h>

#include "engine/io/Files.h"
#include "engine/io/KeyValueStore.h"
#include "engine/io/Paths.h"
#include "game/config/Config.h"
#include "game/interpreter/BookScriptCmd.h"
#include "game/interpreter/BookScriptCmdFrame.h"
#include "game/interpreter/BookScriptCmdMgr.h"
#include "game/kernel/DataGameParam.h"
#include "game/kernel/LevelStartor.h"
#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/reader/BookReaderMgr.h"
#include "game/reader/state/StoryDataMgr.h"
#include "game/resources/ResLoader.h"
#include "game/script/BookScriptParserList.h"
#include "game/support/InstalledContent.h"
#include "game/support/PackedGame.h"
#include "support/TempFolder.h"

using namespace Zandrel;

namespace {

/// The reading scene of a skeletal sample book, on a home of its own, with no windows.
struct ReadingScene {
    ReadingScene() {
        Paths::SetHome(folder / "home");
        StartOnPackedContent();

        OfficialBookRes edition;
        edition.BookId = UserData().m_iCurBookId = 2;
        edition.bookKey = "1";
        edition.bookBase = MakeShared<BookBase>();
        edition.bookBase->BigBookId = 1002;
        BookData().ParseOfficialBook(edition);
        ResLoader::LoadBookReader();
        reader = BookReaderMgr::Get();
        reader->OpenBook("en_salt_letter");
        cmds = reader->cmdMgr;
    }
    ~ReadingScene() {
        Loop::Shutdown();
        Files::Flush();
        KeyValueStore::CloseMain();
        Paths::SetHome(formerHome);
        Log::SetConsole(true);
        Time::SetStepped(false);
    }

    const std::string formerHome = Paths::Home();
    const TempFolder folder;
    Ref<BookReaderMgr> reader;
    Ref<BookScriptCmdMgr> cmds;
};

/// Lines of talk and narration, with a choice, a label and a jump now and then.
std::string LongChapter(int64_t lines) {
    std::string script = "begin\n";
    for (int line = 0; line < lines;) {
        const int block = line / 50;
        if (line % 50 == 25) {
            script +=
                Format("#option_{0}\nA. Yes\nB. No\nA\nMara : Yes then {0}\nB\nJuno : No then {0}\n* * *\n", block);
            line += 8;
        } else if (line % 50 == 40) {
            script += Format("* goto mark{0}\nnarrator : Skipped {0}\nmark{0}\n", block);
            line += 3;
        } else {
            const char* forms[] = {"Mara : Line {0}", "Juno (smile) : Line {0}", "narrator : Line {0}",
                                   "Theo * think : Line {0}"};
            script += Format(forms[line % 4], line) + "\n";
            ++line;
        }
    }
    return script + "Mara : The last line\nend\n";
}

/// From the top of the chapter to its last line, in the one call that a resume makes. The budget is 50 ms at 2,000
/// lines; the others show how it grows.
void ResumeAtTheEndOfALongChapter(benchmark::State& state) {
    const ReadingScene scene;
    const std::string script = LongChapter(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        scene.cmds->LoadChapterScript(script, 1);
        const int last = BookScriptParserList::Get()->GetInitialFrame()->cmdList.back()->index - 1;
        state.ResumeTiming();
        scene.cmds->SetCurCmdIndex(last);
        benchmark::DoNotOptimize(scene.cmds->GetCurCmd());
    }
    state.counters["commands"] = scene.reader->storyData->totalCmdCount;
}
BENCHMARK(ResumeAtTheEndOfALongChapter)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(20);

/// What the interpreter spends on a spoken line as it becomes current: its place, its steps, and its save on the
/// device (and every 51st at the service). The budget is 2 ms, whatever the chapter's length.
void SavedLineWhileReading(benchmark::State& state) {
    const ReadingScene scene;
    scene.cmds->LoadChapterScript(LongChapter(state.range(0)), 1);
    const auto& lines = BookScriptParserList::Get()->GetInitialFrame()->cmdList;
    List<Shared<BookScriptCmd>> spoken = lines.Filter([](const Shared<BookScriptCmd>& cmd) {
        const bool isSpoken = cmd->GetCmdType() == ECmdType::RoleTalk || cmd->GetCmdType() == ECmdType::Narrator;
        return isSpoken && cmd->cmdMgr; // and not in a branch
    });
    int next = 0;
    for (auto _ : state) {
        const Shared<BookScriptCmd>& line = spoken[next++ % spoken.Count()];
        scene.cmds->SetCurCmd(line);
        line->Begin();
        scene.cmds->AutoSaveProgress();
    }
}
BENCHMARK(SavedLineWhileReading)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond)->Iterations(500);

} // namespace
