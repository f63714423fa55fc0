#pragma once

#include "game/kernel/Prelude.h"

namespace Engine {
class Texture;
} // namespace Engine

namespace Zandrel {

/// The head pictures of commenters, by user id, for as long as the game runs. The table is the one the head panels
/// of the profile keep, so a head that a card or a board has shown is not downloaded again for a comment, nor one
/// downloaded for a comment again for a card.
class CommentHeadLogic : public Object {
public:
    /// Keeps the texture for the user, in place of an earlier one.
    void SetHeadUrl(int userId, const Shared<Texture>& texture);
    /// The texture kept for the user, or none.
    Shared<Texture> GetHeadTex(int userId) const;

private:
    static Dict<int, Shared<Texture>>& headDic();
};

} // namespace Zandrel
