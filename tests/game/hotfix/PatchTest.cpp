#include "engine/patch/DebugInfo.h"
#include "engine/patch/Scripts.h"
#include "game/hotfix/FrameworkFix.h"
#include "game/hotfix/MethodExeTool.h"
#include "game/kernel/LevelStartor.h"
#include "game/kernel/util/DateTime.h"
#include "game/kernel/util/UtilString.h"
#include "game/playerdata/DataCenter.h"
#include "game/playerdata/ELanguageType.h"
#include "game/playerdata/LocalSwitch.h"
#include "game/support/GameTest.h"

namespace Zandrel {
namespace {

using testing::HasSubstr, testing::IsEmpty, testing::ElementsAre;

/// A fresh script environment with the game's tools, as the boot makes one; closed at the end.
class PatchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        FrameworkFix::StartPatches();
    }
    void TearDown() override {
        Patch::Scripts::Close();
        GameTest::TearDown();
    }
    /// Runs the chunk and answers its error, if any, taking the logged errors with it.
    std::string Run(std::string_view chunk) {
        const std::optional<std::string> error = Patch::Scripts::Run(chunk, "test");
        TakeErrors();
        return error.value_or("");
    }
};

TEST_F(PatchTest, ReplacesPlainStaticAndStringMethods) {
    const DateTime day(2024, 1, 5, 15, 7);
    ASSERT_EQ(Run(R"(
        Patch.Replace("DateTime.Year", function(original, self) return original(self) + 1 end)
        Patch.Replace("DateTime.ToString", function(original, self, format)
            return "<" .. original(self, format) .. ">" end)
        Patch.Replace("UtilString.StrToInt", function(original, text) return original(text) * 2 end)
        Patch.Replace("UtilString.MD5Encode", function(original, text) return "md5 of " .. text end)
    )"),
              "");
    EXPECT_EQ(day.Year(), 2025);
    // The method itself calls the replaced one.
    EXPECT_EQ(day.ToString("yyyy-MM-dd"), "<2025-01-05>");
    EXPECT_EQ(UtilString::StrToInt("21"), 42);
    EXPECT_EQ(UtilString::MD5Encode("a"), "md5 of a");
    // Enumerations arrive as their numbers.
    const std::string english = DataCenter::GetLanguageShortName(ELanguageType::EN);
    ASSERT_EQ(Run(R"(Patch.Replace("DataCenter.GetLanguageShortName", function(original, language)
        return language .. ":" .. original(language) end))"),
              "");
    EXPECT_EQ(DataCenter::GetLanguageShortName(ELanguageType::EN), "2:" + english);
    EXPECT_EQ(Run(R"(Patch.Restore("DataCenter.GetLanguageShortName"))"), "");
    EXPECT_EQ(Patch::Scripts::ReplacedCount(), 4);

    // A new environment takes every replacement out.
    Patch::Scripts::Open();
    EXPECT_EQ(day.Year(), 2024);
    EXPECT_EQ(UtilString::MD5Encode("a"), "0cc175b9c0f1b6a831c399e269772661");
}

TEST_F(PatchTest, ReplacesVirtualMethodsForEveryCaller) {
    LocalSwitch lamp("patchedLamp", false, false);
    ASSERT_EQ(Run(R"(
        Patch.Replace("LocalSwitch.State", function(original, self) return not original(self) end)
        Patch.Replace("LocalSwitch.Set", function(original, self, state) original(self, true) end)
    )"),
              "");
    const LocalSwitch& seen = lamp;
    EXPECT_TRUE(seen.State());
    // The switch's own call to its virtual setter goes through the replacement too.
    lamp.Change();
    EXPECT_FALSE(seen.State());
    Patch::Scripts::Close();
    EXPECT_TRUE(seen.State());
}

TEST_F(PatchTest, ReadsAndWritesFieldsAndCallsOtherMethods) {
    DateTime day(2024, 1, 5);
    ASSERT_EQ(Run(R"(
        Patch.Replace("DateTime.Month", function(original, self)
            self.m_milliseconds = self.m_milliseconds + 86400000 * 31
            return self:Day() * 100 + original(self)
        end)
    )"),
              "");
    EXPECT_EQ(day.Month(), 502);
    Patch::Scripts::Close();
    EXPECT_EQ(day.Month(), 2);
}

TEST_F(PatchTest, NamesWhatCannotBeBound) {
    struct Case {
        std::string_view chunk;
        std::string_view error;
    };
    const Case cases[] = {
        {R"lua(Patch.Replace("DateTime.AddMonths(float)", print))lua",
         "no method DateTime.AddMonths takes the parameters (float)"},
        {R"lua(Patch.Replace("DateTime.Fly", print))lua", "no method is named DateTime.Fly"},
        {R"lua(Patch.Replace("Year", print))lua", "is not a name of the form Class.Method"},
        {R"lua(Patch.Replace("DateTime.AddDays", print))lua", "returns a DateTime, which a script cannot give"},
        {R"lua(Patch.Replace("UtilString.SplitToInt", print))lua", "returns a List<int>, which a script cannot give"},
        {R"lua(Patch.Replace("UtilString.IntArrToStr", print))lua", "parameter 2 of UtilString.IntArrToStr"},
        {R"lua(Patch.Replace("HttpMsgReq.SendRatedAppReq", print))lua",
         "returns a SentRequest, which a script cannot "
         "give; Patch.Call can call it"},
    };
    for (const Case& test : cases) EXPECT_THAT(Run(test.chunk), HasSubstr(std::string(test.error))) << test.chunk;
    EXPECT_EQ(Patch::Scripts::ReplacedCount(), 0);
}

