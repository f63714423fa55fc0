#pragma once

#include "game/net/records/HttpMsgId.h"
#include "game/net/records/HttpResultCode.h"
#include "game/net/transport/DicReqInfo.h"

/// Makes a function the handler of a message id. It stands at namespace level, in the folder of the feature.
///
///     void HandleResetBookRes(const OfficalResetBookRes& res, const OfficalResetBookReq& req, const Action<>& done) {
///         if (res.code == HttpResultCode::SUCCESS) ...
///     }
///     REPLY_HANDLER(HANDLE_RESET_BOOK, HandleResetBookRes)
///
/// The function takes whichever it needs of the reply's record, the request's record, and the sender's callback (or
/// other extra) in the very type that the send operation took. It sees every result code but the central ones.
#define REPLY_HANDLER(Id, Function)                    \
    [[maybe_unused]] static const bool s_handles##Id = \
        ::Zandrel::ReplyHandlers::Add(::Zandrel::HttpMsgId::Id, Function);

namespace Zandrel {

/// The handlers of the service's replies, by message id.
class ReplyHandlers {
public:
    using Handler = std::function<void(const std::string& json, const Shared<DicReqInfo>& entry)>;

    /// Throws when the id has a handler already.
    template <class... Parameters>
    static bool Add(int msgType, void (*function)(Parameters...)) {
        if (Replace(msgType, Adapt(function))) throw Error(Format("Message {} has two handlers", msgType));
        return true;
    }
    template <class... Parameters>
    static Handler Adapt(void (*function)(Parameters...)) {
        return [function](const std::string& json, const Shared<DicReqInfo>& entry) {
            function(Argument<std::remove_cvref_t<Parameters>>(json, entry)...);
        };
    }
    /// Gives back the handler that the id had; an empty one stands for none.
    static Handler Replace(int msgType, Handler handler);

    /// Does nothing for an id without a handler.
    static void Dispatch(int msgType, const std::string& json, const Shared<DicReqInfo>& entry);

private:
    template <class T>
    static decltype(auto) Argument(const std::string& json, const Shared<DicReqInfo>& entry) {
        if constexpr (std::derived_from<T, ResHeadDef>)
            return Json::Read<T>(json);
        else if constexpr (std::derived_from<T, ReqHeadDef>)
            return entry->m_reqMsg.As<T>();
        else
            return Watched(Extra<T>(*entry), entry);
    }

    template <class T>
    static T Extra(const DicReqInfo& entry) {
        if (!entry.m_other.has_value()) return T();
        if (const T* extra = std::any_cast<T>(&entry.m_other)) return *extra;
        ThrowWrongExtra(entry, typeid(T));
    }

    template <class T>
    static T Watched(T extra, const Shared<DicReqInfo>&) {
        return extra;
    }
    /// A sender that has been called back needs no failure notice.
    template <class... Args>
    static Action<Args...> Watched(Action<Args...> callback, const Shared<DicReqInfo>& entry) {
        if (!callback) return nullptr;
        return {callback.GetOwner(), [callback, entry](Args... args) {
                    entry->m_onFailure = nullptr;
                    callback(std::forward<Args>(args)...);
                }};
    }

    [[noreturn]] static void ThrowWrongExtra(const DicReqInfo& entry, const std::type_info& wanted);
};

} // namespace Zandrel
