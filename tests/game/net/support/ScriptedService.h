#pragma once

#include <memory>

#include "game/kernel/Prelude.h"

namespace Zandrel {

/// An HTTP server on loopback that gives the answers it was told to, in turn, and notes what it was asked.
/// Once they are used up it answers with success.
class ScriptedService {
public:
    struct Answer {
        enum class EKind { Send, Drop, Stall };

        static Answer Reply(std::string_view json);
        static Answer Raw(int status, std::string body) { return {EKind::Send, status, std::move(body)}; }
        static Answer Drop() { return {EKind::Drop}; }
        static Answer Stall() { return {EKind::Stall}; }

        EKind kind = EKind::Send;
        int status = 200;
        std::string body;
    };

    struct Call {
        /// The value of a key of the form, as it was sent.
        std::string Field(std::string_view key) const;
        Json Record() const;

        std::string method;
        std::string contentType;
        std::string form;
    };

    ScriptedService();
    ~ScriptedService();

    std::string Url() const;
    void Will(const List<Answer>& answers);
    List<Call> Calls() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace Zandrel
