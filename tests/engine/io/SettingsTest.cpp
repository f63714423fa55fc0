/*
 * Checks that a settings file overlays the values already in force key by key, and that a faulty
 * one is refused with a SettingsError naming its path and the key at fault. The tests write JSON
 * into a temporary folder and load it through Settings, whose static calls share one set of
 * values.
 */
#include "engine/io/Settings.h"

#include "engine/io/Files.h"
#include "support/TempFolder.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Settings, AFileOverlaysTheLocalValues) {
    const TempFolder folder;
    // Read before the load, because the file leaves this key out and its value must come through
    // unchanged.
    const std::string localKey = Settings::Text("serviceKey");
    Files::Write(folder / "mine.json", R"({"serviceUrl": "https://example.test/?", "sparePort": 81})");
    Settings::Load(folder / "mine.json");
    EXPECT_EQ(Settings::Text("serviceUrl"), "https://example.test/?");
    EXPECT_EQ(Settings::Int("sparePort"), 81);
    EXPECT_EQ(Settings::Text("serviceKey"), localKey);
}

TEST(Settings, AFaultNamesTheFileAndTheKey) {
    const TempFolder folder;
    const std::string path = folder / "mine.json";
    // Nothing has been written to the path yet, so this is the missing-file case.
    EXPECT_THAT([&] { Settings::Load(path); }, ThrowsMessage<SettingsError>(HasSubstr(path)));
    const std::pair<const char*, const char*> faults[] = {
        {R"({"serviceUrl": 5})", "serviceUrl"},       {R"({"serviceUrl": "ftp://x"})", "serviceUrl"},
        {R"({"contentUrl": ""})", "contentUrl"},      {R"({"serviceKey": null})", "serviceKey"},
        {R"({"serviceKey": "short"})", "serviceKey"}, {R"({"serviceKey": "8 bytes."})", "serviceKey"},
        {R"({"serviceIv": "123"})", "serviceIv"},     {R"({"caFile": "/no/such.pem"})", "caFile"},
        {R"({"sparePort": 70000})", "sparePort"},     {R"({"serviceUrl")", ""},
    };
    for (const auto& [text, key] : faults) {
        Files::Write(path, text, {.sync = false});
        EXPECT_THAT([&] { Settings::Load(path); }, ThrowsMessage<SettingsError>(AllOf(HasSubstr(path), HasSubstr(key))))
            << text;
    }
    EXPECT_THAT([] { Settings::Text("unheardOf"); },
                ThrowsMessage<SettingsError>(AllOf(HasSubstr("settings.json"), HasSubstr("unheardOf"))));
}
