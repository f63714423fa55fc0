#pragma once

#include "game/playerdata/DataCenter.h"
#include "game/playerdata/DataCenterUser.h"
#include "game/playerdata/books/DataCenterBook.h"
#include "game/playerdata/books/DataOfficialBook.h"
#include "game/playerdata/books/DataOfficialBookRead.h"
#include "game/support/WindowTest.h"

namespace Zandrel {

/// A player in the middle of a story of three chapters, which is finished or still being written.
class StoryWindowsTest : public WindowTest {
protected:
    static constexpr int Story = 12;
    static constexpr int English = 1201;

    void SetUp() override;
    /// Reading the chapter of that order number, in a story that is finished or not.
    void ReadChapter(int order, bool finished);

    static Shared<DataOfficialBook> Book() { return BookData().GetBookDataById(English); }
};

} // namespace Zandrel
