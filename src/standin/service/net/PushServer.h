#pragma once

#include <thread>

#include "standin/service/net/Faults.h"
#include "standin/service/net/Journal.h"
#include "standin/service/state/World.h"

namespace Zandrel::Service {

/// The TCP push channel, on the loopback address. It listens for as long as it exists.
class PushServer {
public:
    /// The port 0 picks a free one. Throws when it cannot listen.
    PushServer(World& world, Journal& journal, int port);
    ~PushServer();

    int Port() const { return m_port; }
    /// Writes to everyone who is signed in, with a pause between the pieces. False when there is nobody.
    bool Broadcast(const List<std::string>& pieces);
    /// Faults for its frames, "push:TYPE"; none without.
    void SetFaults(Faults* faults) { m_faults = faults; }
    /// Pushes a chat line to every member of the room.
    void PushChatLine(const std::string& lineJson);
    /// Ends every connection. False when there is none.
    bool DropAll();

private:
    struct Connection {
        int socket;
        std::string received;
        int userId = 0;
        int lastBeatTime = 0;
        bool inChat = false;
    };

    void Run();
    /// False once the connection has ended, or has sent what is no frame.
    bool Receive(Connection& connection);
    Json AnswerFrame(Connection& connection, const Json& request);
    /// The chat room's frames; a line sent is kept to be pushed once its answer is out.
    void AnswerChat(Connection& connection, const Json& request, Json& reply);
    /// The language in which to answer a player; the caller holds the world's transaction.
    int LanguageOf(int userId) const;
    /// Writes the lines sent to every member of the room, the sender too.
    void PushChatLines();
    bool SignIn(Connection& connection, const Json& request);
    /// Gives the seconds since the heart beat before.
    int CountOnlineTime(Connection& connection);

    World& m_world;
    Journal& m_journal;
    int m_listener;
    int m_port;
    std::mutex m_mutex;
    Dict<int, Connection> m_connections;
    List<std::string> m_chatLines;
    Faults* m_faults = nullptr;
    std::thread m_thread;
};

} // namespace Zandrel::Service
