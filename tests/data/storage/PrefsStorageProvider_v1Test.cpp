#include "data/storage/PrefsStorageProvider_v1.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/TempPreferences.h"
#include "data/prefs/RateUsData.h"
#include "data/storage/DateTime.h"
#include "engine/core/Exceptions.h"

using Data::DateTime;
using Data::DateTimeKind;
using Engine::PreferenceStore;

namespace {

// Neither enumerator is zero, so the zero a missing key yields cannot be mistaken for a real
// shade.
enum class Shade : std::int32_t { Light = 1, Deep = 7 };

struct Record {
    int a = 0;
    std::string b;
    friend bool operator==(const Record&, const Record&) = default;
};
// The macro uses the member names as JSON keys and requires both when reading. It must stand in
// the same namespace as Record for the JSON library to find the functions.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, a, b)

class PrefsStorageProvider_v1Test : public ::testing::Test {
protected:
    QuendaTests::TempPreferences prefs;
    Data::PrefsStorageProvider_v1& storage = prefs.Storage();
    PreferenceStore& store = prefs.Store();
};

}  // namespace

TEST_F(PrefsStorageProvider_v1Test, EachTypeIsStoredAsItsKindAndEncoding) {
    storage.SetValue("s", std::string("héllo"));
    // A string literal arrives as a character pointer and must be stored as text, not turned into
    // a boolean.
    storage.SetValue("literal", "text");
    storage.SetValue("t", true);
    storage.SetValue("f", false);
    storage.SetValue("u8", std::uint8_t{200});
    storage.SetValue("i8", std::int8_t{-5});
    storage.SetValue("i16", std::int16_t{-30000});
    storage.SetValue("u16", std::uint16_t{60000});
    storage.SetValue("i32", std::int32_t{-123456});
    storage.SetValue("f32", 1.5f);
    storage.SetValue("f64", 0.1);
    storage.SetValue("i64", std::int64_t{-9000000000});
    storage.SetValue("u64", std::uint64_t{18446744073709551615ull});
    storage.SetValue("enum", Shade::Deep);
    storage.SetValue("list", std::vector<int>{1, 2, 3});
    storage.SetValue("record", Record{4, "x y"});
    storage.SetValue("date", DateTime::FromParts(2022, 5, 6, 7, 8, 9, DateTimeKind::Utc, 1'000'000));

    // The text is compared for String entries and the integer for Int entries; a Float entry has
    // just its kind checked in the loop.
    struct Expect {
        const char* key;
        PreferenceStore::Kind kind;
        std::string text;  // for strings
        std::int32_t integer;
    };
    // Booleans and integers up to 32 bits fit an Int entry. Doubles and 64-bit integers go in as
    // text, since an Int or Float entry could not hold them exactly. An enum is its number as
    // text. Lists, records and date-times are JSON, which is why the date carries quotation marks
    // and the plain string does not.
    const Expect expected[] = {
        {"s", PreferenceStore::Kind::String, "héllo", 0},
        {"literal", PreferenceStore::Kind::String, "text", 0},
        {"t", PreferenceStore::Kind::Int, "", 1},
        {"f", PreferenceStore::Kind::Int, "", 0},
        {"u8", PreferenceStore::Kind::Int, "", 200},
        {"i8", PreferenceStore::Kind::Int, "", -5},
        {"i16", PreferenceStore::Kind::Int, "", -30000},
        {"u16", PreferenceStore::Kind::Int, "", 60000},
        {"i32", PreferenceStore::Kind::Int, "", -123456},
        {"f32", PreferenceStore::Kind::Float, "", 0},
        {"f64", PreferenceStore::Kind::String, "0.10000000000000001", 0},
        {"i64", PreferenceStore::Kind::String, "-9000000000", 0},
        {"u64", PreferenceStore::Kind::String, "18446744073709551615", 0},
        {"enum", PreferenceStore::Kind::String, "7", 0},
        {"list", PreferenceStore::Kind::String, "[1,2,3]", 0},
        {"record", PreferenceStore::Kind::String, R"({"a":4,"b":"x y"})", 0},
        {"date", PreferenceStore::Kind::String, "\"2022-05-06T07:08:09.1Z\"", 0},
    };
    for (const auto& e : expected) {
        // ASSERT ends the test at a wrong kind, so the getters below are used just on entries of
        // their own kind.
        ASSERT_EQ(store.KindOf(e.key), e.kind) << e.key;
        if (e.kind == PreferenceStore::Kind::String) {
            EXPECT_EQ(store.GetString(e.key), e.text) << e.key;
        } else if (e.kind == PreferenceStore::Kind::Int) {
            EXPECT_EQ(store.GetInt(e.key), e.integer) << e.key;
        }
    }
    // 1.5 is exact in binary, so plain equality is enough.
    EXPECT_EQ(store.GetFloat("f32"), 1.5f);
}

