#pragma once

#include "standin/service/handlers/Handler.h"

/// What players type, as the service takes it.
namespace Zandrel::Service::TypedText {

/// The text trimmed, or a refusal that says why: empty, not UTF-8, a control character but a line feed, a
/// bidirectional override, or longer than `limit` UTF-16 units.
std::string Checked(std::string_view text, int limit);
/// The text as typed, which may be blank, or a refusal as `Checked` gives for any other fault. Every feature takes
/// typed text through these two, so that what one accepts the others do too.
std::string CheckedAsTyped(std::string_view text, int limit);
/// One unit for each character up to 127, two for any other, as the client counts a report's note.
int ByteLength(std::string_view text);

} // namespace Zandrel::Service::TypedText
