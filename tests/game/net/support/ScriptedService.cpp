/*
 * Runs a real HTTP server on a free local port, which answers each request with the next scripted
 * answer or, once those are used up, with a plain success. Requests are served on the server's own
 * threads while the test calls Will() and Calls(), so a mutex guards the script, the calls and the
 * stop flag.
 */
#include "game/net/support/ScriptedService.h"

#include <httplib.h>

#include "engine/io/Encoding.h"
#include "game/net/transport/MessageBody.h"

namespace Zandrel {

using EKind = ScriptedService::Answer::EKind;

struct ScriptedService::State {
    void Serve(const httplib::Request& request, std::string form, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the answer, so a stalled or dropped request counts as well.
        calls.push_back({request.method, request.get_header_value("Content-Type"), std::move(form)});
        const Answer answer = answers.empty() ? success : answers.front();
        if (!answers.empty()) answers.RemoveAt(0);

        response.status = answer.status;
        // Waiting releases the mutex, so other requests and Calls() go on during a stall.
        if (answer.kind == EKind::Stall) stopped.wait(lock, [this] { return stopping; });
        // A drop promises one byte and then refuses to supply it, which breaks the connection in
        // the middle of the reply.
        if (answer.kind == EKind::Drop)
            response.set_content_provider(1, "text/plain", [](size_t, size_t, httplib::DataSink&) { return false; });
        else
            response.set_content(answer.body, "text/plain");
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    const Answer success = Answer::Reply(R"({"code":0})");

    std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    List<Answer> answers;
    List<Call> calls;
};

ScriptedService::Answer ScriptedService::Answer::Reply(std::string_view json) {
    return Raw(200, MessageBody::Encode(json));
}

// Compares up to the "=", so a key can't match a longer one. The value stays percent-encoded, and
// a missing field gives an empty text.
std::string ScriptedService::Call::Field(std::string_view key) const {
    for (const std::string& pair : Strings::Split(form, '&'))
        if (pair.starts_with(Concat(key, "="))) return pair.substr(key.size() + 1);
    return {};
}

Json ScriptedService::Call::Record() const {
    return Json::Parse(MessageBody::Decompress(MessageBody::Decrypt(Percent::Decode(Field("v"))).value()).value());
}

ScriptedService::ScriptedService() : m_state(std::make_unique<State>()) {
    State& state = *m_state;
    state.server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
    // A stalled request keeps its thread until the service ends, so there must be others to
    // answer.
    state.server.new_task_queue = [] { return new httplib::ThreadPool(16); };
    state.server.Post(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        state.Serve(request, request.body, response);
    });
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        // A GET carries its form behind the "?".
        state.Serve(request, request.target.substr(request.target.find('?') + 1), response);
    });
    // Bound before the thread starts, so the port is known to Url().
    state.port = state.server.bind_to_any_port("127.0.0.1");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    while (!state.server.is_running()) std::this_thread::yield();
}

ScriptedService::~ScriptedService() {
    {
        const std::lock_guard lock(m_state->mutex);
        // Stalled requests must be released before the join, which would otherwise wait for them
        // without end.
        m_state->stopping = true;
    }
    m_state->stopped.notify_all();
    m_state->server.stop();
    m_state->thread.join();
}

std::string ScriptedService::Url() const {
    return Format("http://127.0.0.1:{}/data/handleMsg.do?", m_state->port);
}

// Adds to the script, so answers not yet used still come first.
void ScriptedService::Will(const List<Answer>& answers) {
    const std::lock_guard lock(m_state->mutex);
    m_state->answers.Append(answers);
}

List<ScriptedService::Call> ScriptedService::Calls() const {
    const std::lock_guard lock(m_state->mutex);
    return m_state->calls;
}

} // namespace Zandrel
