/*
 * Checks lookup in the resource store by path: loading as bytes or text, asking whether a path
 * exists, and listing by prefix. The tests read three small entries under test/, so the expected
 * sizes and names must change together with those entries.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace {

using Engine::Resources;

TEST(Resources, LoadsBytesAndText) {
    auto bytes = Resources::LoadBytes("test/bytes.bin");
    ASSERT_EQ(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 'a');
    EXPECT_EQ(bytes[2], 0);  // embedded zero bytes are kept
    EXPECT_EQ(bytes[3], 0xff);
    EXPECT_EQ(Resources::LoadText("test/greeting.txt"), "Hello, resources.\n");
    // The byte-order mark stays in the bytes but not in the text.
    EXPECT_EQ(Resources::LoadText("test/bom.json"), "{\"bom\": true}\n");
    // Three bytes of UTF-8 byte-order mark plus 14 of text, the newline included, make 17.
    EXPECT_EQ(Resources::LoadBytes("test/bom.json").size(), 17u);
}

TEST(Resources, MissingPathIsKeyNotFoundNamingIt) {
    // A path must match a stored one exactly: the empty path, a folder with or without its slash,
    // a leading slash and different letter case all miss.
    for (const char* path : {"test/nothing.txt", "", "test", "test/", "/test/greeting.txt", "TEST/greeting.txt"}) {
        EXPECT_FALSE(Resources::Exists(path)) << path;
        try {
            Resources::LoadText(path);
            FAIL() << "no error for " << path;
        } catch (const Engine::KeyNotFoundException& e) {
            EXPECT_EQ(e.Key(), path);
            EXPECT_NE(std::string(e.what()).find(std::string("\"") + path + "\""), std::string::npos) << e.what();
        }
        EXPECT_THROW(Resources::LoadBytes(path), Engine::KeyNotFoundException);
    }
    EXPECT_TRUE(Resources::Exists("test/greeting.txt"));
}

TEST(Resources, ListsByPrefixInOrder) {
    std::vector<std::string_view> expected{"test/bom.json", "test/bytes.bin", "test/greeting.txt"};
    EXPECT_EQ(Resources::List("test/"), expected);
    EXPECT_EQ(Resources::List("test/b"), (std::vector<std::string_view>{"test/bom.json", "test/bytes.bin"}));
    EXPECT_TRUE(Resources::List("no-such-folder/").empty());
    auto all = Resources::List();
    // Only a lower bound, since listing without a prefix may also return entries outside test/.
    EXPECT_GE(all.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
}

}  // namespace
