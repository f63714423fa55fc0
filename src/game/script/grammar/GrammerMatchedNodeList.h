#pragma once

#include "game/script/grammar/GrammerToken.h"

namespace Zandrel {

class BookScriptCmd;
class BookScriptParser;

/// A matched line as its parser reads it: the nodes of one pattern, whose tokens hold the words until the next line.
/// Each accessor gives the first slot of its name, and one ending in 2 the second.
class GrammerMatchedNodeList {
public:
    using Kind = EGrammerTokenType;

    /// Collects the nodes from the root down to `end`.
    void SetProperty(const GrammerNode& end);
    const List<const GrammerNode*>& Nodes() const { return mTokenList; }
    int length() const { return mTokenList.Count(); }
    BookScriptParser* Creator() const;
    /// Has the parser make the command; empty without a parser.
    Shared<BookScriptCmd> OnMatched() const;

    /// Null when the pattern has none. A literal is found only by its name.
    const GrammerNode* FindNode(std::string_view name) const;
    const GrammerNode* FindNode(Kind kind, int skip = 0) const;
    /// Whether the pattern has such a slot.
    bool Matched(Kind kind) const { return FindNode(kind); }

    // Words as the line spells them; empty without the slot.
    std::string captial() const { return Word(Kind::captial); }
    std::string avatarconfigname() const { return Word(Kind::avatarconfigname); }
    std::string name() const { return Word(Kind::name); }
    std::string headof() const { return Word(Kind::headof); }
    std::string mathop() const { return Word(Kind::mathop); }
    std::string sex() const { return Word(Kind::sex); }
    std::string effect() const { return Word(Kind::effect); }
    std::string effect2() const { return Word(Kind::effect, 1); }
    std::string item() const { return Word(Kind::item); }
    std::string video() const { return Word(Kind::video); }
    std::string itemprop() const { return Word(Kind::itemprop); }
    std::string itemsign() const { return Word(Kind::itemsign); }
    std::string itemsearching() const { return Word(Kind::itemsearching); }
    std::string allitem() const { return Word(Kind::allitem); }
    std::string itemcollect() const { return Word(Kind::itemcollect); }
    std::string role() const { return Word(Kind::role); }
    std::string role2() const { return Word(Kind::role, 1); }
    std::string one() const { return Word(Kind::one); }

    // Free text.
    std::string all() const;
    std::string all2() const { return Word(Kind::all, 1); }
    std::string title() const { return Matched(Kind::title) ? Word(Kind::title) : NoTitle; }
    /// Parsed anew at each call; empty without the slot.
    Shared<BookScriptCmdPropertyList> propertylist() const;

    // Values, and what stands in for each without the slot. `number2` is a slot of its own.
    float number() const { return Value<GrammerTokenNumber>(Kind::number, 0); }
    float number2() const { return Value<GrammerTokenNumber>(Kind::number2, 0); }
    EFaceExpress face() const { return Value<GrammerTokenFace>(Kind::face, EFaceExpress::idle); }
    EAvatar avatar() const { return Value<GrammerTokenAvatar>(Kind::avatar, EAvatar::outfit); }
    EDialog dialog() const { return Value<GrammerTokenDialog>(Kind::dialog, EDialog::normal); }
    EConditionCompare compare() const { return Value<GrammerTokenCompare>(Kind::compare, EConditionCompare::Null); }
    EActorStanding standing() const { return Value<GrammerTokenStanding>(Kind::standing, EActorStanding::player); }
    EScenePos camerapos() const { return Value<GrammerTokenCameraPos>(Kind::camerapos, EScenePos::middle); }
    Color color() const { return Value<GrammerTokenColor>(Kind::color, Color::Black()); }
    int integer() const { return Numbers::Truncate(number()); }

private:
    const GrammerToken* FindToken(Kind kind, int skip = 0) const;
    std::string Word(Kind kind, int skip = 0) const;
    template <class TokenClass, class T = decltype(TokenClass::value)>
    T Value(Kind kind, std::type_identity_t<T> missing) const {
        const GrammerToken* token = FindToken(kind);
        return token ? static_cast<const TokenClass*>(token)->value : missing;
    }

    List<const GrammerNode*> mTokenList;
};

} // namespace Zandrel
