/*
 * Exercises dressing the avatar as a series of undoable changes and checks what is worn, marked as
 * selected, drawn, priced and announced after each. A change goes from the manager into a bounded
 * history, takes components from a shared pool, and holds references to what it puts on and takes
 * off until it leaves that history. Many expectations therefore follow component pointers and pool
 * counts as well as item ids. Events reach their subscribers only as frames run, so tests that
 * count them run frames first. The later tests look at the scene itself, where pictures become
 * renderers and masks.
 */
#include "engine/gfx/SpriteRenderer.h"
#include "game/kernel/events/EventComponent.h"
#include "game/kernel/events/GameEvents.h"
#include "game/wardrobe/WardrobeTest.h"
#include "game/wardrobe/WardrobeUtil.h"
#include "game/wardrobe/camera/WardrobeCamera.h"
#include "game/wardrobe/commands/CommandInvoker.h"
#include "game/wardrobe/model/Character.h"

namespace Zandrel {
namespace {

using testing::ElementsAre;

constexpr int Face = 100001, Bra = 100010, Pants = 100011, Blouse = 100020, Gown = 100021, Skirt = 100022,
              Corset = 100030, Sash = 100040, Hat = 300300, MaleGender = 300101, MaleFace = 200001, MalePants = 200011,
              Skin = 300200, Background = 300001;

/// Counts the wardrobe's events as the event hub delivers them.
class EventCounter : public Object {
public:
    // Subscribes on construction, so whatever is delivered before the counter exists is not
    // counted. Tests place it after the dressing they want to ignore.
    EventCounter() {
        for (int id : {WardrobeChangeConflictEventArgs::EventId, WardrobeManualChangeConflictEventArgs::EventId,
                       WardrobeChangeGenderEventArgs::EventId})
            EventComponent::Get()->Subscribe(id, {this, [this, id] { ++counts.GetOrAdd(id); }});
    }
    int Of(int id) const { return counts.Get(id); }
    Dict<int, int> counts;
};

// Keeps the last counts the history reported and how often it reported. The number of notices is
// separate because a report of 0 and 0 would otherwise look like no report.
class UndoCounter : public ICommandObserver {
public:
    void OnCommandUpdate(int undo, int redo) override {
        undos = undo;
        redos = redo;
        ++notices;
    }
    int undos = 0, redos = 0, notices = 0;
};

class WardrobeChanges : public WardrobeTest {
protected:
    void SetUp() override {
        WardrobeTest::SetUp();
        // Dressing comes before the observer is added, so every test starts with zero notices.
        Manager().WearDefault();
        Manager().AddCommandObserver(&m_undo);
    }
    void TearDown() override {
        // The manager holds a plain pointer to a member of this fixture, so it is withdrawn while
        // both still exist.
        Manager().RemoveCommandObserver(&m_undo);
        WardrobeTest::TearDown();
    }
    static const CommandInvoker& History() { return Manager().GetCommandMgr().Invoker(); }
    // Null when the menu holds nothing, which tests use to see that something came off. Shown()
    // dereferences the result and needs a filled menu.
    static WardrobeComponent* Held(std::string_view menu) { return Avatar().GetComponent(menu); }
    static List<const WardrobeSprite*> Shown(std::string_view menu) {
        List<const WardrobeSprite*> shown;
        for (const WardrobeSprite* sprite : Held(menu)->GetSpriteList())
            if (sprite->IsShown()) shown.push_back(sprite);
        return shown;
    }

    UndoCounter m_undo;
};

TEST_F(WardrobeChanges, StartsInTheDefaultsWithNothingToUndo) {
    // The lists expected from Worn() run by ascending id, not by order of dressing: a blouse
    // (100020) put on after the skin (300200) is still listed before it.
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants, Skin));
    EXPECT_EQ(History().UndoCount(), 0);
    EXPECT_FALSE(Avatar().IsWearing(Held("bra"))) << "underwear is held, not worn by choice";
    EXPECT_TRUE(Avatar().IsWearing(Held("face")));
    EXPECT_TRUE(ItemOf(Face).GetSelected());
}

