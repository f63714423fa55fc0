#include "engine/gfx/Bitmap.h"
#include "engine/io/Encoding.h"
#include "standin/service/support/LocalServiceTest.h"

namespace Zandrel::Service {
namespace {

using WardrobeRules = LocalServiceTest;

// Items of the packed wardrobe: a blouse for 30 diamonds, a skirt for 20 R coins, a free default bodice, a gown got
// from a book, a withdrawn gown, and a corset for 45 diamonds.
constexpr int Blouse = 100041, Skirt = 100061, Bodice = 100021, BookGown = 100091, OldGown = 100099, Corset = 100042;

std::string Buy(std::initializer_list<int> ids, int diamond, int rMoney, bool useProp = false, int propNum = 0) {
    std::string list;
    for (int id : ids) list += (list.empty() ? "" : ",") + Concat(id);
    return Format("'wardrobeList':[{}],'diamond':{},'rMoney':{},'useProp':{},'propNum':{}", list, diamond, rMoney,
                  useProp ? "true" : "false", propNum);
}

std::string Jpeg() {
    Bitmap picture(4, 4);
    return Base64::Encode(picture.EncodeJpeg());
}

TEST_F(WardrobeRules, RefusesWhatCannotBeBoughtAndChargesOnce) {
    Control("set user.rMoney=50");
    const std::string refusals[] = {
        Buy({424242}, 10, 0),         Buy({OldGown}, 10, 0), Buy({Bodice}, 0, 0),   Buy({BookGown}, 0, 0),
        Buy({Blouse, Blouse}, 60, 0), Buy({Blouse}, 29, 0),  Buy({Blouse}, 30, 20), Buy({}, 0, 0),
    };
    for (const std::string& request : refusals) Check(546, request, "code=98");
    Expect("user.diamond=100 user.rMoney=50");

    Check(546, Buy({Blouse, Skirt}, 30, 20));
    Expect("user.diamond=70 user.rMoney=30 user.wardrobe.items.100041=1 user.wardrobe.items.100061=1");
    Check(546, Buy({Blouse}, 30, 0), "code=98");
    Check(544, "", "wardrobeList.size=2 getNewWardrobeNum=0 diamondForProp=17");
    Check(544, "", "zipDownloadList.size=2 zipDownloadList.0.zipName=wardrobe_basic");
}

TEST_F(WardrobeRules, PassesPayTheWholeDiamondCost) {
    Control("set user.diamond=10 user.propList=[{'propId':103,'propNum':3}]");
    Check(546, Buy({Corset}, 0, 0, true, 2), "code=98");
    Check(546, Buy({Corset}, 45, 0), "code=98");
    Check(546, Buy({Corset}, 0, 0, true, 3));
    Expect("user.diamond=10 user.propList.size=0 user.wardrobe.items.100042=1");
    Control("set user.wardrobe.diamondForProp=0 user.propList=[{'propId':103,'propNum':3}]");
    Check(546, Buy({Blouse}, 0, 0, true, 2), "code=98");
}

TEST_F(WardrobeRules, SavesOnlyAnOwnedOutfitWithReadablePictures) {
    const std::string pictures = Format("'headIcon':'{0}','photo':'{0}'", Jpeg());
    Check(551, "", "curWardrobeKey= curWardrobeList.size=0");
    Check(545, Format("'wardrobeList':[{}],'curWardrobeName':'female',{}", Blouse, pictures), "code=98");
    Check(545, Format("'wardrobeList':[{},100022],'curWardrobeName':'female',{}", Bodice, pictures), "code=98");
    Check(545, Format("'wardrobeList':[{}],'curWardrobeName':'other',{}", Bodice, pictures), "code=98");
    Check(545, Format("'wardrobeList':[{}],'curWardrobeName':'female','headIcon':'bm90','photo':'bm90'", Bodice),
          "code=98");
    Check(545, Format("'wardrobeList':[100001,{}],'curWardrobeName':'female',{}", Bodice, pictures));
    Expect("user.wardrobe.current=female");
    Check(544, "", "curWardrobeName=female curWardrobes.female=[100001,100021]");
    // The profile's refresh brings the outfit to a device that never opened the wardrobe.
    Check(551, "", "curWardrobeKey=female curWardrobeList=[100001,100021]");
}

TEST_F(WardrobeRules, TheGuideCreditsItsItemOnce) {
    Check(576, "");
    Check(576, "");
    Check(544, "", "getNewWardrobeNum=1 wardrobeList.size=1 wardrobeList.0.propId=300505");
    Expect("user.wardrobeGuideFinished=1");
}

// The worth of the owned pieces (2 stars each here) reaches every reader as the pieces come, bought or given, and
// stays for the next sign-in, before the wardrobe is ever opened.
TEST_F(WardrobeRules, TheClosetScoreIsKeptAsThePiecesChange) {
    const std::string board = "'rankType':1,'page':0,'pageCount':20,'requireUser':true";
    Check(546, Buy({Blouse}, 30, 0));
    Check(547, board, "userScore=2 userRank=0 rankList.size=1 rankList.0.score=2");
    Check(576, "");
    Check(6, "", "playerInfo.score=4");
    Check(535, Format("'playerId':{}", m_player.userId), "playerInfo.score=4");
    Check(547, board, "userScore=4 rankList.0.score=4");
    Check(544, "", "wardrobeScore=4");
}

} // namespace
} // namespace Zandrel::Service
