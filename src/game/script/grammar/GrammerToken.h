#pragma once

#include "game/config/story/ConfigBookAvatar.h"
#include "game/config/story/ConfigStoryRes.h"
#include "game/script/ConditionCompareInfo.h"
#include "game/script/StoryEnums.h"
#include "game/script/grammar/GrammerTokenBuffer.h"

namespace Zandrel {

class BookScriptCmdPropertyList;
class GrammerNode;

/// The slots that a pattern can name. Any other word of a pattern, and `topPrompt`, is a literal.
enum class EGrammerTokenType {
    unknown,
    begin,
    role,
    captial,
    number,
    number2,
    face,
    avatar,
    avatarconfigname,
    dialog,
    topPrompt,
    all,
    title,
    name,
    compare,
    mathop,
    sex,
    standing,
    camerapos,
    effect,
    item,
    video,
    itemprop,
    itemsign,
    itemsearching,
    allitem,
    itemcollect,
    propertylist,
    one,
    color,
    headof
};
ENUM_NAMES(EGrammerTokenType, unknown, begin, role, captial, number, number2, face, avatar, avatarconfigname, dialog,
           topPrompt, all, title, name, compare, mathop, sex, standing, camerapos, effect, item, video, itemprop,
           itemsign, itemsearching, allitem, itemcollect, propertylist, one, color, headof)

/// Decides whether a word fits one place of a pattern, and holds what it took from the latest line.
class GrammerToken {
public:
    /// When several patterns fit a line, the one whose last token comes first here wins.
    enum class EPriority { High2, High, Middle, Low };

    virtual ~GrammerToken() = default;

    /// Null for the kinds that are literals. A list of the open book's words is read now, and never again.
    static std::unique_ptr<GrammerToken> Create(EGrammerTokenType type);

    virtual EPriority GetPriority() const { return EPriority::High; }
    virtual void Reset();
    virtual bool IsMatch(const GrammerWord& word) const;
    /// Takes a word that fits, and lets the node's children have the next one.
    virtual void Do(const GrammerWord& word, GrammerNode& node);

    std::string matchedValue;
};

/// A literal, in any case.
class GrammerTokenStr : public GrammerToken {
public:
    void Set(std::string_view word);
    bool IsMatch(const GrammerWord& word) const override;

protected:
    std::string mValue;
};

/// "begin", also behind a byte-order mark.
class GrameerTokenBegin : public GrammerTokenStr {
public:
    GrameerTokenBegin();
    bool IsMatch(const GrammerWord& word) const override;
};

/// One of a set of words, which must be given in lower case.
class GrammerTokenStrList : public GrammerToken {
public:
    GrammerTokenStrList() = default;
    explicit GrammerTokenStrList(const List<std::string>& words);
    void AddStr(const std::string& word);
    bool IsMatch(const GrammerWord& word) const override;

private:
    std::unordered_set<std::string> mValueList;
};

/// Any item. It gives way to the lists of one kind of item.
class GrammerTokenAllItem : public GrammerTokenStrList {
public:
    GrammerTokenAllItem();
    EPriority GetPriority() const override { return EPriority::Middle; }
};

// Word sets that fill themselves, from constants or from the open book, when they are made.
class GrammerTokenRole : public GrammerTokenStrList {
public:
    GrammerTokenRole();
};

class GrammerTokenSex : public GrammerTokenStrList {
public:
    GrammerTokenSex();
};

class GrammerTokenMathOp : public GrammerTokenStrList {
public:
    GrammerTokenMathOp();
};

class GrammerTokenAvatarConfigName : public GrammerTokenStrList {
public:
    GrammerTokenAvatarConfigName();
};

class GrammerTokenItemProp : public GrammerTokenStrList {
public:
    GrammerTokenItemProp();
};

class GrammerTokenItemSign : public GrammerTokenStrList {
public:
    GrammerTokenItemSign();
};

class GrammerTokenItemSearching : public GrammerTokenStrList {
public:
    GrammerTokenItemSearching();
};

class GrammerTokenItemCollect : public GrammerTokenStrList {
public:
    GrammerTokenItemCollect();
};

/// The names of the book's resources of one folder.
class GrammerTokenResList : public GrammerTokenStrList {
public:
    void Load(EResSubDir folder);
};

class GrammerTokenEffect : public GrammerTokenResList {
public:
    GrammerTokenEffect() { Load(EResSubDir::effect); }
};

class GrammerTokenItem : public GrammerTokenResList {
public:
    GrammerTokenItem() { Load(EResSubDir::item); }
};

class GrammerTokenVideo : public GrammerTokenResList {
public:
    GrammerTokenVideo() { Load(EResSubDir::video); }
};

/// A name of an enumerator.
template <class Enum>
class GrammerTokenEnum : public GrammerTokenStrList {
public:
    GrammerTokenEnum() : GrammerTokenStrList(ScriptWordsOf<Enum>()) {}
    void Do(const GrammerWord& word, GrammerNode& node) override {
        GrammerToken::Do(word, node);
        value = ParseEnum<Enum>(word.lower).value();
    }