TEST_F(PrefsStorageProvider_v1Test, ValuesReadBackAfterFlushAndReload) {
    // Two thirds has no finite binary or decimal form, so the stored text must carry enough digits
    // to give back the same bits.
    const double awkward = 2.0 / 3.0;
    storage.SetValue("f64", awkward);
    storage.SetValue("u64", std::numeric_limits<std::uint64_t>::max());
    storage.SetValue("i64", std::numeric_limits<std::int64_t>::min());
    storage.SetValue("enum", Shade::Light);
    // The quotation marks inside the string must be escaped in the JSON and restored on reading.
    storage.SetValue("record", Record{-1, "\"quoted\""});
    storage.SetValue("rate", Data::RateUsData(DateTime::FromParts(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc), true));
    storage.SetValue("i16", std::int16_t{-2});
    // Reopen drops what was not flushed, so this has to come first.
    storage.Flush();
    prefs.Reopen();
    auto& reopened = prefs.Storage();

    EXPECT_EQ(std::bit_cast<std::uint64_t>(reopened.GetValue<double>("f64")), std::bit_cast<std::uint64_t>(awkward));
    EXPECT_EQ(reopened.GetValue<std::uint64_t>("u64"), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(reopened.GetValue<std::int64_t>("i64"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(reopened.GetValue<Shade>("enum"), Shade::Light);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(reopened.GetValue<Record>("record"), (Record{-1, "\"quoted\""}));
    EXPECT_EQ(reopened.GetValue<Data::RateUsData>("rate"),
              Data::RateUsData(DateTime::FromParts(2020, 1, 2, 3, 4, 5, DateTimeKind::Utc), true));
    EXPECT_EQ(reopened.GetValue<std::int16_t>("i16"), -2);
}

TEST_F(PrefsStorageProvider_v1Test, IntegersAreCutToTheRequestedWidth) {
    // The low bits are kept: 0x12345 cut to one byte is 0x45 and to two bytes 0x2345.
    store.SetInt("n", 0x12345);
    EXPECT_EQ(storage.GetValue<std::uint8_t>("n"), 0x45);
    EXPECT_EQ(storage.GetValue<std::uint16_t>("n"), 0x2345);
    store.SetInt("n", 0xFFFF);
    // All sixteen bits are set, which reads as -1 in a signed 16-bit type, while the 32-bit read
    // below still gives 65535.
    EXPECT_EQ(storage.GetValue<std::int16_t>("n"), -1);
    EXPECT_EQ(storage.GetValue<std::int8_t>("n"), -1);
    EXPECT_EQ(storage.GetValue<std::int32_t>("n"), 0xFFFF);
}

TEST_F(PrefsStorageProvider_v1Test, BooleansAreTrueOnlyForOne) {
    // The test is equality with 1, not being nonzero, so 2 and -1 read as false. The default
    // passed is true, which shows that a false result comes from the stored entry.
    for (const auto& [stored, expected] : {std::pair{1, true}, {0, false}, {2, false}, {-1, false}}) {
        store.SetInt("b", stored);
        EXPECT_EQ(storage.GetValue<bool>("b", true), expected) << stored;
    }
}

TEST_F(PrefsStorageProvider_v1Test, MissingKeysReadAsTheDefaultForEveryType) {
    EXPECT_EQ(storage.GetValue<std::string>("none", "fallback"), "fallback");
    EXPECT_EQ(storage.GetValue<std::string>("none"), "");
    EXPECT_TRUE(storage.GetValue<bool>("none", true));
    EXPECT_EQ(storage.GetValue<std::uint8_t>("none", 9), 9);
    EXPECT_EQ(storage.GetValue<std::int16_t>("none", -7), -7);
    EXPECT_EQ(storage.GetValue<std::int32_t>("none", 42), 42);
    EXPECT_EQ(storage.GetValue<float>("none", 2.5f), 2.5f);
    EXPECT_EQ(storage.GetValue<double>("none", 0.1), 0.1);
    EXPECT_EQ(storage.GetValue<std::int64_t>("none", -5), -5);
    EXPECT_EQ(storage.GetValue<std::uint64_t>("none", 18446744073709551615ull), 18446744073709551615ull);
    EXPECT_EQ(storage.GetValue<Record>("none", Record{3, "d"}), (Record{3, "d"}));
    // With no default given, the result is the type's zero value, even where that names no
    // enumerator.
    EXPECT_EQ(storage.GetValue<Shade>("none"), Shade{0});
    // Reading with a default does not create the entry.
    EXPECT_FALSE(storage.HasKey("none"));
}

TEST_F(PrefsStorageProvider_v1Test, TryGetValueReportsPresence) {
    // Starts at 99 to show that a miss overwrites the output with zero instead of leaving it
    // alone.
    std::uint64_t version = 99;
    EXPECT_FALSE(storage.TryGetValue("version", version));
    EXPECT_EQ(version, 0u);
    storage.SetValue("version", std::uint64_t{3});
    EXPECT_TRUE(storage.TryGetValue("version", version));
    EXPECT_EQ(version, 3u);

    Record record{1, "x"};
    EXPECT_FALSE(storage.TryGetValue("record", record));
    // A miss resets a record as a whole, so both its 1 and its "x" are gone.
    EXPECT_EQ(record, Record{});
}

TEST_F(PrefsStorageProvider_v1Test, OptionalsAndNullPointersWriteTheirValueOrNull) {
    // An empty optional is written as the JSON text null. The key therefore exists afterwards,
    // which is different from deleting it.
    storage.SetValue("empty", std::optional<DateTime>{});
    EXPECT_TRUE(storage.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty"), "null");

    // A filled optional is stored just as its value would be, here as an Int entry holding 1 and
    // not as JSON.
    storage.SetValue("flag", std::optional<bool>{true});
    EXPECT_EQ(store.KindOf("flag"), PreferenceStore::Kind::Int);
    EXPECT_EQ(store.GetInt("flag"), 1);

    storage.SetValue("wide", std::optional<std::uint64_t>{12});
    EXPECT_EQ(store.GetString("wide"), "12");

    // Shared pointers follow the same rule: null without an object, otherwise the JSON of the
    // record pointed to.
    storage.SetValue("pointer", std::shared_ptr<Record>{});
    EXPECT_EQ(store.GetString("pointer"), "null");
    storage.SetValue("pointer", std::make_shared<Record>(Record{2, "p"}));
    EXPECT_EQ(store.GetString("pointer"), R"({"a":2,"b":"p"})");

    // A null C string is no text (and must not be read as one); nullopt is an empty optional.
    const char* noText = nullptr;
    storage.SetValue("cstring", noText);
    EXPECT_EQ(store.GetString("cstring"), "null");
    storage.SetValue("nullopt", std::nullopt);
    EXPECT_EQ(store.GetString("nullopt"), "null");

    // Writing never deletes; "null" read into a record or a date-time is an error.
    EXPECT_THROW(storage.GetValue<DateTime>("empty"), Engine::FormatException);
    EXPECT_THROW(storage.GetValue<Record>("empty"), Engine::FormatException);
}

TEST_F(PrefsStorageProvider_v1Test, EmptyTextReadsAsTheDefaultForJsonTypes) {
    store.SetString("record", "");
    EXPECT_EQ(storage.GetValue<Record>("record", Record{5, "five"}), (Record{5, "five"}));
}

TEST_F(PrefsStorageProvider_v1Test, UnreadableTextIsAnErrorNamingTheKey) {
    store.SetString("f64", "1,5");
    store.SetString("u64", "-3");
    store.SetString("json", "{not json");
    try {
        storage.GetValue<double>("f64");
        FAIL();
    } catch (const Engine::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("\"f64\""), std::string::npos) << error.what();
    }
    EXPECT_THROW(storage.GetValue<std::uint64_t>("u64"), Engine::OverflowException);
    try {
        storage.GetValue<Record>("json");
        FAIL();
    } catch (const Engine::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("\"json\""), std::string::npos) << error.what();
    }
    store.SetString("deep", std::string(100000, '[') + std::string(100000, ']'));
    try {
        storage.GetValue<Record>("deep");
        FAIL();
    } catch (const Engine::FormatException& error) {
        EXPECT_NE(std::string(error.what()).find("deeper than 64 levels"), std::string::npos) << error.what();
    }
    // Nothing was changed by the failed reads.
    EXPECT_EQ(store.GetString("json"), "{not json");
}

TEST_F(PrefsStorageProvider_v1Test, DeleteAndFlushReachTheFile) {
    storage.SetValue("keep", 1);
    storage.SetValue("drop", 2);
    storage.DeleteEntry("drop");
    // Deletion shows at once in memory, before any flush.
    EXPECT_FALSE(storage.HasKey("drop"));
    prefs.Reopen();
    EXPECT_FALSE(prefs.Storage().HasKey("keep"));  // never flushed

    // After Reopen the storage is fetched through prefs again, and this time the value is flushed
    // before the next Reopen.
    prefs.Storage().SetValue("keep", 1);
    prefs.Storage().Flush();
    prefs.Reopen();
    EXPECT_EQ(prefs.Storage().GetValue<int>("keep"), 1);
}

// Each storage is over its own store, with its own write-failure handler: a test's store
// or a second data folder's never sees another's values or reports.
TEST(PrefsStorageProvider_v1, EachStorageReadsWritesAndReportsOnlyForItsOwnStore) {
    QuendaTests::TempPreferences first, second;
    first.Storage().SetValue("k", 1);
    EXPECT_TRUE(first.Storage().HasKey("k"));
    EXPECT_FALSE(second.Storage().HasKey("k"));
    int told = 0;
    first.Storage().SetWriteFailureHandler([&](const std::exception* error) { told += error ? 100 : 1; });
    second.Storage().Flush();
    EXPECT_EQ(told, 0);
    first.Storage().Flush();
    EXPECT_EQ(told, 1) << "a flush that works hands the handler null";
}