// A saved outfit may list two items of one menu. The start outfit cannot be undone, so the first goes back to the
// pool at once, deselected, and the change must not touch it again afterwards.
TEST_F(WardrobeChanges, AStartOutfitWithTwoItemsOfOneMenuWearsTheLaterOne) {
    const int before = WardrobePool::Get().ComponentsInUse();
    List<int> ids{Face, Blouse, Corset};
    Manager().WearItemList(ids);
    EXPECT_EQ(Held("top")->GetId(), Corset);
    EXPECT_TRUE(ItemOf(Corset).GetSelected());
    EXPECT_FALSE(ItemOf(Blouse).GetSelected());
    EXPECT_EQ(History().UndoCount(), 0);
    EXPECT_EQ(WardrobePool::Get().ComponentsInUse(), before + 1)
        << "the corset; the first face and the blouse went back";
}

TEST_F(WardrobeChanges, KeepsOneUndoFewerThanItsCapacity) {
    const int items[] = {Blouse, Corset, Skirt, Sash, Hat, Background};
    // Ten changes against a capacity of 10: the tenth pushes the first one out, which leaves nine
    // to undo.
    for (int i = 0; i < 10; ++i) Wear(items[i % 6]);
    EXPECT_EQ(m_undo.undos, 9);
    EXPECT_EQ(History().UndoCount(), 9);

    // Two undos bring 9 down to 7 and one redo brings it up to 8, with one change left to redo.
    // The next change makes it 9 again.
    Manager().Undo();
    Manager().Undo();
    Manager().Redo();
    EXPECT_EQ(m_undo.undos, 8);
    EXPECT_EQ(m_undo.redos, 1);
    Wear(Blouse);
    EXPECT_EQ(m_undo.undos, 9);
    EXPECT_EQ(m_undo.redos, 0) << "a new change drops what could be redone";
}

// With room for one change, each change retires itself at once: nothing can be undone, and what it takes off still
// goes back to the pool.
TEST_F(WardrobeChanges, ACapacityOfOneLeavesNothingToUndo) {
    // The capacity is shared by all tests and must be put back at the end. Only EXPECT checks
    // stand in between, so a failed one does not skip that.
    WardrobeUtil::mCommandCapacity = 1;
    const int before = WardrobePool::Get().ComponentsInUse();
    // The last step has i = 5, which is odd, so the blouse ends up worn.
    for (int i = 0; i < 6; ++i) Wear(i % 2 ? Blouse : Corset);
    EXPECT_EQ(m_undo.undos, 0);
    Manager().Undo();
    EXPECT_EQ(Held("top")->GetId(), Blouse);
    EXPECT_LE(WardrobePool::Get().ComponentsInUse(), before + 2) << "the blouse worn and the corset before it";
    WardrobeUtil::mCommandCapacity = 10;
}

TEST_F(WardrobeChanges, UndoAndRedoOnEmptyListsTellNobody) {
    Manager().Undo();
    Manager().Redo();
    EXPECT_EQ(m_undo.notices, 0);
}

TEST_F(WardrobeChanges, UndoAndRedoPutTheSameOutfitBack) {
    Wear(Gown);
    Wear(Hat);
    // Kept to compare with after both redos. Redo replays the oldest undone change first, so the
    // gown returns before the hat.
    const List<int> dressed = Worn();
    Manager().Undo();
    Manager().Undo();
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants, Skin));
    Manager().Redo();
    EXPECT_THAT(Worn(), ElementsAre(Face, Gown, Skin));
    Manager().Redo();
    EXPECT_EQ(Worn(), dressed);
}

TEST_F(WardrobeChanges, AGownOfTheUnderwearListsTakesTheDefaultUnderwearOff) {
    Wear(Gown);
    EXPECT_THAT(Worn(), ElementsAre(Face, Gown, Skin));
    EXPECT_FALSE(ItemOf(Bra).GetSelected());
    Manager().Undo();
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants, Skin));
}

TEST_F(WardrobeChanges, TakingAConflictingGarmentOffPutsTheDefaultBraBack) {
    EventCounter events;
    Wear(Blouse);
    // The blouse takes off only the bra; the default pants stay.
    EXPECT_THAT(Worn(), ElementsAre(Face, Pants, Blouse, Skin));
    Wear(Corset);
    Wear(Gown);
    RunFrames(2);
    EXPECT_THAT(Worn(), ElementsAre(Face, Gown, Skin)) << "the corset conflicts with gowns";
    // Of the three changes only the gown over the corset counts as a conflict for the player.
    // Displacing the default bra and swapping one top for another do not.
    EXPECT_EQ(events.Of(WardrobeManualChangeConflictEventArgs::EventId), 1);

    // Taking an item off is a change of its own, so it takes two undos to get back to the corset:
    // one for this, one for putting the gown on.
    Manager().RemoveItem(ItemOf(Gown));
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants, Skin));
    Manager().Undo();
    Manager().Undo();
    EXPECT_THAT(Worn(), ElementsAre(Face, Pants, Corset, Skin));
    RunFrames(2);
    EXPECT_EQ(events.Of(WardrobeManualChangeConflictEventArgs::EventId), 1) << "undo tells no conflict of the player";
    EXPECT_GE(events.Of(WardrobeChangeConflictEventArgs::EventId), 2);
}

