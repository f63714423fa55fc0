/*
 * Checks how roles are dressed and animated by changing an avatar or playing an expression and
 * then reading back what is shown. Layered roles are read through the sprite names under the
 * actor, skeletal ones through the attachment shown in a named slot. Where a test needs an actor
 * it opens a sample book first, since the reader, the saved story data and the roles it uses
 * belong to that book. Two tests hold back an atlas or a skeleton, expect the shadow to stand in,
 * then supply what was missing and check that the outfit saved beforehand appears.
 */
#include "engine/gfx/SpriteRenderer.h"
#include "engine/motion/skeleton/SkeletonRenderer.h"
#include "engine/text/TextRenderer.h"
#include "game/config/Texts.h"
#include "game/kernel/LogicMgr.h"
#include "game/reader/StaticActorDownloadLogic.h"
#include "game/reader/roles/DefaultShadowAvatar.h"
#include "game/reader/roles/layered/StaticActorAvatar.h"
#include "game/reader/roles/layered/StaticUnitItem.h"
#include "game/reader/roles/skeletal/ActorAnimationMgr.h"
#include "game/reader/support/StageTest.h"

namespace Zandrel {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using ActorTest = StageTest;

// Renderers without a sprite are skipped, so a layer that has been emptied is absent from the
// list. That is what lets the tests use Not(Contains(...)) for something taken off.
List<std::string> Layers(const Ref<Actor>& actor) {
    List<std::string> names;
    for (const auto& renderer : actor->normalObj->GetAllInChildren<SpriteRenderer>())
        if (renderer->GetSprite()) names.push_back(renderer->GetSprite()->name);
    return names;
}

// A slot that shows nothing gives an empty string, so the results for two slots can be joined and
// compared as one: "3" and "1" read "31", while "2" and an empty slot read "2".
std::string Worn(const Ref<Actor>& actor, std::string_view slot) {
    const Skeleton& skeleton = actor->mSpine()->GetSkeleton();
    const auto attachment = skeleton.ShownAttachment(skeleton.Data().FindSlot(slot));
    return attachment ? attachment->name : "";
}

TEST(ActorAvatarTest, AttachmentNamesGivePartNumbers) {
    // Leading digits count and later ones do not, so "7_long2" gives 7. A list in brackets wins
    // over a trailing number, a name with no number stands for part 1, and a number too large for
    // an int gives an empty list instead of a wrapped value.
    const std::pair<const char*, List<int>> cases[] = {
        {"3", {3}}, {"7_long2", {7}}, {"base", {1}}, {"skirt(1,2)5", {1, 2}}, {"(2,4)", {2, 4}}, {"99999999999", {}}};
    for (const auto& [name, numbers] : cases) EXPECT_EQ(ActorAvatar::AttachmentInfo::GetNumber(name), numbers) << name;
}

TEST_F(ActorTest, RoleDataIsReadLeniently) {
    // The JSON mixes forms on purpose: numbers written as strings, an object where the other parts
    // have a list, and unit types that do not fit. Loading must keep the usable entries, and a
    // unit type that cannot be used becomes EUnitType{}.
    StaticRoleData roles;
    roles.Load(R"({"Kit": {"mScale": "2", "Cloth": [{"partId": "2", "units": [{"mUnitType": 20, "mImages":
        [{"atlasName": "601101001", "layer": "x"}, {"atlasName": "101200009"}]}]}], "Hair": {},
        "Hat": [{"partId": 1, "units": [{"mUnitType": 13}]}],
        "Body": [{"units": [{"mUnitType": "Face", "mImages": [{"atlasName": "101200009"}]}]}]}})");
    // The role was stored as "Kit", so this also checks that lookup ignores case.
    const auto kit = roles.GetRoleData("KIT");
    EXPECT_EQ(kit->mScale, 2);
    EXPECT_EQ(kit->mCloths[0].units[0].unitType, EUnitType::cloth);
    EXPECT_EQ(kit->mBodys[0].units[0].unitType, EUnitType{});
    EXPECT_EQ(kit->mAcc_Hat[0].units[0].unitType, EUnitType{});
    // Atlas 101200009 is named under both Cloth and Body, and after 601101001 in the text, yet the
    // list holds it once and in ascending order.
    EXPECT_THAT(kit->GetAtlasIdList(EAvatar::outfit, 2), ElementsAre("101200009", "601101001"));
    EXPECT_TRUE(kit->mIsSpecialBody);
    // The JSON gives no sex. IsMale() is false although mSexType reads male, so one cannot be used
    // in place of the other.
    EXPECT_FALSE(kit->IsMale());
    EXPECT_EQ(kit->mSexType, ESexType::male);
}

