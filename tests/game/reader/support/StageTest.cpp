/*
 * Puts a sample book on the stage without any window or script. Open registers the book, loads the
 * reader, takes its managers and fills the avatar tables; Enter then places an actor before the
 * camera. Enter and AddResource work through the handles that Open sets, so Open has to run first.
 */
#include "game/reader/support/StageTest.h"

#include "game/net/records/books/BookRecords.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/resources/ResLoader.h"
#include "game/support/InstalledContent.h"

namespace Zandrel {

void StageTest::Open(EBook book) {
    // Indexed by EBook, so the names must keep the order of the enum. The same number makes the
    // ids: Layered is 0 and gets book 1 and big book 1001.
    constexpr const char* Names[] = {"quillmere_vow_remake", "en_salt_letter", "en_midnight_court"};
    if (!m_reader) InstallPackedContent();

    OfficialBookRes edition;
    edition.BookId = User().m_iCurBookId = 1 + int(book);
    edition.bookKey = "1";
    edition.bookBase = MakeShared<BookBase>();
    edition.bookBase->BigBookId = 1001 + int(book);
    edition.bookBase->RoleResType = book == EBook::Layered;
    BookData().ParseOfficialBook(edition);

    ResLoader::LoadBookReader();
    m_reader = BookReaderMgr::Get();
    m_reader->OpenBook(Names[int(book)]);
    m_stage = m_reader->sceneMgr;
    m_rig = m_reader->bookCamera;
    m_roles = m_reader->roleMgr;

    // Each role gets four rows, one per avatar kind, with ids running on: the first role has 1 to
    // 4, the second 5 to 8.
    std::string avatars = "id\tname\tpartId\tavatarNo\thideHair\n";
    int id = 0;
    for (const std::string& role : m_reader->configResList.FindAllRoleName())
        for (EAvatar kind : {EAvatar::face, EAvatar::outfit, EAvatar::hair, EAvatar::hat})
            avatars += Format("{0}\t{1}\t{2}\t1\t1\n", ++id, role, int(kind));
    m_reader->configAvatarList.LoadContent("avatar", avatars);
    if (book == EBook::OldStyle) m_reader->configAvatarEnList.LoadContent("avatar_en", "id\tname\n1\tcloak\n");
}

Ref<Actor> StageTest::Enter(const std::string& role, EScenePos side, bool choosing) {
    const Ref<Actor> actor = m_roles->LoadActor(role, choosing);
    actor->scenePos = side;
    actor->SetAlpha(1);
    m_rig->MoveToRolePosImmediate(actor, choosing);
    RunFrames(2);
    return actor;
}

void StageTest::AddResource(EResSubDir kind, std::string name, std::string resName, std::string book,
                            std::string type) {
    m_reader->configResList.AppendContent(
        "test", Format("id\tname\tresName\tbook\ttype\tsubDir\n0\t{0}\t{1}\t{2}\t{3}\t{4}\n", name, resName, book, type,
                       EnumName(kind)));
}

} // namespace Zandrel
