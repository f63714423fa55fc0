#pragma once

/// The `code` of a reply. `HttpMediator` deals with those marked central; a reply's handler deals with the rest.
namespace Zandrel::HttpResultCode {

constexpr int SUCCESS = 0;
constexpr int MAINTANCE = 94;    ///< central
constexpr int TOKEN_EXPIRY = 97; ///< central
constexpr int COMMON_ERROR = 98; ///< central
constexpr int SYSTEM_ERROR = 99; ///< central
constexpr int PARAM_ERROR = 103;
constexpr int IP_ERROR = 104;
constexpr int REALNAME_AUTH = 106;
constexpr int WX_LOGIN_EXPIRE = 107;
constexpr int IOS_ERROR = 108;
constexpr int FB_LOGIN_EXPIRE = 109;
constexpr int WXMINI_LOGIN_EXPIRE = 110;
constexpr int FB_IS_BINDING = 111;
constexpr int APPLE_LOGIN_EXPIRE = 112;
constexpr int AUTHOR_BOOK_NAME_EXIST = 113;
constexpr int NEW_GUEST_ERROR = 120;
constexpr int CHANNEL_MAINTANCE_ERROR = 121;
constexpr int UPDATE_VERSION = 122; ///< central
constexpr int SAFE_ERROR = 123;     ///< central
constexpr int TRANSFER_ACCOUNT_NOT_FOUND = 128;
constexpr int TRANSFER_ACCOUNT_NOT_MATCAH = 129;
constexpr int ACTIVITY_CLOSED = 130;

} // namespace Zandrel::HttpResultCode
