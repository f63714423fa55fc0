#include "engine/assets/Bundle.h"
#include "engine/io/Crypto.h"
#include "engine/io/Paths.h"
#include "engine/io/Settings.h"
#include "engine/patch/Scripts.h"
#include "game/config/Texts.h"
#include "game/hotfix/FrameworkFix.h"
#include "game/hotfix/MethodExeTool.h"
#include "game/playerdata/DataCenter.h"
#include "game/resources/ResLoader.h"
#include "game/resources/ResourceAlert.h"
#include "game/resources/ResourcesTest.h"
#include "game/resources/install/InternalResUpdate.h"

namespace Zandrel {
namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

const std::string ScriptSource = "content/a/files/V3.1.2.0Hotfix/Main.lua/Main.lua";
const std::string InstalledBundle = "ResourcesInternal/v3.1.2.0hotfix-main.lua.assetbundle";
const std::string Script = R"(
    Patch.Replace("ConfigMulLanguageDic.FindText", function(original, self, key)
        if key == "^text_new_choice_title" then return "Patched" end
        return original(self, key)
    end)
    ran = (ran or 0) + 1
)";

/// The script of the sample update in the project's content, which lies above the build folder.
std::string SampleUpdateScript() {
    const std::string path = "content/updates/hotfix/files/V3.1.2.0Hotfix/Main.lua/Main.lua";
    for (std::string folder = Paths::Installation(); folder.size() > 1; folder = Files::FolderOf(folder))
        if (Files::Exists(Files::Join(folder, path))) return Files::Read(Files::Join(folder, path));
    throw Error("the sample update is missing");
}

/// A game whose package, or an update, may carry a patch script; each start installs what is announced and then
/// starts the patches as the boot does.
class PatchScript : public ResourcesTest {
protected:
    ~PatchScript() override { Patch::Scripts::Close(); }
    void Start(const std::string& announced = "V3.1.2.0") {
        Patch::Scripts::Close();
        Restart();
        DataCenter::Get()->SetSystemVersion(announced);
        const Ref<InternalResUpdate> update = Node::Create("update")->Add<InternalResUpdate>();
        update->StartProcess();
        Boot();
        ASSERT_TRUE(RunUntil([&] { return update->GetCurProcess() == EInternalResProcess::Finished; }));
        TakeErrors();
        Settings::Set(ResLoader::PatchKeySetting, m_publicKey.empty() ? "" : Base64::Encode(m_publicKey));
        FrameworkFix::StartPatches();
    }
    void Ship(const std::string& script, const std::string& signingKey = {}) {
        m_content.Put(ScriptSource, script);
        m_content.options.patchSigningKey = signingKey;
        Repack();
    }
    static bool Patched() { return Patch::Scripts::ReplacedCount() == 1; }
    static void Damage() {
        std::string bytes = Files::Read(DataFile(InstalledBundle));
        bytes[bytes.size() / 2] ^= 1;
        Files::Write(DataFile(InstalledBundle), bytes);
    }

    std::string m_publicKey;
};

TEST_F(PatchScript, WithoutAScriptNothingIsPatchedAndNothingIsWrong) {
    Repack();
    Start();
    EXPECT_FALSE(Patched());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    EXPECT_EQ(Patch::Scripts::ReplacedCount(), 0);
}

TEST_F(PatchScript, RunsTheShippedScriptOncePerStart) {
    Ship(Script);
    Start();
    EXPECT_TRUE(Patched());
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // A reload makes a new environment, in which each replacement is installed once.
    FrameworkFix::StartPatches();
    EXPECT_EQ(Patch::Scripts::ReplacedCount(), 1);
    EXPECT_EQ(Patch::Scripts::Run("assert(ran == 1)", "check"), std::nullopt);
}

