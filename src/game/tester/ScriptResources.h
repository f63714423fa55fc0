#pragma once

#include "game/reader/BookResListBuilder.h"

namespace Zandrel {

class BookReaderMgr;
class DownloadFileInfo;
struct GetChapterScriptListResDef;

/// What the tester's resource checks share: a reader of their own to compile an edition's chapters with, outside
/// the reading scene, and the files that each compiled chapter asks for.
namespace ScriptResources {

/// Logged when a check is asked for, or reaches an edition, while a chapter is being read: a reader of its own would
/// take the place of the one that runs the chapter.
inline constexpr std::string_view NotWhileReading = "A resource check cannot run while a chapter is being read.";

/// Whether the reading scene is up, where no check may make a reader of its own.
bool WhileReading();
/// Makes the check's reader anew and opens the book in it, so that the compiler knows the book's roles and tables.
/// Empty, with the reason logged, in the reading scene.
Ref<BookReaderMgr> OpenReader(const std::string& bookName);
/// Gives back what the check's reader held: the scene had none before.
void CloseReader();
/// Compiles the chapter, binds its commands to the reader's interpreter and lists the files they need, each marked
/// with the chapter. Needs a reader from `OpenReader`.
List<BookResListBuilder::Info> ChapterFiles(const std::string& bookName, int chapter, std::string_view script);
/// The name a resource is asked for under besides its own: the name, "/", and its file name without the ending.
std::string SecondName(const std::string& name);

enum class EFound { Unlisted, Present, Queued };
/// Looks the resource up in the content server's lists under both of its names. While it is `Queued`, each download
/// calls back when it ends.
EFound Lookup(const std::string& name, const Action<Shared<DownloadFileInfo>>& downloaded);

/// Makes the check's reader, then compiles a chapter a frame, each command checking that its files are there, and
/// gives the reader back. Run it on the console's root, which no panel hides.
Routine CheckLocalRes(std::string bookName, GetChapterScriptListResDef chapters);

} // namespace ScriptResources
} // namespace Zandrel
