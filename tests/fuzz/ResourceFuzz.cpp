/*
 * Reads file lists, bundles and wardrobe descriptions, and checks with Require what must hold for
 * whatever was accepted. Input refused with an Error passes, so the checks see only what the
 * parsers let in.
 */
#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzz.h"
#include "game/resources/ResourceHelpers.h"
#include "game/resources/install/ConfigFileVersionInfo.h"
#include "game/resources/lists/FileList.h"
#include "game/wardrobe/model/WardrobeItemImageData.h"

using namespace Zandrel;

FUZZ_TARGET(FileList,
            "File\tSize\tMd5\tLastWriteTime\tZipName\nBooks/a/bg/x_y.png\t5\tAB\t7\tp\nlobby-config.zip\t1\t\t\t\n",
            "IsDisk\tFile\n1\tStoryEditor/outfits/a_b/c.png\n0\t../x\n") {
    FileList list;
    list.Load("", input);
    FileInfoList files;
    list.CollectAllFile(files);
    for (const auto& file : files) {
        // Load must take the seed's "../x" row without throwing, yet such a name must not come out
        // of CollectAllFile.
        Fuzz::Require(Files::StaysInside(file->fileName), "a name climbs out");
        list.FindInfo(file->fileNameNoExt);
    }
}

FUZZ_TARGET(Bundle,
            Bundle::Encode({{EAssetKind::Text, "manifest", "a\tb\tc\n"}, {EAssetKind::Picture, "sky", "pixels"}})) {
    Bundle bundle("fuzzed", std::string(input));
    // Encoding the items must give back the input byte for byte, so the constructor has to refuse
    // any bytes that the items would not reproduce.
    Fuzz::Require(Bundle::Encode(bundle.Items()) == input, "a bundle loses bytes");
    BundleManifest::From(bundle);
}

// The packaged list of bundles that the first start installs into the data folder, and the copy of it kept there.
FUZZ_TARGET(PackageList, "FileName\tVersion\tMd5\nbooks-common-bg\t3\tab12\nlobby-config\t1\t\n",
            "FileName\tMd5\n../../escape\tx\n") {
    ConfigFileVersionInfoList list;
    list.LoadContent("FileList.txt", input);
    // Walks a copy of the rows, since Put works on the list itself inside the loop.
    for (const auto& row : List(list.values())) {
        const std::string name = row->FileName + ".assetbundle";
        // An unsafe name may stand in the list; only one that IsSafeName accepts has to stay
        // inside.
        Fuzz::Require(!ResourceHelpers::IsSafeName(name) || Files::StaysInside(name), "a bundle lands outside");
        list.Put(row);
        Fuzz::Require(list.Find(row->FileName) != nullptr, "a bundle put in is not found");
    }
}

// The description beside a wardrobe item's pictures, which comes with the item's downloaded pack.
FUZZ_TARGET(
    WardrobeItemImages,
    R"({"images":[{"mResName":"face_x_1_2","mLayer":"3","mOffX":0,"mOffY":"0.5","mScaleX":-1},)"
    R"({"mResName":"cut","mLayer":4,"mOffX":0,"mOffY":0,"mSpecialType":1,"mMaskLayer":[{"front":5,"back":"2"}]}]})") {
    const WardrobeItemImageData data(input);
    // An image of any type but Mask must keep both ends of its range at zero.
    for (const WardrobeSpriteData& image : data.images)
        Fuzz::Require(image.mSpecialType == int(EWardrobeSpriteType::Mask) || (image.mFront == 0 && image.mBack == 0),
                      "a plain image has a mask range");
}
