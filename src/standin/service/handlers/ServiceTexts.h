#pragma once

#include "standin/service/state/World.h"

namespace Zandrel::Service::ServiceTexts {

/// A text of the service's own (`service/texts.tsv`) in the asker's language, else in English, else the key itself.
std::string Get(const World& world, std::string_view key, int language);

/// A refusal's English sentence in the asker's language, as the row of texts.tsv whose English is this sentence
/// gives it. A row's English may hold places, "{}", for the numbers of a sentence made by `Format`; its translations
/// hold as many, in the same order. Any other message, such as a text key that the client looks up itself, is
/// answered as it is.
std::string Refusal(const World& world, const std::string& english, int language);

} // namespace Zandrel::Service::ServiceTexts
