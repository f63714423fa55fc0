#include "engine/assets/Bundle.h"
#include "engine/io/Files.h"
#include "fuzz/Fuzz.h"
#include "game/resources/lists/FileList.h"

using namespace Zandrel;

FUZZ_TARGET(FileList,
            "File\tSize\tMd5\tLastWriteTime\tZipName\nBooks/a/bg/x_y.png\t5\tAB\t7\tp\nlobby-config.zip\t1\t\t\t\n",
            "IsDisk\tFile\n1\tStoryEditor/outfits/a_b/c.png\n0\t../x\n") {
    FileList list;
    list.Load("", input);
    FileInfoList files;
    list.CollectAllFile(files);
    for (const auto& file : files) {
        Fuzz::Require(Files::StaysInside(file->fileName), "a name climbs out");
        list.FindInfo(file->fileNameNoExt);
    }
}

FUZZ_TARGET(Bundle,
            Bundle::Encode({{EAssetKind::Text, "manifest", "a\tb\tc\n"}, {EAssetKind::Picture, "sky", "pixels"}})) {
    Bundle bundle("fuzzed", std::string(input));
    Fuzz::Require(Bundle::Encode(bundle.Items()) == input, "a bundle loses bytes");
    BundleManifest::From(bundle);
}
