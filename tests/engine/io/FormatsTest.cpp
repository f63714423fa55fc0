/*
 * Tests Base64, hashes, ciphers, seals and archives against fixed results, by round trips and with
 * broken input, which must throw DataError rather than give wrong bytes. The last test needs
 * processes that have made no archive yet, so it starts its own.
 */
#include <atomic>
#include <thread>

#include "engine/io/Crypto.h"
#include "engine/io/Zip.h"

using namespace Engine;

TEST(Base64, ReadsTheStandardFormAndNothingElse) {
    // The last pair gives the sextets 62, 63, 63, 62, which are the two characters where the URL
    // form of Base64 differs. Space around the text is skipped.
    for (const auto& [bytes, text] :
         Dict<std::string, std::string>{{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}}) {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(" " + text + "\r\n"), bytes);
    }
    // In turn: no padding, too little, a lone character with only 6 bits, text after the padding,
    // a foreign character, and padding in front.
    for (const char* text : {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9*", "=Zm8"})
        EXPECT_THROW(Base64::Decode(text), DataError) << text;
}

TEST(Crypto, AgreesWithTheOpenSslCommand) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    EXPECT_EQ(Hex::Lower(Crypto::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    // The 10 bytes are padded to one AES block of 16; DES, with blocks of 8, pads them to two.
    EXPECT_EQ(Base64::Encode(Crypto::AesCbcEncrypt("lighthouse", key, iv)), "5udqSDD1TnKJOFCRlZr9Kw==");
    EXPECT_EQ(Base64::Encode(Crypto::DesCbcEncrypt("lighthouse", "01234567", "fedcba98")), "9o0RkWQ3A9LZB5AT+ky/Uw==");
    EXPECT_EQ(Crypto::DesEcbDecrypt(Base64::Decode("/M3mivPMjEtdwZa0I0a0MQ=="), "01234567"), "lighthouse");
    EXPECT_THROW(Crypto::AesCbcEncrypt("x", "short", iv), DataError);
    EXPECT_THROW(Crypto::AesCbcDecrypt("not a block", key, iv), DataError);
}

TEST(Crypto, BlocksFromTheMiddleDecryptWithTheBlockBeforeThemAsTheVector) {
    const std::string key = "0123456789abcdef", iv = "fedcba9876543210";
    std::string plain;
    // 37 is odd, so these 100 bytes all differ and no block can pass for another.
    for (int i = 0; i < 100; ++i) plain += static_cast<char>(i * 37);
    const std::string cipher = Crypto::AesCbcEncrypt(plain, key, iv);
    constexpr std::size_t Block = Crypto::AesBlockSize;
    EXPECT_EQ(Crypto::AesCbcDecryptBlocks(cipher.substr(0, 2 * Block), key, iv), plain.substr(0, 2 * Block));
    // CBC mixes each block with the cipher block before it, so blocks 3 and 4, bytes 48 to 79,
    // need bytes 32 to 47 as their vector.
    EXPECT_EQ(Crypto::AesCbcDecryptBlocks(cipher.substr(3 * Block, 2 * Block), key, cipher.substr(2 * Block, Block)),
              plain.substr(3 * Block, 2 * Block));
    EXPECT_THROW(Crypto::AesCbcDecryptBlocks(cipher.substr(0, Block + 1), key, iv), DataError);
}

TEST(Crypto, ASealShowsAnyChange) {
    const std::string sealed = Crypto::Seal("token", "secret");
    EXPECT_EQ(Crypto::Unseal(sealed, "secret"), "token");
    // Sealing the same text twice gives different results, so seals can't be compared to find
    // equal texts.
    EXPECT_NE(Crypto::Seal("token", "secret"), sealed);
    EXPECT_THROW(Crypto::Unseal(sealed, "other"), DataError);
    // Flips one bit in each byte in turn, so a byte that the check leaves out would show.
    for (std::size_t i = 0; i < sealed.size(); ++i) {
        std::string changed = sealed;
        changed[i] ^= 1;
        EXPECT_THROW(Crypto::Unseal(changed, "secret"), DataError);
    }
}

TEST(Archives, CutOrOversizedDataIsAnError) {
    // The lambdas capture nothing and so convert to function pointers, which gives Zip the same
    // shape as the other two.
    const struct {
        std::string (*pack)(std::string_view);
        std::string (*unpack)(std::string_view, std::size_t);
    } formats[] = {
        {Gzip::Compress, Gzip::Decompress},
        {Lzma::Compress, Lzma::Decompress},
        {[](std::string_view bytes) {
             return Zip::Pack({{"a", std::string(bytes)}});
         },
         [](std::string_view packed, std::size_t limit) { return Zip::Unpack(packed, "", limit)[0].bytes; }},
    };
    const std::string plain(1 << 20, 'z');
    for (const auto& [pack, unpack] : formats) {
        const std::string packed = pack(plain);
        EXPECT_TRUE(unpack(packed, plain.size()) == plain);
        EXPECT_EQ(unpack(pack(""), 0), "");
        // The limit is inclusive: 1,048,576 bytes fit a limit of that size, and one byte less must
        // throw.
        EXPECT_THROW(unpack(packed, plain.size() - 1), DataError);
        for (std::size_t size : {std::size_t(0), std::size_t(7), packed.size() / 2})
            EXPECT_THROW(unpack(packed.substr(0, size), plain.size()), DataError);
    }
}

TEST(Archives, AZipChecksItsPasswordAndItsContent) {
    const std::string story = Crypto::RandomBytes(400);
    const std::string locked = Zip::Pack({{"a/"}, {"a/é.txt", story}}, "word");
    // Entry 0 is the folder "a/", so the file is entry 1.
    EXPECT_EQ(Zip::Unpack(locked, "word")[1].name, "a/é.txt");
    EXPECT_EQ(Zip::Unpack(locked, "word")[1].bytes, story);
    EXPECT_THROW(Zip::Unpack(locked), DataError);
    EXPECT_THROW(Zip::Unpack(locked, "wrong"), DataError);

    std::string damaged = Zip::Pack({{"a", story}});
    // Random bytes hardly shrink, so byte 200 lies inside the 400 bytes of content, past the
    // header and name.
    damaged[200] ^= 1;
    EXPECT_THROW(Zip::Unpack(damaged), DataError);
    EXPECT_TRUE(Zip::Unpack(Zip::Pack({})).empty());
}

// The packer zips from many threads at once; the first archives of a process are where that could go wrong.
TEST(Archives, ThreadsMakingTheFirstArchivesOfAProcessAtOnceAllSucceed) {
    // In this style each EXPECT_EXIT runs the test program anew. A plain fork would inherit
    // whatever earlier tests had already set up.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto firstArchivesAtOnce = [] {
        constexpr int Threads = 48;
        std::atomic<int> waiting = Threads, failed = 0;
        List<std::thread> threads;
        for (int i = 0; i < Threads; ++i)
            threads.emplace_back([&] {
                // Holds each thread until all 48 have started, so that they reach Pack together.
                for (--waiting; waiting > 0;) std::this_thread::yield();
                try {
                    Zip::Pack({{"a", "b"}});
                } catch (const DataError&) {
                    // Counted here because an exception that left the thread would end the
                    // process. At most 48 can fail, which an exit status holds without wrapping to
                    // 0.
                    ++failed;
                }
            });
        for (std::thread& thread : threads) thread.join();
        std::exit(failed);
    };
    for (int run = 0; run < 20; ++run) EXPECT_EXIT(firstArchivesAtOnce(), testing::ExitedWithCode(0), "");
}