TEST_F(ActorTest, ALayeredRoleChangesClothesAndExpression) {
    Open(EBook::Layered);
    const Ref<Actor> ada = Enter("ada", EScenePos::left);
    EXPECT_EQ(m_reader->GetRoleAvatar("ada", EAvatar::outfit), 1);

    ada->ChangeAvatar(EAvatar::outfit, 2);
    // Asking for outfit 77 after 2 must leave outfit 2 on, neither undressing the role nor going
    // back to outfit 1.
    ada->ChangeAvatar(EAvatar::outfit, 77);
    EXPECT_THAT(Layers(ada), AllOf(Contains("outfit_2"), Not(Contains("outfit_1"))));
    // Wearing the hat hides the front hair layer, and closing it must bring that layer back.
    ada->ChangeAvatar(EAvatar::hat, 1);
    EXPECT_THAT(Layers(ada), Not(Contains("front_1")));
    ada->CloseAvatar(EAvatar::hat);
    EXPECT_THAT(Layers(ada), Contains("front_1"));

    ada->CloseAvatar(EAvatar::face);
    ada->ChangeAvatar(EAvatar::face, 2);
    // The new head is shown over the old one at first, so both are present right after the call.
    // The idle head is gone 0.4 seconds later.
    ada->PlayAnimation(EFaceExpress::sad, false, true);
    EXPECT_THAT(Layers(ada), AllOf(Contains("body2"), Contains("body2_head_idle"), Contains("body2_head_sad")));
    RunSeconds(0.4f);
    EXPECT_THAT(Layers(ada), Not(Contains("body2_head_idle")));
    // The expected layer for this expression is the idle head, which shows that the sad one does
    // not linger.
    ada->PlayAnimation(EFaceExpress::rolleye);
    EXPECT_THAT(Layers(ada), Contains("body2_head_idle"));
}

TEST_F(ActorTest, ALayeredRoleAndItsCopyWaitForEveryAtlas) {
    Open(EBook::Layered);
    const auto data = m_reader->staticRoleData->GetRoleData("ada");
    // The atlas name is swapped before the actors are loaded, through a reference into the role
    // data, so that loading outfit 2 runs into an atlas that is not there. The index is 1 because
    // the list counts from 0.
    std::string& atlas = data->mCloths[1].units[0].images[0].atlasName;
    const std::string present = std::exchange(atlas, "101299999");
    m_reader->storyData->GetRole("ada")->SetAvatar(EAvatar::outfit, 2);
    const Ref<Actor> ada = m_roles->LoadActor("ada"), copy = m_roles->LoadMainActor();
    EXPECT_TRUE(ada->useShadow && copy->useShadow);

    atlas = present;
    // The name is put back in the copy's own unit item as well as in the role data.
    copy->GetStaticAvatar()->GetUnitItemList(EPartType::Cloth, EUnitType::cloth)[0]->imageData->atlasName = present;
    // News of an unrelated atlas must not lift the shadow. The next call uses 101299999, the name
    // in force when the actors were loaded, although the data names the present atlas again by
    // then.
    LogicMgr::Get()->m_SActorDownloadLogic->OnAtlasDownloadSuccess("101288888");
    EXPECT_TRUE(ada->useShadow);
    LogicMgr::Get()->m_SActorDownloadLogic->OnAtlasDownloadSuccess("101299999");
    for (const auto& actor : {ada, copy}) {
        EXPECT_TRUE(actor->normalObj->IsActive() && !actor->defaultShadow->IsActive());
        EXPECT_THAT(Layers(actor), Contains("outfit_2"));
    }
}