TEST_F(WardrobeChanges, ItemsThatConflictByIdTakeEachOtherOffAndHoldTwoReferences) {
    Wear(Sash);
    WardrobeComponent* sash = Held("bottom");
    EXPECT_EQ(sash->GetReferenceCount(), 1) << "the change that put it on";
    Wear(Hat);
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants, Skin, Hat));
    // One reference comes from the sash's own change and two from the hat's, since each item names
    // the other: 1 + 2 = 3.
    EXPECT_EQ(sash->GetReferenceCount(), 3) << "found both ways, so referred to twice";
    Manager().Undo();
    // The same pointer, not merely the same item: the references kept the component out of the
    // pool, so undo can put it back.
    EXPECT_EQ(Held("bottom"), sash);
}

// A change that leaves the history gives back every reference it took, twice where it found a component twice, and
// the pool check of a later change then gives back a component that nothing refers to and nobody wears.
TEST_F(WardrobeChanges, ARetiredChangeGivesBackEveryReferenceItTook) {
    Wear(Sash);
    WardrobeComponent* sash = Held("bottom");
    Wear(Hat);
    ASSERT_EQ(sash->GetReferenceCount(), 3);
    EXPECT_THAT(sash->GetReferrers(), ElementsAre("sash", "cloche", "cloche"));
    // With capacity 10 the eighth top pushes the sash's change out and the ninth the hat's.
    for (int i = 0; i < 9; ++i) Wear(i % 2 ? Blouse : Corset);
    EXPECT_EQ(sash->GetReferenceCount(), 0);
    EXPECT_TRUE(sash->GetReferrers().empty());
    EXPECT_FALSE(sash->IsClear()) << "the hat's change left only now";
    // The loop ended on the corset (i = 8), so this wears the same item again. It still counts as
    // a change, and its pool check is what clears the sash.
    Wear(Corset);
    EXPECT_TRUE(sash->IsClear());
    EXPECT_EQ(Held("hat")->GetId(), Hat) << "the hat stays on, though its change has left the history";
}

// Emptying refers to what it takes off and what it puts on under its own name, and undoing it puts back the very
// components it took off.
TEST_F(WardrobeChanges, EmptyingRefersToEveryComponentUnderItsOwnName) {
    Wear(Blouse);
    WardrobeComponent* blouse = Held("top");
    Manager().ExecuteEmptyCommand();
    // Two changes now hold the blouse: the one that put it on and the emptying that took it off.
    // Either may need it again for undo or redo.
    EXPECT_THAT(blouse->GetReferrers(), ElementsAre("blouse", "EmptyingCommand"));
    WardrobeComponent* bra = Held("bra");
    ASSERT_TRUE(bra);
    // This bra was made by the emptying, so nothing else refers to it.
    EXPECT_THAT(bra->GetReferrers(), ElementsAre("EmptyingCommand"));
    Manager().Undo();
    EXPECT_EQ(Held("top"), blouse);
    EXPECT_FALSE(Held("bra"));
    Manager().Redo();
    EXPECT_EQ(Held("bra"), bra) << "redo puts on the same default bra";
    EXPECT_FALSE(ItemOf(Blouse).GetSelected());
}

// An item whose images were never described puts nothing on, but its change still takes off what it displaces, can be
// undone, and keeps no component of its own.
TEST_F(WardrobeChanges, AnItemWithoutImagesTakesOffWhatItDisplacesAndPutsNothingOn) {
    constexpr int Undescribed = 100070;
    Wear(Blouse);
    // Taking the errors also empties the list, so the check below sees only what wearing the
    // undescribed item reports.
    TakeErrors();
    const int before = WardrobePool::Get().ComponentsInUse();
    Wear(Undescribed);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("item.id=100070 iconName=hidden")));
    EXPECT_FALSE(Held("top"));
    EXPECT_FALSE(ItemOf(Blouse).GetSelected());
    // The blouse is off but still counted, because the history needs it for undo, and the new item
    // adds no component.
    EXPECT_EQ(WardrobePool::Get().ComponentsInUse(), before);
    Manager().Undo();
    EXPECT_EQ(Held("top")->GetId(), Blouse);
    EXPECT_TRUE(ItemOf(Blouse).GetSelected());
}

