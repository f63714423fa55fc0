/*
 * Checks the archive, cipher, compression, address, mail and ray helpers, mostly by a round trip
 * followed by damaged input. What matters is how each one fails: some return false or an empty
 * result, others throw, and callers depend on the difference. Files live in a temporary folder
 * made anew for each case that needs one.
 */
#include "game/kernel/util/UtilZip.h"

#include <filesystem>

#include "engine/io/Files.h"
#include "game/kernel/util/Util.h"
#include "game/kernel/util/UtilAesEncrypt.h"
#include "game/kernel/util/UtilCompress.h"
#include "game/kernel/util/UtilCrypto.h"
#include "game/kernel/util/UtilPhy.h"
#include "game/kernel/util/UtilUrl.h"
#include "support/TempFolder.h"

using namespace Zandrel;
using testing::ElementsAre;

TEST(UtilZip, AFolderTravelsAndALostFileIsReported) {
    const TempFolder folder;
    Files::Write(folder / "A/x.txt", "x");
    Files::Write(folder / "A/B/y.txt", "y");
    ASSERT_TRUE(UtilZip::Zip({folder / "A"}, folder / "a.zip", "word"));
    List<std::string> written;
    EXPECT_TRUE(UtilZip::UnzipFile(folder / "a.zip", folder / "out", &written, "word"));
    // A folder's own files come before those of its subfolders.
    EXPECT_THAT(written, ElementsAre(folder / "out/A/x.txt", folder / "out/A/B/y.txt"));

    // A link to nowhere is found in the folder but cannot be read. Zip must then return false and
    // still pack the remaining files, including those that come after the lost one.
    std::filesystem::create_symlink("nowhere", folder / "A/lost.txt");
    std::filesystem::create_symlink("nowhere", folder / "A/B/lost.txt");
    Files::Write(folder / "A/C/z.txt", "z");
    Files::Write(folder / "w.txt", "w");
    EXPECT_FALSE(UtilZip::Zip({folder / "A", folder / "w.txt"}, folder / "a.zip"));
    List<std::string> names;
    for (const ZipEntry& entry : Zip::Unpack(Files::Read(folder / "a.zip"))) names.push_back(entry.name);
    EXPECT_THAT(names, ElementsAre("A/", "A/x.txt", "A/B/", "A/B/y.txt", "A/C/", "A/C/z.txt", "w.txt"));
}

TEST(UtilZip, BadArchivesFailWithoutThrowingOrLeavingTheFolder) {
    const TempFolder folder;
    Object owner;
    // One name climbs out of the target, one lies in a folder that has no entry of its own, and
    // the last is no archive.
    for (const std::string& bytes :
         {Zip::Pack({{"../escaped", "x"}}), Zip::Pack({{"no/folder", "x"}}), std::string("damaged")}) {
        // Left empty until the callback runs, so a callback that never comes does not pass for
        // false.
        std::optional<bool> told;
        EXPECT_FALSE(
            UtilZip::UnzipFile(std::span(bytes), folder / "out", nullptr, "", {&owner, [&](bool ok) { told = ok; }}));
        EXPECT_EQ(told, false);
    }
    // Looks at the parent of "out", where "../escaped" would have landed.
    EXPECT_TRUE(Files::ListFilesRecursively(folder.Path()).empty());
}

TEST(UtilAesEncrypt, PassesOverPaddingNulsAndPlainText) {
    EXPECT_EQ(UtilAesEncrypt::AesDecrypt(UtilAesEncrypt::AesEncrypt("tale") + std::string(3, '\0')), "tale");
    EXPECT_EQ(UtilAesEncrypt::AesEncrypt(""), "");
    EXPECT_EQ(UtilAesEncrypt::AesEncrypt("tale", "bad key", "bad vector"), "");
    // Text that is not encrypted comes back unchanged, unlike the bad key above, which gives an
    // empty string.
    EXPECT_EQ(UtilAesEncrypt::AesDecrypt2("never encrypted"), "never encrypted");
}

