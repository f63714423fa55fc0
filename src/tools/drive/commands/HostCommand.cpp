/*
 * Lets a script play the phone around the client: it sets facts, prepares answers to the client's
 * calls, sends callbacks and checks the journal of what the host was asked. ControlHost picks a
 * handler by the first word, so handlers find their own arguments from index 1 on. State lives in
 * the Host and PhoneStore singletons and carries over from one line to the next, as with a
 * prepared answer. Handlers that need a running client call StartClient themselves.
 */
#include <iostream>

#include "engine/audio/Audio.h"
#include "standin/host/Host.h"
#include "standin/host/store/PhoneStore.h"
#include "tools/drive/Command.h"

namespace Zandrel::Drive {

// Declared outside the unnamed namespace because they are defined in another source file; inside
// it they would name functions local to this one.
void ControlAdNetwork(Driver& driver, const Line& line);
void ControlOfferWall(Driver& driver, const Line& line);

namespace {

using StandIn::Behaviour;
using StandIn::Host;

void Set(Driver&, const Line& line) {
    for (int i = 1; i < line.Count(); i += 2) Host::Get().GetPhone().SetFact(line.Word(i), line.Word(i + 1));
}

// Words are read from left to right and may be combined: "after 2 cancel" sets a delay of 2 and
// the kind cancel.
void Answer(Driver&, const Line& line) {
    Behaviour& behaviour = Host::Get().BehaviourOf(line.Word(1));
    // Starting from a blank behaviour keeps the text or delay of an earlier answer from leaking
    // into this one. The purchase's fail code is kept in the store instead, so it needs its own
    // reset.
    behaviour = {};
    if (line.Word(1) == "AN_Purchase") StandIn::PhoneStore::Get().controls.failCode = 0;
    for (int i = 2; i < line.Count(); ++i) {
        // Tested first, so that a quoted "fail" or "after" is taken as a text.
        if (line.IsQuoted(i)) {
            behaviour.kind = Behaviour::EKind::Text;
            behaviour.text = line.Word(i);
        } else if (line.Word(i) == "fail") {
            // Only the store's purchase fails with a code of its own.
            StandIn::PhoneStore::Get().controls.failCode = int(line.Number(++i));
        } else if (line.Word(i) == "after") {
            // The increment also steps over the number, which would otherwise be read as the next
            // word of the answer.
            behaviour.delay = line.Number(++i);
        } else if (const auto kind = ParseEnum<Behaviour::EKind>(line.Word(i), true)) {
            behaviour.kind = *kind;
        } else {
            throw Failure("an answer is normal, cancel, ask, never, throw, fail CODE or a text in quotes");
        }
    }
}

// "Shop.OnDone" calls OnDone on the node Shop; a bare "OnDone" goes to NativeReceiver. The node
// may not exist yet after a start, hence the wait before the message.
void Send(Driver& driver, const Line& line) {
    driver.StartClient();
    const List<std::string> target = Strings::Split(line.Word(1), '.');
    const std::string object = target.Count() > 1 ? target.front() : "NativeReceiver";
    driver.RunUntil([&] { return bool(Node::FindAnywhere(object)); }, object);
    if (!HostBridge::SendMessage(object, target.back(), line.WordOr(2))) throw Failure("there is no such callback");
    driver.Step();
}

// One journal entry must contain all the parts; parts spread over several entries do not count.
// Entries from before this line count too, so "host forget" is the way to begin afresh. With "no"
// the journal is looked at once, without waiting, and "no" with nothing after it demands an empty
// journal.
void Expect(Driver& driver, const Line& line) {
    driver.StartClient();
    const bool absent = !line.IsQuoted(1) && line.Word(1) == "no";
    const List<std::string> parts(line.args.begin() + (absent ? 2 : 1), line.args.end());
    const auto matches = [&](const std::string& entry) {
        return !parts.Any([&](const std::string& part) { return !Strings::Contains(entry, part); });
    };
    const auto happened = [&] {
        // A lone "quit" asks the loop, not the journal.
        return parts == List<std::string>{"quit"} ? Loop::IsQuitRequested() : Host::Get().Journal().Any(matches);
    };
    if (!absent) return driver.RunUntil(happened, "the host to see that");
    if (happened()) throw Failure("the host has seen that");
}

void ControlStore(Driver& driver, const Line& line) {
    StandIn::PhoneStore& store = StandIn::PhoneStore::Get();
    const std::string control = line.WordOr(1);
    if (control == "renew") {
        store.SetRenews(line.WordOr(2) != "off");
    } else if (control == "tamper") {
        store.controls.tamper = true;
    } else if (control == "replay") {
        // A replay reaches into the client, so one must be running, and a step follows for it to
        // act.
        driver.StartClient();
        store.Replay();
        driver.Step();
    } else if (control == "list") {
        std::cout << store.Listing() << "\n";
    } else if (control == "wait") {
        store.controls.awaitsApproval = true;
    } else if (control == "approve") {
        if (!store.Approve()) throw Failure("no purchase waits for approval");
    } else {
        throw Failure("the store's controls are renew [off], tamper, replay, list, wait and approve");
    }
}

void ControlHost(Driver& driver, const Line& line) {
    const Dict<std::string, void (*)(Driver&, const Line&)> controls{
        {"set", Set},
        {"answer", Answer},
        {"send", Send},
        {"expect", Expect},
        {"mirror", [](Driver&, const Line& line) { Host::Get().GetPhone().WriteMirror(line.Word(1)); }},
        {"forget", [](Driver&, const Line&) { Host::Get().Journal().clear(); }},
        {"audio", [](Driver&, const Line&) { Audio::NotifyDeviceChanged(); }},
        {"store", ControlStore},
        {"ad", ControlAdNetwork},
        {"offerwall", ControlOfferWall},
        {"log", [](Driver&, const Line&) { std::cout << Strings::Join(Host::Get().Journal(), "\n") << "\n"; }},
    };
    // Tested before the lookup below; the message takes its names from the table and so follows
    // any change to it.
    if (!controls.Contains(line.Word(0)))
        throw Failure("the host's controls are " + Strings::Join(controls.Keys(), ", "));
    controls[line.Word(0)](driver, line);
}

const bool s_registeredHostCommand = Command::Register(
    {{"host", "CONTROL...", "sets the phone up, answers for it and checks what it got; see docs/host.md", ControlHost,
      false}});

} // namespace

} // namespace Zandrel::Drive