TEST_F(WardrobeChanges, CoveredLayersHideUntilTheLastCoverGoes) {
    Wear(Skirt);
    Wear(Blouse);
    // Both cover layer 7, which the skirt and the blouse have pictures on: each keeps its own.
    EXPECT_EQ(Shown("bottom").Count(), 2);
    Wear(Background);
    Manager().RemoveItem(ItemOf(Blouse));
    EXPECT_EQ(Shown("bottom").Count(), 2);
}

TEST_F(WardrobeChanges, SelfHiddenLayersFollowWhatIsWornByChoice) {
    Wear(Gown);
    EXPECT_EQ(Shown("gown").Count(), 3);
    Wear(Hat);
    // The gown hides its layers 3 and 4 while the hat is on, which leaves one of its three
    // pictures.
    EXPECT_EQ(Shown("gown").Count(), 1) << "the veil and the train hide under the hat";
    Manager().Undo();
    EXPECT_EQ(Shown("gown").Count(), 3);
}

TEST_F(WardrobeChanges, AFaceShowsItsExpressionAndBringsItsSkin) {
    // An expression item changes the face component instead of standing beside it: its number
    // becomes the face's extra info and picks the pictures. Pictures with another number are left
    // out, and those without one stay.
    Wear(100002);
    const WardrobeComponent* face = Held("face");
    EXPECT_EQ(face->GetExtraInfo(), 2);
    ASSERT_EQ(face->GetSpriteList().Count(), 2) << "the expression-2 picture and the one without a number";
    EXPECT_EQ(face->GetSpriteList()[0]->GetConfig().mResName, "face_a_x_2_10000");

    // Replaces the face component, so the expression number has to be carried over from the old
    // one.
    Wear(Face);
    EXPECT_EQ(Held("face")->GetExtraInfo(), 2) << "a new face keeps the expression";
    ASSERT_TRUE(Held("skin"));
    EXPECT_EQ(Held("skin")->GetId(), Skin);
    EXPECT_FALSE(Avatar().IsWearing(Held("skin")));
}

TEST_F(WardrobeChanges, SwitchingSexAndBackRestoresTheSameComponents) {
    Wear(Gown);
    const List<WardrobeComponent*> before = Avatar().GetAllComponents();
    EventCounter events;
    // Sex is changed by wearing an item, so it enters the history like any garment, and a single
    // undo brings back the sex and the whole outfit.
    Wear(MaleGender);
    EXPECT_EQ(Manager().GetCharacterSexType(), ESexType::male);
    EXPECT_THAT(Worn(), ElementsAre(MaleFace, MalePants));
    Manager().Undo();
    EXPECT_EQ(Manager().GetCharacterSexType(), ESexType::female);
    // Compares pointers and their order, so equal items in fresh components would fail.
    EXPECT_EQ(Avatar().GetAllComponents(), before);
    RunFrames(2);
    // One event for the change and one for its undo.
    EXPECT_EQ(events.Of(WardrobeChangeGenderEventArgs::EventId), 2);
}

TEST_F(WardrobeChanges, EmptyingPutsTheDefaultsOnAndUndoingTellsOfConflicts) {
    Wear(Blouse);
    Wear(Skirt);
    // Lets the events of the two garments go out before the counter subscribes, so that only the
    // emptying and its undo are counted.
    RunFrames(2);
    EventCounter events;
    Manager().ExecuteEmptyCommand();
    EXPECT_THAT(Worn(), ElementsAre(Face, Bra, Pants)) << "the defaults, which do not include a skin";
    Manager().Undo();
    EXPECT_THAT(Worn(), ElementsAre(Face, Pants, Blouse, Skirt, Skin));
    RunFrames(2);
    EXPECT_EQ(events.Of(WardrobeChangeConflictEventArgs::EventId), 1);
}

