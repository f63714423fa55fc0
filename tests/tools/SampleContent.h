/*
 * Writes a small project into a temporary folder and packs it on demand, as a base for test
 * fixtures. Put adds sources, Repack runs the packer with the current options, and Output reads
 * what it wrote. The options are shared by Repack and Output, so moving the output folder moves
 * both.
 */
#pragma once

#include "support/TempFolder.h"
#include "tools/pack/Packer.h"

#include "engine/io/Files.h"

/// A small project to pack, with something in every root.
class SampleContent {
public:
    SampleContent() {
        Put("content/a/tables/world_param.tsv", "Key\tValue\nspeed\t1\n");
        Put("content/a/sprites/ui_hall/star.svg", Drawing(8, "red", R"(border="1 2 3 4")"));
        Put("content/a/sprites/ui_mulLanguage/ok_en.svg", Drawing(5));
        Put("content/a/sprites/ui_mulLanguage/no_en.svg", Drawing(5));
        Put("content/a/sprites/ui_mulLanguage/ok_fr.svg", Drawing(6));
        Put("content/a/files/System/Texture/Picture/sky.svg", Drawing(10));
        Put("content/a/files/lobby/banner/sale.svg", Drawing(11));
        Put("content/a/files/ResourcesWardrobe/basics.zip/hat/icon_hat.svg", Drawing(12));
        // Both books get the same files; only the_lost_key gets a body sprite below.
        for (const std::string book : {"quillmere_vow_remake", "the_lost_key"}) {
            Put("content/books/" + book + "/bg/hall.svg", Drawing(13));
            Put("content/books/" + book + "/bg/yard/yard.xml", R"(<Node tag="Cache"/>)");
            Put("content/books/" + book + "/cover/book_" + book + ".svg", Drawing(14));
            Put("content/books/" + book + "/config/role.txt", std::string(20000, 'r'));
        }
        Put("content/books/the_lost_key/sprites/101200001/body.svg", Drawing(15));
    }

    static std::string Drawing(int side, std::string_view color = "red", std::string_view attributes = {}) {
        // The attributes land on the root element, which is how a border or a video's settings
        // reach the packer.
        return Engine::Format(R"(<svg viewBox="0 0 {0} {0}" {2}><rect width="{0}" height="{0}" fill="{1}"/></svg>)",
                              side, color, attributes);
    }

    // Writes over a file already at that path, which is how tests change a source between packs.
    void Put(const std::string& path, std::string_view bytes) {
        Engine::Files::Write(folder / path, bytes, {.sync = false});
    }
    std::string Output(const std::string& path) const { return Engine::Files::Read(options.outputFolder + "/" + path); }
    Pack::Result Repack() const { return Pack::Run(options); }

    // Must stay above options, whose paths are built from it: members are initialised in the order
    // they are declared.
    TempFolder folder;
    Pack::Options options{folder / "content", folder / "src", folder / "out", folder / "cache"};
};
