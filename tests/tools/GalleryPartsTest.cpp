#include "tools/drive/Script.h"
#include "tools/drive/gallery/Gallery.h"

namespace Zandrel::Drive {
namespace {

List<std::string> Names(const List<GalleryEntry>& entries) {
    List<std::string> names;
    for (const GalleryEntry& entry : entries) names.push_back(entry.name);
    return names;
}

// ctest plays the whole gallery in parts side by side: together they must take every window's picture once, in the
// order of the whole, whatever the number of parts.
TEST(GalleryParts, TogetherAreEveryEntryOnceInTheOrderOfTheWhole) {
    const List<std::string> whole = Names(GalleryEntries());
    ASSERT_GT(whole.Count(), 100);
    for (const int parts : {1, 2, 3, 4, 5, 7, 8, 16}) {
        List<std::string> joined;
        for (int part = 1; part <= parts; ++part) {
            const List<std::string> one = Names(GalleryPart(part, parts));
            EXPECT_GE(one.Count(), whole.Count() / parts) << part << " of " << parts;
            EXPECT_LE(one.Count(), whole.Count() / parts + 1) << part << " of " << parts;
            joined.Append(one);
        }
        EXPECT_EQ(joined, whole) << parts << " parts";
    }
}

TEST(GalleryParts, APartThatIsNotOneOfTheWholesIsRefused) {
    const int count = GalleryEntries().Count();
    for (const auto& [part, parts] :
         std::initializer_list<std::pair<int, int>>{{0, 4}, {5, 4}, {-1, 4}, {1, 0}, {1, -2}, {1, count + 1}})
        EXPECT_THROW(GalleryPart(part, parts), Failure) << part << " of " << parts;
    EXPECT_EQ(GalleryPart(count, count).Count(), 1);
}

} // namespace
} // namespace Zandrel::Drive