/// A second face, of the second skin, and a second expression, with the first expression among the defaults.
class WardrobeFaces : public WardrobeChanges {
protected:
    static constexpr int FaceB = 100003, SkinB = 300201, Smile = 100002, Frown = 100004;

    // The base class has already dressed the avatar from the smaller tables. The rows, parameters
    // and images must all be in place before Rebuild, and only dressing again afterwards uses
    // them.
    void SetUp() override {
        WardrobeChanges::SetUp();
        AddItems("wardrobe_item_female", {"100003\tface\tface_b\t0\t\t\t\t\t\t\t\t0\t0\t\t",
                                          "100004\texpression\texpr_3\t0\t\t\t\t\t\t\t\t0\t0\t\t"});
        AddItems("wardrobe_item_common", {"300201\tskin\tskin_2\t0\t\t\t\t\t\t\t\t0\t0\t\t"});
        SetParam("wardrobe_f_brown_skin_id", "300201");
        SetParam("wardrobe_default_part_female", "face,expression,bra,pants");
        SetParam("wardrobe_default_id_expression", "100002");
        m_images.Set("face_b", Images({{"face_b_x_1_20000", 9}, {"face_b_x_2_20000", 9}}));
        m_images.Set("skin_2", Images({{"skin2_body", 1}}));
        m_images.Set("expr_3", Images({{"expr_3_pic", 5}}));
        Rebuild();
        Manager().WearDefault();
    }
    static List<std::string> FacePictures() {
        List<std::string> names;
        for (const WardrobeSprite* sprite : Held("face")->GetSpriteList())
            names.push_back(sprite->GetConfig().mResName);
        return names;
    }
    // Answers in the order of the ids passed in, so the expected lists must follow the order of
    // the arguments.
    static List<int> Marked(std::initializer_list<int> ids) {
        List<int> marked;
        for (int id : ids)
            if (ItemOf(id).GetSelected()) marked.push_back(id);
        return marked;
    }
};

TEST_F(WardrobeFaces, StartingOverShowsTheDefaultExpressionOnTheDefaultFace) {
    Wear(Blouse);
    Manager().ExecuteEmptyCommand();
    // The number comes from the default expression, 100002, which has to be applied to the newly
    // made default face.
    EXPECT_EQ(Held("face")->GetExtraInfo(), 2);
    EXPECT_THAT(FacePictures(), ElementsAre("face_a_x_2_10000", "face_base")) << "eyes and mouth, not a blank face";
    // Redo must bring back the face with its expression pictures, not just the item.
    Manager().Undo();
    Manager().Redo();
    EXPECT_THAT(FacePictures(), ElementsAre("face_a_x_2_10000", "face_base"));
}

TEST_F(WardrobeFaces, AFaceChangeMovesTheSkinsMarkAndUndoMovesItBack) {
    ASSERT_THAT(Marked({Skin, SkinB}), ElementsAre(Skin));
    // Changing the face brings its own skin along within the same change, so one undo moves both
    // marks back.
    Wear(FaceB);
    EXPECT_EQ(Held("skin")->GetId(), SkinB);
    EXPECT_THAT(Marked({Face, FaceB, Skin, SkinB}), ElementsAre(FaceB, SkinB));
    Manager().Undo();
    EXPECT_THAT(Marked({Face, FaceB, Skin, SkinB}), ElementsAre(Face, Skin));
    Manager().Redo();
    EXPECT_THAT(Marked({Face, FaceB, Skin, SkinB}), ElementsAre(FaceB, SkinB));
}

TEST_F(WardrobeFaces, DressingTheDefaultsOverAnOutfitLeavesOneMarkInEachMenu) {
    Wear(Frown);
    ASSERT_THAT(Marked({Smile, Frown}), ElementsAre(Frown));
    // Both expressions belong to one menu. Dressing the defaults must clear the mark of the
    // expression it replaces as well as set its own.
    Manager().WearDefault();
    EXPECT_THAT(Marked({Smile, Frown}), ElementsAre(Smile));
    // The old and the new component share one Item here, so taking the old one off must not leave
    // that item unmarked.
    EXPECT_THAT(Marked({Face, Skin}), ElementsAre(Face, Skin)) << "the same face and skin, made again";
}

