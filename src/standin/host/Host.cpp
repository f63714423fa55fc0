/*
 * Plays the host that the game calls by method name. A call is recorded, then answered as the
 * Behaviour set for its name says: directly, or later by a message through HostBridge. Invoke and
 * SignInWithApple share Decide, which turns a behaviour and an optional question into a delayed
 * yes or no. There is one host at a time, owned by s_host; Install must come before Get, and the
 * Reset phase ends it.
 */
#include "standin/host/Host.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/scene/Shell.h"
#include "standin/SocialProof.h"
#include "standin/host/HostMethods.h"
#include "standin/host/HostSheet.h"

namespace Zandrel::StandIn {

namespace {

using EKind = Behaviour::EKind;

/// Beyond this many lines the older half of the journal is forgotten.
constexpr int JournalLimit = 4000;

std::unique_ptr<Host> s_host;
// Initialised for its effect: it registers the hook that destroys the host.
const bool s_endsWithTheGame = Loop::Join(EPhase::Reset, [] { s_host.reset(); });

/// Holds this run's lines.
std::string JournalPath() {
    return Files::Join(Paths::Home(), "host.log");
}

/// The address is one argument, and no shell sees it.
void OpenOnDesktop(std::string address) {
    // posix_spawnp takes pointers to mutable characters, hence this string and the address by
    // value.
    std::string program = "xdg-open";
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0)
        return Log::Warning("There is no xdg-open to open an address with");
    // The child must be waited for, or it would stay as a zombie; a thread of its own does it so
    // that the game does not block.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

Host& Host::Install(bool attended) {
    s_host.reset();
    s_host.reset(new Host(attended));
    HostBridge::Install(s_host.get());
    return *s_host;
}

Host& Host::Get() {
    if (!s_host) throw Error("There is no host");
    return *s_host;
}

Host::Host(bool attended) : m_attended(attended), m_phone(attended) {
    // Clears what an earlier host wrote; Record then appends.
    Files::WriteLater(JournalPath(), "", {.ownerOnly = true, .sync = false});
    Shell::OnOpenAddress().Add(this, &Host::OpenAddress);
}

Json Host::Call(const std::string& method, const Arguments& arguments) {
    return Invoke(method, arguments);
}

Json Host::CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) {
    // The class name plays no part, so static and instance calls of one name share their method
    // and behaviour.
    return Invoke(method, arguments);
}

Json Host::Invoke(const std::string& name, const Arguments& arguments) {
    const HostMethod& method = HostMethod::Named(name);
    // Its count is also the index of the argument at hand: with one public argument, f(a, b, c) is
    // recorded as "f(a, ..., ...)".
    List<std::string> shown;
    for (const Json& argument : arguments)
        shown.push_back(shown.Count() < method.publicArguments ? argument.ToText() : "...");
    // Comes before the behaviour is looked at, so a call that is made to fail is in the journal
    // too.
    Record(Format("{}({})", name, Strings::Join(shown, ", ")));

    const Behaviour behaviour = m_behaviours.Get(name);
    if (behaviour.kind == EKind::Throw) throw Error(Format("The host failed in {}", name));
    // Holds copies of the behaviour and the arguments, since it may run long after this call has
    // returned.
    const auto run = [this, &method, behaviour, arguments] {
        if (behaviour.kind == EKind::Text) return Json(behaviour.text);
        return method.run ? method.run(m_phone, arguments) : Json();
    };
    // With neither callback nor question the result is returned at once, and the behaviour's delay
    // does not count.
    if (!method.callback && !method.question) return behaviour.kind == EKind::Never ? Json() : run();

    Decide(behaviour, method.question, {this, [&method, run](bool accepted) {
                                            // A refusal is sent only when the method has a text
                                            // for it.
                                            if (!method.callback || (!accepted && !method.declined)) return;
                                            HostBridge::SendMessage(method.receiver, method.callback,
                                                                    accepted ? run().ToText() : method.declined);
                                        }});
    // The answer follows as a message, so the direct result is empty.
    return {};
}

void Host::Decide(const Behaviour& behaviour, const char* question, Action<bool> then) {
    // `then` is not called at all, so the caller gets neither a yes nor a no.
    if (behaviour.kind == EKind::Never) return;
    // Ask shows the question even when unattended, Normal only when attended. Without a question
    // or a sheet, everything but Cancel accepts.
    const bool asks = question && (behaviour.kind == EKind::Ask || (m_attended && behaviour.kind == EKind::Normal));
    const bool accepts = behaviour.kind != EKind::Cancel;
    Delay::AfterRealSeconds(behaviour.delay, {this, [=] { asks ? HostSheet::Ask(question, then) : then(accepts); }});
}

void Host::runOnUiThread(Action<> task) {
    Delay::AfterRealSeconds(0, std::move(task));
}

void Host::SignInWithApple(int options, Action<const AppleCredential&> onSuccess, Action<const std::string&> onError) {
    const std::string name = "appleLogin";
    Record(Format("{}({})", name, options));
    const Behaviour behaviour = m_behaviours.Get(name);
    if (behaviour.kind == EKind::Throw) throw Error(Format("The host failed in {}", name));
    // Read at the time of the call, so a later change of this fact does not alter the answer.
    const std::string user = m_phone.Fact("appleId");
    Decide(behaviour, HostMethod::Named(name).question,
           {this, [=](bool accepted) {
                // The prefix makes the second proof differ from the first, though both come from
                // the same user.
                accepted ? onSuccess({user, SocialProof(user), SocialProof("code:" + user), "Avery Reader"})
                         : onError("cancelled");
            }});
}

void Host::Deliver(const std::string& service, const Json& event) {
    Record(Concat(service, ' ', event.Dump({.asciiOnly = false})));
}

Behaviour& Host::BehaviourOf(const std::string& method) {
    HostMethod::Named(method);
    // The reference leads into the map, so what the caller changes there counts from the method's
    // next call.
    return m_behaviours.GetOrAdd(method);
}

void Host::OpenAddress(const std::string& address) {
    Record("open " + address);
    const bool isKnownKind =
        address.starts_with("https://") || address.starts_with("http://") || address.starts_with("mailto:");
    // The address is recorded in any case, but leaves the game only when attended and for these
    // three kinds.
    if (m_attended && isKnownKind) OpenOnDesktop(address);
}

void Host::Record(const std::string& line) {
    // At 4000 lines the oldest 2000 go, and the new one becomes number 2001. The file keeps them
    // all.
    if (m_journal.Count() >= JournalLimit) m_journal.erase(m_journal.begin(), m_journal.begin() + JournalLimit / 2);
    m_journal.push_back(line);
    Files::AppendLater(JournalPath(), line + '\n', {.ownerOnly = true, .sync = false});
}

} // namespace Zandrel::StandIn
