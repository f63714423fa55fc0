#pragma once

namespace Zandrel {

/// What pays for a chapter: a reading ticket, or a video that was watched for one.
enum class ETicketType { Normal, Video };

} // namespace Zandrel