TEST_F(ActorTest, ASkeletalOutfitBringsItsAccessories) {
    Open(EBook::Skeletal);
    const Ref<Actor> mara = m_roles->GetRole("mara");
    mara->ChangeAvatar(EAvatar::outfit, 3);
    Enter("Mara", EScenePos::left);
    // Cloth "3" followed by necklace "1": outfit 3 brings the necklace along. Outfit 2 has none,
    // so below the same sum is just "2".
    EXPECT_EQ(Worn(mara, "cloth_main") + Worn(mara, "acc_necklace"), "31");
    mara->ChangeAvatar(EAvatar::outfit, 2);
    EXPECT_EQ(Worn(mara, "cloth_main") + Worn(mara, "acc_necklace"), "2");

    // A saved outfit of 0 must not undress the actor when the record is brought up to date.
    m_reader->storyData->GetRole("mara")->SetAvatar(EAvatar::outfit, 0);
    m_roles->UpdateMainActorRecord();
    EXPECT_EQ(Worn(mara, "cloth_main"), "2");

    Open(EBook::OldStyle);
    const Ref<Actor> wren = Enter("wren", EScenePos::left);
    wren->ChangeAvatar(EAvatar::hair, 2);
    wren->CloseAvatar(EAvatar::outfit);
    // Hair 2 stays while the closed outfit leaves its slot empty, hence a single "2".
    EXPECT_EQ(Worn(wren, "fa_front") + Worn(wren, "clothes_main"), "2");
}

TEST_F(ActorTest, ExpressionsRunOnIntoTheirLoops) {
    Open(EBook::Skeletal);
    const Ref<Actor> mara = Enter("mara", EScenePos::left);
    std::string text = "bone root\n";
    // Each animation lasts 0.1 seconds, so the half second run for each case below is long enough
    // for an opening animation to end and its successor to take over.
    for (const char* name : {"idle", "smile_s", "smile_l", "amazed_s", "wink", "sad_ce_s", "idle_ce_l", "shy_s"})
        text += Format("animation {0} length=0.1\n", name);
    mara->mSpine()->SetData(SkeletonData::Parse("moods", text));
    mara->OwnNode().Get<ActorAnimationMgr>()->Init(mara->mSpine());

    using enum EFaceExpress;
    // The names decide what follows: smile_s has its own smile_l, amazed_s has no loop and goes to
    // idle, and sad_ce_s goes to idle_ce_l. The shy opening stays on its track, and cry, which has
    // no animation here, ends in idle.
    const std::pair<EFaceExpress, const char*> cases[] = {{smile, "smile_l"},    {amazed, "idle"}, {wink, "smile_l"},
                                                          {sad_ce, "idle_ce_l"}, {shy, "shy_s"},   {cry, "idle"}};
    for (const auto& [expression, last] : cases) {
        mara->PlayAnimation(expression);
        RunSeconds(0.5f);
        EXPECT_EQ(mara->mSpine()->Tracks().Current(0)->animation->name, last);
    }
}

TEST_F(ActorTest, ALateSkeletonLeavesTheSpeakerAlone) {
    Open(EBook::Skeletal);
    m_reader->storyData->GetRole("twin")->SetAvatar(EAvatar::outfit, 2);
    const Ref<Actor> twin = Enter("twin", EScenePos::right), copy = m_roles->LoadFRActor("twin");
    EXPECT_TRUE(twin->defaultShadow->IsActive());
    const Ref<TextRenderer> waiting = twin->defaultShadow->Get<DefaultShadowAvatar>()->tmpText;
    List<std::string> texts;
    for (int second = 0; second < 4; ++second) {
        // The extra 0.05 seconds keeps each reading clear of the moment at which the dots change.
        // The readings fall at 1.05, 2.1, 3.15 and 4.2 seconds, and the fourth shows the count
        // starting over at one dot.
        RunSeconds(1.05f);
        texts.push_back(waiting->Text());
    }
    const std::string loading = Text("^text_loading2");
    EXPECT_THAT(texts, ElementsAre(loading + ".", loading + "..", loading + "...", loading + "."));
    m_roles->UnloadCurRole();
    const Ref<Actor> speaker = Enter("theo", EScenePos::right);

    // Gives twin a skeleton, that of mara, only after theo has taken over the same side of the
    // stage.
    AddResource(EResSubDir::role, "twin", "mara", "en_salt_letter");
    twin->ReloadRole();
    copy->ReloadRole();
    EXPECT_EQ(m_roles->curRole(), speaker);
    // Reloading dresses twin and drops its shadow but must not put it back on stage. The copy is
    // still in use, so it does become visible, and both wear the saved outfit 2.
    EXPECT_FALSE(twin->IsActiveSelf() || twin->useShadow);
    EXPECT_TRUE(copy->normalObj->IsActive());
    EXPECT_EQ(Worn(twin, "cloth_main") + Worn(copy, "cloth_main"), "22");
}

} // namespace
} // namespace Zandrel