TEST_F(PatchTest, ReachesWhatIsLeftToScripts) {
    for (const char* name : {"Util.BookLogError(int,std::string_view,std::string_view)", "TATools.LuaTrack",
                             "UIBookPhoneTalkWindow.SetVideoPhone", "MethodExeTool.Invoke", "BaseStream.Load",
                             "BaseStream.LoadEncrypted", "BaseStream.Unload", "OldSaveInfoLoigc.FromVersion1Json"})
        EXPECT_EQ(Run(Format(R"(Patch.Replace("{}", function(original, ...) return original(...) end))", name)), "")
            << name;
    // A send answers a record that the script does not get, and that is destroyed at once.
    EXPECT_EQ(Run(R"(assert(Patch.Call("HttpMsgReq.SendRatedAppReq", 5) == nil))"), "");
}

TEST_F(PatchTest, AFailingReplacementLetsTheMethodRunItsOwnBody) {
    ASSERT_EQ(Run(R"(
        Patch.Replace("UtilString.StrToInt", function(original, text) error("broken") end)
        Patch.Replace("UtilString.StrToFloat", function(original, text) return "not a number" end)
    )"),
              "");
    EXPECT_EQ(UtilString::StrToInt("21"), 21);
    EXPECT_EQ(UtilString::StrToFloat("1.5"), 1.5f);
    const List<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0], HasSubstr("broken"));
    EXPECT_THAT(errors[1], HasSubstr("must be a number"));
}

TEST_F(PatchTest, HandlesToRecordsDieWithTheCall) {
    DateTime day(2024, 1, 5);
    ASSERT_EQ(Run(R"(
        Patch.Replace("DateTime.Day", function(original, self) kept = self return original(self) end)
        Patch.Replace("DateTime.Hour", function(original, self) return kept.m_milliseconds end)
    )"),
              "");
    EXPECT_EQ(day.Day(), 5);
    EXPECT_EQ(day.Hour(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the DateTime is gone")));
}

TEST_F(PatchTest, TimedCallsFollowScaledTimeAndEndWithTheScene) {
    ASSERT_EQ(Run(R"(
        calls = {}
        function tick() calls[#calls + 1] = Patch.Call("UtilString.StrToInt", "7") end
        MethodExeTool.Invoke(tick, 2, 3)
        MethodExeTool.Invoke(function() never = true end, 1, 0)
    )"),
              "");
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_EQ(Run("assert(#calls == 0)"), "");
    Time::SetScale(1);
    RunSeconds(2.05f);
    EXPECT_EQ(Run("assert(#calls == 1 and calls[1] == 7)"), "");
    RunSeconds(4);
    EXPECT_EQ(Run("assert(#calls == 3 and not never)"), "");
    EXPECT_EQ(Run("assert(not MethodExeTool.IsInvoke(tick))"), "");
    RunSeconds(2);
    EXPECT_EQ(Run("assert(#calls == 3)"), "");

    EXPECT_EQ(Run("MethodExeTool.Invoke(tick, 1, 5) assert(MethodExeTool.IsInvoke(tick))"), "");
    EnterScene(EDomain::Lobby);
    RunSeconds(3);
    EXPECT_EQ(Run("assert(#calls == 3)"), "");
}

TEST_F(PatchTest, RoutinesStepOncePerFrame) {
    ASSERT_EQ(Run(R"(
        steps = 0
        MethodExeTool.StartCoroutine(coroutine.wrap(function()
            for i = 1, 3 do steps = steps + 1 coroutine.yield(true) end
        end))
    )"),
              "");
    EXPECT_EQ(Run("assert(steps == 1)"), "");
    RunFrames(5);
    EXPECT_EQ(Run("assert(steps == 3)"), "");
}

TEST_F(PatchTest, LoadsForScriptsThroughTheLoadingFacade) {
    ASSERT_EQ(Run(R"(
        made = LuaResLoader.LoadFromAll("System/UI/UIWindowBG/UIWindowBG")
        assert(made and made.IsAlive())
        assert(LuaResLoader.LoadText("System/Nothing/here") == nil)
        assert(LuaResLoader.LoadTexture("System/Nothing/here") == false)
        assert(not pcall(LuaResLoader.LoadInstance, "Blueprint/Nothing/here"))
        LuaResLoader.DestroyObject(made)
    )"),
              "");
    RunFrames(2);
    EXPECT_EQ(Run("assert(not made.IsAlive())"), "");
    EXPECT_THAT(Run("LuaResLoader.DestroyObject(42)"), HasSubstr("argument 1 must be an object"));
}

TEST(PatchSlots, EveryMethodOfTheGamesClassesHasASlot) {
    Patch::DebugInfo::SetNamespace("Zandrel");
    const List<Patch::DebugInfo::MethodEntry> methods = Patch::DebugInfo::AllMethods("src/game/");
    ASSERT_GT(methods.size(), 2000u) << "the game's debug information is missing";
    List<std::string> missing;
    for (const auto& method : methods)
        if (!Patch::DebugInfo::HasSlot(method.entry)) missing.push_back(method.name + " in " + method.file);
    EXPECT_THAT(missing, IsEmpty());
}

} // namespace
} // namespace Zandrel