TEST_F(PatchScript, AnUpdateBringsItsScriptAndItStaysAfterARestart) {
    Repack();
    Start();
    EXPECT_FALSE(Patched());
    m_content.Put("update/files/V3.1.2.0Hotfix/Main.lua/Main.lua", SampleUpdateScript());
    m_content.options.updateVersion = "V3.1.2.1";
    m_content.options.updateFolder = m_content.folder / "update";
    Repack();
    Start("V3.1.2.1");
    EXPECT_EQ(Text("^text_lobby_top_charts"), "Tonight's top charts");
    RunSeconds(4.1f);
    EXPECT_EQ(Patch::Scripts::Run("assert(checkIns == 2)", "check"), std::nullopt);
    Start("V3.1.2.1");
    EXPECT_EQ(Text("^text_lobby_top_charts"), "Tonight's top charts");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(PatchScript, ADamagedBundleIsRefusedAndTheGameRunsUnpatched) {
    Ship(Script);
    Start();
    Damage();
    Patch::Scripts::Open();
    EXPECT_EQ(ResLoader::LoadLua(FrameworkFix::ScriptName()), std::nullopt);
    EXPECT_FALSE(Patched());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("its digest differs from the listed one")));
}

TEST_F(PatchScript, APlainTextScriptThatPassesTheChecksRunsAfterTheFailedDecryption) {
    Ship(Script);
    Start();
    // The same bundle, with the script unencrypted, listed with its own digest.
    const std::string bundle = Bundle::Encode({{EAssetKind::Text, "Main.lua", Script}});
    Files::Write(DataFile(InstalledBundle), bundle);
    FileSystem& root = *Roots().internalFileSystem();
    const std::string file = Files::NameOf(InstalledBundle);
    std::string list = Files::Read(root.GetFileListPath());
    const std::size_t row = list.find(file + "\t");
    const std::size_t digest = list.find('\t', list.find('\t', row) + 1) + 1;
    list.replace(digest, 32, Hex::Upper(Crypto::Md5(bundle)));
    Files::Write(root.GetFileListPath(), list);
    root.ReloadNetFileList();
    ASSERT_TRUE(RunUntil([&] { return Roots().IsReady(); }));

    FrameworkFix::StartPatches();
    EXPECT_TRUE(Patched());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AESCrypt.Decrypt, exp: ")));
}

TEST_F(PatchScript, WithAPublicKeyOnlyAGoodSignatureIsRun) {
    const Crypto::SigningKeys ours = Crypto::NewSigningKeys(), theirs = Crypto::NewSigningKeys();
    struct Case {
        std::string signedWith;
        bool keySet;
        std::string error;
    };
    const Case cases[] = {
        {ours.privateKey, true, ""},
        {"", true, "it is not signed"},
        {theirs.privateKey, true, "its signature does not hold"},
        // Without a key the digest alone decides.
        {"", false, ""},
        {theirs.privateKey, false, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.error + (test.keySet ? " with a key" : " without a key"));
        m_publicKey = test.keySet ? ours.publicKey : "";
        Ship(Script, test.signedWith);
        Start();
        EXPECT_EQ(Patched(), test.error.empty());
        const List<std::string> errors = TakeErrors();
        if (test.error.empty())
            EXPECT_THAT(errors, IsEmpty());
        else
            EXPECT_THAT(errors, ElementsAre(HasSubstr(test.error)));
    }
}

TEST_F(PatchScript, AFaultyScriptIsReportedOnceAndTheGameGoesOn) {
    struct Case {
        std::string script;
        std::string error;
    };
    const Case cases[] = {
        {"Patch.Replace(", "chunk"},
        {R"(Patch.Replace("ConfigMulLanguageDic.FindText", function() error("no text today") end))", "no text today"},
        {R"lua(Patch.Replace("ConfigMulLanguageDic.FindText(int)", print))lua", "takes the parameters (int)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.script);
        Ship(test.script);
        Start();
        Text("^text_new_choice_title");
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr(test.error)));
    }
}

} // namespace
} // namespace Zandrel