TEST_F(WardrobeChanges, RetiredChangesGiveTheirComponentsBack) {
    const int before = WardrobePool::Get().ComponentsInUse();
    // If retired changes kept their components, thirty changes would hold about thirty tops, far
    // above the bound checked below.
    for (int i = 0; i < 30; ++i) Wear(i % 2 ? Blouse : Corset);
    // Nine changes can be undone, each holding one new top; the rest went back to the pool.
    EXPECT_LE(WardrobePool::Get().ComponentsInUse(), before + 11);
}

TEST_F(WardrobeChanges, TheAvatarAnswersTheWindowsQuestions) {
    Wear(Corset);
    EXPECT_TRUE(Avatar().GetMenuIsConflict("gown"));
    // The gown conflicts through its menu, which the corset rules out as a whole. The skirt's menu
    // is not on the corset's list.
    EXPECT_TRUE(Avatar().GetItemIsConflictMenu(ItemOf(Gown)));
    EXPECT_FALSE(Avatar().GetItemIsConflictMenu(ItemOf(Skirt)));
    EXPECT_THAT(*Avatar().GetConflictMenuNames(), ElementsAre("gown", "bra"));
    Manager().Undo();
    EXPECT_FALSE(Avatar().GetConflictMenuNames()) << "nothing, not an empty list";
    EXPECT_FALSE(Avatar().GetItemIsConflictItem(ItemOf(Hat)));
}

TEST_F(WardrobeChanges, TheEffectLevelCountsItemsOfFiveStars) {
    // Blouse, gown, corset, sash and hat have five stars.
    struct Case {
        List<int> items;
        int level;
    };
    // One and two such items both give level 1, and three give level 2. The sash and the hat take
    // each other off, so the case of three uses the gown instead.
    for (const Case& c : {Case{{}, 0}, Case{{Blouse}, 1}, Case{{Blouse, Sash}, 1}, Case{{Blouse, Gown, Hat}, 2}}) {
        // Takes off what the previous case put on, so that its stars do not add up with the new
        // ones.
        Manager().ExecuteEmptyCommand();
        for (int id : c.items) Wear(id);
        EXPECT_EQ(Avatar().CheckCharacterEffectLevel(), c.level) << c.items.Count();
    }
}

// Keeps only the latest totals and the number of items still to buy, so each check reads the
// result of the last calculation.
class PriceObserver : public ICharacterObserver {
public:
    void OnItemChange(const List<int>&, int diamondCost, int rCoinCost,
                      const List<WardrobeComponent*>& unbought) override {
        diamonds = diamondCost;
        rCoins = rCoinCost;
        toBuy = unbought.Count();
    }
    int diamonds = 0, rCoins = 0, toBuy = 0;
};

TEST_F(WardrobeChanges, AddsUpWhatTheUnboughtItemsCost) {
    PriceObserver prices;
    Manager().AddCharacterObserver(&prices);
    Wear(Blouse);
    Wear(Skirt);
    Wear(Hat);
    EXPECT_EQ(prices.diamonds, 30);
    EXPECT_EQ(prices.rCoins, 35);
    EXPECT_EQ(prices.toBuy, 3);
    // Once the blouse is owned the diamonds fall from 30 to 0, so it accounted for all of them.
    // The skirt and the hat remain to be bought.
    ItemOf(Blouse).SetCount(1);
    Manager().CalculatePrices();
    EXPECT_EQ(prices.diamonds, 0);
    EXPECT_EQ(prices.toBuy, 2);
    // The observer is a local object, so the manager must let go of it before the test returns.
    Manager().RemoveCharacterObserver(&prices);
}

TEST_F(WardrobeChanges, DefaultUnderwearIsNeededOnlyWhenNothingStandsInForIt) {
    Character& avatar = Avatar();
    // The first argument is what would come off and the second the menu about to be filled. An
    // overload takes a single component in place of the list.
    EXPECT_TRUE(avatar.GetIsWearDefaultBra(List<WardrobeComponent*>(), "")) << "only the default bra is there";
    EXPECT_FALSE(avatar.GetIsWearDefaultBra(List<WardrobeComponent*>(), "top")) << "a top goes on";
    Wear(Blouse);
    EXPECT_FALSE(avatar.GetIsWearDefaultBra(List<WardrobeComponent*>(), ""));
    EXPECT_TRUE(avatar.GetIsWearDefaultBra(*Held("top"), "")) << "the blouse comes off";
}

