#include "game/events/CountedText.h"

namespace Zandrel {
namespace {

constexpr std::string_view SingularSuffix = "_singular";

} // namespace

std::string CountedText(std::string_view key, int count, TextArgs parameters) {
    if (count != 1) return Text(key, parameters);
    return Text(Concat(key, SingularSuffix), parameters);
}

} // namespace Zandrel