TEST(UtilCrypto, DesKeysAreCutOrRefused) {
    const std::string secret = "a secret that is longer than one block";
    const auto sealed = UtilCrypto::EncryptDES(secret, "12345678 and more");
    // The 38 bytes are padded to five blocks of 8.
    ASSERT_TRUE(sealed && sealed->size() == 40);
    EXPECT_EQ(UtilCrypto::DecryptDES(*sealed, "12345678"), secret);
    // Encryption cuts a long key to its first 8 characters, but decryption refuses one, so the
    // caller must cut it.
    EXPECT_FALSE(UtilCrypto::DecryptDES(*sealed, "12345678 and more"));
    EXPECT_EQ(UtilCrypto::DecryptDES(*UtilCrypto::EncryptDES(secret)), secret);
    EXPECT_FALSE(UtilCrypto::DecryptDES("not a whole block"));
}

TEST(UtilCompress, ALzmaFileGivesBackItsBytes) {
    const TempFolder folder;
    const std::string bytes = std::string(5000, 'z') + "tail";
    UtilCompress::CompressFileLZMA(std::span(bytes.data(), bytes.size()), folder / "a.lzma");
    const std::string packed = Files::Read(folder / "a.lzma");
    // After 5 bytes of properties comes the unpacked size, lowest byte first: 5004 is 0x138C. The
    // explicit length 8 keeps the NULs in the expected string.
    EXPECT_EQ(packed.substr(5, 8), std::string("\x8C\x13\0\0\0\0\0\0", 8));
    UtilCompress::DecompressFileLZMA(folder / "a.lzma", folder / "a.txt");
    EXPECT_EQ(Files::Read(folder / "a.txt"), bytes);
    // Twenty bytes keep the 13-byte header whole, so the failure comes from the cut stream.
    Files::Write(folder / "cut.lzma", packed.substr(0, 20));
    EXPECT_THROW(UtilCompress::DecompressFileLZMA(folder / "cut.lzma", folder / "b.txt"), Error);
}

TEST(UtilUrl, SplitsHostPortAndPath) {
    const auto parse = [](std::string_view url) {
        std::string host, path;
        int port = 0;
        UtilUrl::ParseUrl(url, host, port, path);
        return Concat(host, ' ', port, ' ', path);
    };
    // The port follows from the scheme, and a second "://" inside the query is left alone.
    EXPECT_EQ(parse("https://a.test/x?y=http://z"), "a.test 443 /x?y=http://z");
    EXPECT_EQ(parse("http://a.test"), "a.test 80 /");
    EXPECT_EQ(parse("a.test:8080/"), "a.test 8080 /");
    EXPECT_THROW(parse("a.test:x"), Error);
}

TEST(UtilMail, TheSubjectIsEscapedAndNotLogged) {
    Object owner;
    std::string logged, opened;
    // Entries are appended, so the final comparison also rules out a second line that holds the
    // subject.
    Log::OnEntry().Add(&owner, [&](const LogEntry& entry) { logged += entry.text; });
    Shell::OnOpenAddress().Add(&owner, [&](const std::string& address) { opened = address; });
    Util::GotoEmail("help@a.test", "ID 7&bcc=x");
    EXPECT_EQ(opened, "mailto:help@a.test?subject=ID%207%26bcc%3Dx");
    EXPECT_EQ(logged, "Tomail: help@a.test");
}

TEST(UtilPhy, ASegmentHitsOnlyItsLayer) {
    const Ref<Node> wall = Node::Create("wall");
    wall->SetSize({20, 20});
    // Centred on 50 and 20 wide, the wall begins at x = 40: a segment to 39 falls short, and one
    // to 80 enters at 40.
    wall->SetPosition({50, 0, 0});
    wall->SetLayer(UtilPhy::layerWall());
    Vec3 point;
    EXPECT_FALSE(UtilPhy::RayCastWater({}, {80, 0, 0}, point));
    EXPECT_FALSE(UtilPhy::IsCollideWall({}, {39, 0, 0}));
    EXPECT_TRUE(UtilPhy::RayCastWall({}, {80, 0, 0}, point));
    EXPECT_EQ(point, Vec3(40, 0, 0));
    // Removed at once, so that no later case meets this wall.
    wall->DestroyNow();
}
