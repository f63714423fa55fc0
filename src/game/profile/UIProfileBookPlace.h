#pragma once

#include "game/kernel/Prelude.h"
#include "game/lobby/EBookCoverType.h"

namespace Engine {
class Label;
} // namespace Engine

namespace Zandrel {

/// What an empty shelf of the profile says instead of its books.
class UIProfileBookPlace : public Component {
public:
    /// The text that suits `m_eBookCoverType`; for a kind of shelf without one the text stays. Also when the
    /// placeholder first shows.
    void RefreshTextContent();

    EBookCoverType m_eBookCoverType = EBookCoverType::Undefined;

private:
    void OnStarted() override;

    Ref<Label> texContent;
    FIELDS(UIProfileBookPlace, texContent)
};

} // namespace Zandrel