// A pose's background image, such as the shadow under the avatar's feet, is drawn in the avatar's own space on the
// background's layer at order 1, and goes with its component; a background item's images stand on the background.
// It used to stand on the background, more than twice the avatar's size and away from its feet.
TEST_F(WardrobeChanges, APosesBackgroundImageStandsUnderTheAvatarOnTheBackgroundsLayer) {
    // The descriptions are replaced before anything is worn, since a component takes its pictures
    // from them when it is put on. Special type 2 marks a background image in both.
    m_images.Set("skirt", R"({"images":[{"mResName":"skirt_pic","mLayer":7,"mOffX":0,"mOffY":0},
        {"mResName":"skirt_shadow","mLayer":5,"mOffX":0.5,"mOffY":-4,"mSpecialType":2}]})");
    m_images.Set("quay", R"({"images":[{"mResName":"quay_bg","mLayer":0,"mOffX":0,"mOffY":0,"mSpecialType":2}]})");
    Wear(Skirt);
    Wear(Background);
    const auto sprite = [](std::string_view menu, int index) {
        return Held(menu)->GetSpriteList()[index]->GetConfig().mResName;
    };
    ASSERT_EQ(sprite("bottom", 1), "skirt_shadow");
    const Ref<WardrobeCamera> camera = Manager().GetCamera();
    const Ref<Node> shadow = camera->CharacterParent()->FindDescendant("skirt_shadow");
    const Ref<Node> backdrop = camera->BackgroundParent()->FindDescendant("quay_bg");
    // Stops here if either node is absent, because the checks below dereference both.
    ASSERT_TRUE(shadow && backdrop);
    EXPECT_EQ(shadow->Layer(), Layers::Named("WardrobeBackground"));
    EXPECT_EQ(backdrop->Layer(), Layers::Named("WardrobeBackground"));
    // The shadow's description says layer 5, but a background image gets order 1 whatever its
    // layer.
    EXPECT_EQ(shadow->Get<SpriteRenderer>()->SortingOrder(), 1);
    EXPECT_EQ(backdrop->Get<SpriteRenderer>()->SortingOrder(), 1);
    EXPECT_FLOAT_EQ(shadow->LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(shadow->LocalPosition().y, -4);
    EXPECT_LT(shadow->Position().z, backdrop->Position().z) << "nearer, so painted over the background";

    // The first undo takes off the background and the second the skirt. The reference held here
    // still reaches the shadow's node, which should now be switched off.
    Manager().Undo();
    Manager().Undo();
    EXPECT_FALSE(shadow->IsActiveSelf()) << "gone with its component";
}

// A mask image draws nothing itself: it shows the images of its sorting range only inside its shape. It must not be
// drawn as a plain picture over the outfit.
TEST_F(WardrobeChanges, AMaskImageMasksTheLayersOfItsRangeInsteadOfBeingDrawn) {
    // The range leaves out its back end: front 7 and back 5 cover layers 6 and 7 but not 5. The
    // blouse's own picture, on layer 6 and marked maskable, falls inside it.
    m_images.Set("blouse", R"({"images":[{"mResName":"blouse_pic","mLayer":6,"mOffX":0,"mOffY":0,"mMaskable":1},
        {"mResName":"blouse_cut","mLayer":6,"mOffX":0,"mOffY":0,"mSpecialType":1,
         "mMaskLayer":[{"front":7,"back":5}]}]})");
    Wear(Blouse);
    const Ref<Node> stage = Manager().GetCamera()->CharacterParent();
    Ref<SpriteMask> mask;
    // The mask sits on a child of the image's node, so the parent's name identifies it. Masks that
    // are switched off are passed over.
    for (const Ref<SpriteMask>& found : stage->GetAllInChildren<SpriteMask>())
        if (found->IsEnabled() && found->GetNode()->Parent()->Name() == "blouse_cut") mask = found;
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->Covers(6) && mask->Covers(7));
    EXPECT_FALSE(mask->Covers(5));
    for (const Ref<SpriteRenderer>& renderer : stage->GetAllInChildren<SpriteRenderer>()) {
        // The mask image's node may carry a renderer, but it must be off, or the shape would be
        // painted over the outfit.
        if (renderer->GetNode()->Name() == "blouse_cut") {
            EXPECT_FALSE(renderer->IsEnabled());
        }
        if (renderer->GetNode()->Name() == "blouse_pic") {
            EXPECT_EQ(renderer->MaskInteraction(), EMaskInteraction::VisibleInside);
        }
    }
}

} // namespace
} // namespace Zandrel
