#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Scene.h"

/// A node to move, a clock to step, and a record of what was called and what went wrong.
class MotionFixture : public testing::Test, public Engine::Object {
protected:
    MotionFixture() {
        Engine::Log::OnEntry().Add(this, [this](const Engine::LogEntry& entry) {
            if (entry.level >= Engine::ELogLevel::Error) errors.push_back(entry.text);
        });
    }
    ~MotionFixture() override {
        EXPECT_THAT(errors, testing::IsEmpty());
        Engine::Loop::Reset();
    }

    static void Pass(float seconds) {
        constexpr float frame = 0.01f;
        for (int i = std::lround(seconds / frame); i > 0; --i) Engine::Loop::Step(frame);
    }
    /// Whether the picture changes in the next few frames.
    static bool KeepsChanging() {
        const uint64_t before = Engine::Loop::ChangeCount();
        Pass(0.05f);
        return Engine::Loop::ChangeCount() != before;
    }
    /// Sets a field as a template would.
    static void SetField(Engine::Component& component, std::string_view name, std::string_view text) {
        const auto fields = Engine::ComponentType::Of(component)->fieldsOf(component);
        const Engine::Field* field = fields.info.Find(name);
        ASSERT_TRUE(field && field->codec->FromText(field->In(fields.record), text)) << name;
    }
    Engine::Action<> Note(std::string text) {
        return {this, [this, text] { calls += text; }};
    }
    std::string TakeErrors() { return Engine::Strings::Join(std::exchange(errors, {}), "\n"); }

    Engine::Ref<Engine::Node> node = Engine::Node::Create("node");
    std::string calls;
    Engine::List<std::string> errors;
};
