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

    // Whether the pattern has the slot, by name.
    bool captialMatched() const { return Matched(Kind::captial); }
    bool numberMatched() const { return Matched(Kind::number); }
    bool number2Matched() const { return Matched(Kind::number2); }
    bool faceMatched() const { return Matched(Kind::face); }
    bool avatarMatched() const { return Matched(Kind::avatar); }
    bool avatarconfignameMatched() const { return Matched(Kind::avatarconfigname); }
    bool dialogMatched() const { return Matched(Kind::dialog); }
    bool allMatched() const { return Matched(Kind::all); }
    bool titleMatched() const { return Matched(Kind::title); }
    bool nameMatched() const { return Matched(Kind::name); }
    bool headofMatched() const { return Matched(Kind::headof); }
    bool compareMatched() const { return Matched(Kind::compare); }
    bool mathopMatched() const { return Matched(Kind::mathop); }
    bool sexMatched() const { return Matched(Kind::sex); }
    bool standingMatched() const { return Matched(Kind::standing); }
    bool cameraposMatched() const { return Matched(Kind::camerapos); }
    bool effectMatched() const { return Matched(Kind::effect); }
    bool itemMatched() const { return Matched(Kind::item); }
    bool videoMatched() const { return Matched(Kind::video); }
    bool itempropMatched() const { return Matched(Kind::itemprop); }
    bool itemsignMatched() const { return Matched(Kind::itemsign); }
    bool itemsearchingMatched() const { return Matched(Kind::itemsearching); }
    bool allitemMatched() const { return Matched(Kind::allitem); }
    bool itemcollectMatched() const { return Matched(Kind::itemcollect); }
    bool propertylistMatched() const { return Matched(Kind::propertylist); }
    bool roleMatched() const { return Matched(Kind::role); }
    bool oneMatched() const { return Matched(Kind::one); }
    bool colorMatched() const { return Matched(Kind::color); }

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
    float number() const;
    float number2() const;
    EFaceExpress face() const;
    EAvatar avatar() const;
    EDialog dialog() const;
    EConditionCompare compare() const;
    EActorStanding standing() const;
    EScenePos camerapos() const;
    Color color() const;
    int integer() const { return Numbers::Truncate(number()); }

private:
    const GrammerToken* FindToken(Kind kind, int skip = 0) const;
    std::string Word(Kind kind, int skip = 0) const;
    template <class T>
    T Value(Kind kind, T (GrammerNode::*read)() const, T missing) const;

    List<const GrammerNode*> mTokenList;
};

} // namespace Zandrel
