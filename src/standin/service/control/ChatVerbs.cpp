#include "standin/service/LocalService.h"
#include "standin/service/control/NamedPlayers.h"
#include "standin/service/control/Verb.h"
#include "standin/service/handlers/social/ChatRoom.h"
#include "standin/service/handlers/wardrobe/OutfitPictures.h"
#include "standin/service/net/ScaledPicture.h"
#include "standin/service/state/Terms.h"

namespace Zandrel::Service {
namespace {

/// `chat AS TEXT|share [ago SECONDS]`: by the room's rules, and pushed to the room; with `ago`, stored at that time
/// without the rules and not pushed, as seeds are.
void Chat(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word();
    const std::string text = Strings::Replace(arguments.Word(), "\\n", "\n");
    const std::optional<int> ago = arguments.TakeOption("ago");
    std::string line;
    world.Transact([&] {
        const Account account = NamedPlayers::AccountOf(world, as);
        const bool share = text == "share";
        const uint8_t type = share ? ChatRoom::Share : ChatRoom::Text;
        const std::string message = share ? ChatRoom::PictureOf(world, account.userId) : text;
        if (ago) {
            ChatRoom::Store(world, account, type, message, world.clock.Seconds() - *ago);
            return;
        }
        const ChatRoom::Sent sent = ChatRoom::Send(world, account, type, message);
        if (!sent.refusal.empty()) throw Error(sent.refusal);
        line = Json::Write(sent.line);
    });
    if (!line.empty())
        if (PushServer* server = service.GetPushServer()) server->PushChatLine(line);
    output += "1\n";
}

/// `photo AS`: puts a drawn outfit picture where the wardrobe's upload of AS would lie, for seeds that share.
void Photo(LocalService& service, Arguments& arguments, std::string& output) {
    World& world = service.GetWorld();
    const std::string as = arguments.Word();
    world.Transact([&] {
        Account account = NamedPlayers::AccountOf(world, as);
        if (account.wardrobeOssFolder.empty()) {
            account.wardrobeOssFolder = OutfitPictureFolder;
            world.store.Save(account);
        }
        OutfitPictures::Put(world.store.Sql(), account.wardrobeOssFolder, account.userId, "_photo.png",
                            ScaledPicture::Drawn(1080, 1920, account.userId * 47 % 360));
    });
    output += "1\n";
}

const bool s_registeredChatVerbs = Verb::Register({
    {"chat", "AS TEXT|share [ago SECONDS]", Chat},
    {"photo", "AS", Photo},
});

} // namespace
} // namespace Zandrel::Service
