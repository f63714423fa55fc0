#pragma once

#include "game/config/core/ConfigTable.h"

namespace Zandrel {

struct ConfigMulFAQ : ConfigRowAutoParse {
    std::string title;
    std::string question;
    std::string answer;
    int order = 0;
    std::string type;
    std::string image;
    FIELDS(ConfigMulFAQ, title, question, answer, order, type, image)
};

/// The help questions.
class ConfigMulFAQList : public TConfigList<ConfigMulFAQ> {
public:
    /// By type, the highest `order` first.
    Dict<std::string, List<Shared<ConfigMulFAQ>>> configMulFAQs;

private:
    void OnLoaded() override;
};

} // namespace Zandrel