    Enum value = {};
};
using GrammerTokenFace = GrammerTokenEnum<EFaceExpress>;
using GrammerTokenDialog = GrammerTokenEnum<EDialog>;
using GrammerTokenAvatar = GrammerTokenEnum<EAvatar>;
using GrammerTokenCameraPos = GrammerTokenEnum<EScenePos>;
using GrammerTokenStanding = GrammerTokenEnum<EActorStanding>;

class GrammerTokenCompare : public GrammerTokenStrList {
public:
    GrammerTokenCompare();
    void Do(const GrammerWord& word, GrammerNode& node) override;

    EConditionCompare value = EConditionCompare::Null;
};

class GrammerTokenNumber : public GrammerToken {
public:
    bool IsMatch(const GrammerWord& word) const override;
    void Do(const GrammerWord& word, GrammerNode& node) override;

    float value = 0;
};

/// One capital letter.
class GrammerTokenCaptial : public GrammerToken {
public:
    EPriority GetPriority() const override { return EPriority::High2; }
    bool IsMatch(const GrammerWord& word) const override;
};

/// A word that begins with a letter.
class GrammerTokenName : public GrammerToken {
public:
    EPriority GetPriority() const override { return EPriority::Middle; }
    bool IsMatch(const GrammerWord& word) const override;
};

/// Up to eight hexadecimal digits, with or without "0x".
class GrammerTokenColor : public GrammerTokenName {
public:
    bool IsMatch(const GrammerWord& word) const override;
    void Do(const GrammerWord& word, GrammerNode& node) override;

    Color value = Color::Black();
};

/// Any one word.
class GrammerTokenOne : public GrammerToken {
public:
    EPriority GetPriority() const override { return EPriority::Middle; }
    bool IsMatch(const GrammerWord& word) const override;
};

/// A word with a given beginning.
class GrammerTokenHeadOf : public GrammerToken {
public:
    void SetProperty(std::string_view prefix);
    EPriority GetPriority() const override { return EPriority::Middle; }
    bool IsMatch(const GrammerWord& word) const override;

private:
    std::string mValue;
};

/// The rest of the line, put together again from its words. It stays active to the end, and offers every word to its
/// children itself, so that a pattern can go on behind free text.
class GrammerTokenAll : public GrammerToken {
public:
    EPriority GetPriority() const override { return EPriority::Low; }
    void Reset() override;
    bool IsMatch(const GrammerWord& word) const override;
    void Do(const GrammerWord& word, GrammerNode& node) override;

    /// The text from the first word that a child took; `matchedValue` ends before that word.
    std::string matchedValueExtra;

private:
    bool EndsInColorTag();

    bool bChildMatched = false;
    /// How much of `matchedValue` is known not to hold the start of "color". It keeps a long line linear.
    std::size_t m_searched = 0;
};

class GrammerTokenTitle : public GrammerTokenAll {};

class GrammerTokenPropertyList : public GrammerTokenAll {
public:
    /// Parses anew at each call.
    Shared<BookScriptCmdPropertyList> value() const;
};

} // namespace Zandrel
