/*
 * Covers the truck lock record from its XML text to its use in the showroom. ObjectSerializer
 * turns a SelectorSave into the stored string and back; SaveData takes prices from a JSON asset,
 * and SetDefaultValue either writes a first record to PlayerPrefs or reads the stored one,
 * depending on the UserAccount stage. Purchases then change that record and the gold. Loaded
 * assets are shared, so the fixture forgets them before each test, and SetDefaultValue has to run
 * before a purchase has locks and prices to work on.
 */
#include "../platform/engine/HostileJson.h"
#include "CoreFixture.h"
#include "engine/DevLog.h"

#include <filesystem>
#include <fstream>
#include "core/ObjectSerializer.h"
#include "core/SaveData.h"
#include "core/StoreKeys.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"

namespace {
// Compared character for character, so indentation, line breaks, attribute order and the missing
// final newline are all part of the expected form. The declaration says utf-16 although the text
// is held in a plain std::string.
const std::string threeTrucks =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SelectorSave xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "  <Locked>\n"
    "    <boolean>false</boolean>\n"
    "    <boolean>true</boolean>\n"
    "    <boolean>true</boolean>\n"
    "  </Locked>\n"
    "  <ItemsAmount>\n"
    "    <int>0</int>\n"
    "    <int>5000</int>\n"
    "    <int>-12</int>\n"
    "  </ItemsAmount>\n"
    "</SelectorSave>";
// The same record as the text above; the negative amount makes sure that signs survive.
const SelectorSave threeTrucksRecord{{false, true, true}, {0, 5000, -12}};

class SaveDataTest : public CoreFixture {
protected:
    SaveDataTest() {
        // Must come before Load, which would otherwise hand back the asset object a previous test
        // has changed.
        SaveData::ForgetLoaded(engine);  // a test may change the shared asset's record
        std::string error;
        data = SaveData::Load(engine, "tests/fixtures/core/SaveData.json", "SaveData.json", error);
        EXPECT_NE(data, nullptr) << error;
        Scene& scene = engine.scenes.CreateScene("Showroom");
        for (const char* name : {"Truck0", "Truck1", "Truck2"}) trucks.emplace_back(scene.CreateObject(name));
    }
    std::shared_ptr<SaveData> data;
    // These are references to scene objects, so a truck destroyed by a test stays in the list as
    // an absent entry and the indexes do not shift.
    std::vector<Ref<GameObject>> trucks;
};
}  // namespace

TEST(ObjectSerializer, WritesTheRecordExactlyInTheStoredForm) {
    EXPECT_EQ(ObjectSerializer::Serialize(threeTrucksRecord), threeTrucks);
    // An empty list is written as one self-closing element rather than left out. The two lists may
    // differ in length: here no locks and one amount.
    const std::string empty = ObjectSerializer::Serialize(SelectorSave{{}, {7}});
    EXPECT_NE(empty.find("\">\n  <Locked />\n  <ItemsAmount>\n    <int>7</int>\n  </ItemsAmount>\n</SelectorSave>"),
              std::string::npos)
        << empty;
}

TEST(ObjectSerializer, ReadsBackWhatItWroteAndTheSameRecordInOtherLayouts) {
    const std::vector<std::pair<const char*, std::string>> cases{
        {"as written", threeTrucks},
        {"attributes swapped, no declaration",
         "<SelectorSave xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
         "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><Locked><boolean>false</boolean><boolean>true</boolean>"
         "<boolean>true</boolean></Locked><ItemsAmount><int>0</int><int>5000</int><int>-12</int></ItemsAmount>"
         "</SelectorSave>"},
        {"tabs and CRLF",
         "<?xml version=\"1.0\"?>\r\n<SelectorSave>\r\n\t<Locked>\r\n\t\t<boolean> false </boolean>\t<boolean>true"
         "</boolean>\r\n<boolean>true</boolean></Locked>\r\n\t<ItemsAmount>\n<int>+0</int> <int>5000</int>"
         "<int>\n-12\n</int></ItemsAmount>\r\n</SelectorSave>\r\n"},
        {"unknown elements skipped",
         "<SelectorSave><Note>x</Note><Locked><boolean>false</boolean><boolean>true</boolean><boolean>true</boolean>"
         "</Locked><ItemsAmount><int>0</int><int>5000</int><int>-12</int></ItemsAmount></SelectorSave>"},
    };
    // All layouts must give the same record: attribute order, a missing declaration, white space
    // around values, a leading plus and unknown elements make no difference.
    for (const auto& [what, text] : cases) {
        SelectorSave read;
        std::string error;
        EXPECT_TRUE(ObjectSerializer::Deserialize(text, read, error)) << what << ": " << error;
        EXPECT_EQ(read, threeTrucksRecord) << what;
    }
    const SelectorSave empty{{}, {}};
    // Starts out filled, so the test fails if reading adds to the old lists instead of replacing
    // them.
    SelectorSave read{{true}, {1}};
    std::string error;
    ASSERT_TRUE(ObjectSerializer::Deserialize(ObjectSerializer::Serialize(empty), read, error)) << error;
    EXPECT_EQ(read, empty);
}

// Values are matched strictly: "True" and "1" are no booleans, 2147483648 is one more than a
// 32-bit int can hold, and digits followed by letters are refused rather than cut short.
TEST(ObjectSerializer, RefusesTextThatIsNoRecordAndLeavesTheRecordAlone) {
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "not XML"},
        {"<SelectorSave><Locked>", "not XML"},
        {"<Other/>", "not <SelectorSave>"},
        {"<SelectorSave><Locked><boolean>True</boolean></Locked></SelectorSave>", "\"True\" is no boolean"},
        {"<SelectorSave><Locked><boolean>1</boolean></Locked></SelectorSave>", "\"1\" is no boolean"},
        {"<SelectorSave><ItemsAmount><int>2147483648</int></ItemsAmount></SelectorSave>", "is no int"},
        {"<SelectorSave><ItemsAmount><int>12gold</int></ItemsAmount></SelectorSave>", "is no int"},
        {"<SelectorSave><ItemsAmount><int>+-5</int></ItemsAmount></SelectorSave>", "\"+-5\" is no int"},
    };
    for (const auto& [text, message] : cases) {
        // Filled beforehand, so a half-finished read that had already stored something would show
        // in the comparison below.
        SelectorSave record = threeTrucksRecord;
        std::string error;
        EXPECT_FALSE(ObjectSerializer::Deserialize(text, record, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
        EXPECT_EQ(record, threeTrucksRecord);
    }
}

TEST_F(SaveDataTest, TheFirstShowingStoresTheAssetPricesWithOnlyTheFirstTruckFree) {
    data->SetDefaultValue(engine, trucks);
    // The prices come from the asset and the locks from the position in the list: index 0 is open,
    // the others locked.
    EXPECT_EQ(data->Save, (SelectorSave{{false, true, true}, {0, 5000, 12000}}));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 1);
    // The store must hold exactly the text of the record in memory, since later showings read it
    // back.
    EXPECT_EQ(PlayerPrefs::GetString(engine, "SaveSelectorData"), ObjectSerializer::Serialize(data->Save));
}

TEST_F(SaveDataTest, LaterShowingsTakeLocksAndPricesFromTheStore) {
    data->SetDefaultValue(engine, trucks);
    // Stands for an earlier session in which truck 1 was bought: its lock is now false.
    PlayerPrefs::SetString(engine, "SaveSelectorData",
                           ObjectSerializer::Serialize({{false, false, true}, {0, 5000, 12000}}));
    std::string error;
    // A second asset, loaded after the first showing; its own prices must lose to those in the
    // store.
    auto repriced = SaveData::Load(engine, "tests/fixtures/core/SaveDataRepriced.json", "SaveDataRepriced.json", error);
    ASSERT_NE(repriced, nullptr) << error;
    repriced->SetDefaultValue(engine, trucks);
    // Truck 1 stays open and the amounts are the stored 0, 5000 and 12000, so neither locks nor
    // prices are taken from the asset again.
    EXPECT_EQ(repriced->Save, (SelectorSave{{false, false, true}, {0, 5000, 12000}}));
    EXPECT_EQ(repriced->temp, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 1);
}

TEST_F(SaveDataTest, AMissingTruckStartsUnlockable) {
    // Destroying the object empties entry 2 of the list while its length stays 3.
    engine.Destroy(trucks[2].Get());
    engine.Frame();
    data->SetDefaultValue(engine, trucks);
    // The record still has three entries, but the absent truck gets false where a present one
    // would be locked.
    EXPECT_EQ(data->Save.Locked, (std::vector<bool>{false, true, false}));
}

TEST_F(SaveDataTest, AMissingOrUnreadableRecordIsRebuiltAsOnAFirstRunWithAWarning) {
    for (const char* stored : {"", "<SelectorSave><Locked>", "<SelectorSave><Locked><boolean>maybe</boolean>"}) {
        SCOPED_TRACE(stored);
        // Each pass expects exactly one warning, so the lines of the pass before must be cleared.
        DevLog::ClearLines();
        // Stage 2 says that a record was stored earlier, which sends SetDefaultValue to the store
        // instead of the first-run path.
        PlayerPrefs::SetInt(engine, StoreKeys::UserAccount, 2);
        PlayerPrefs::SetString(engine, "SaveSelectorData", stored);
        data->SetDefaultValue(engine, trucks);
        EXPECT_EQ(data->Save, (SelectorSave{{false, true, true}, {0, 5000, 12000}}));
        // The rebuilt record is also written back, so the next showing finds a readable one.
        EXPECT_EQ(PlayerPrefs::GetString(engine, "SaveSelectorData"), ObjectSerializer::Serialize(data->Save));
        EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 2) << "the stage is not set back";
        EXPECT_EQ(LogCount("SaveData: \"UserAccount\" is 2 but the truck lock record"), 1);
    }
}

TEST_F(SaveDataTest, AShowroomWithoutTrucksStoresNothing) {
    data->SetDefaultValue(engine, {});
    EXPECT_EQ(LogCount("SaveData: trucks"), 1);
    // An empty list stops the call before it writes anything; the stage stays at 0, so the next
    // showing still counts as the first.
    EXPECT_FALSE(PlayerPrefs::HasKey(engine, "SaveSelectorData"));
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 0);
}

TEST_F(SaveDataTest, ANegativeStageStillMovesOnToOne) {
    PlayerPrefs::SetInt(engine, StoreKeys::UserAccount, -4);
    data->SetDefaultValue(engine, trucks);
    // The stage is set to 1 rather than counted up, as adding one to -4 would give -3.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::UserAccount), 1);
}

TEST(SaveDataAsset, IsRefusedWholeWithAMessageNamingTheFileAndField) {
    const std::string dir = testing::TempDir();
    // Each message follows the file path and names the field, for list items with the index too:
    // 1.5 as the first amount is reported at [0].
    const std::vector<std::pair<std::string, const char*>> cases{
        {"{", "/: (file): not JSON"},
        {"{\"Prices\": 3}", "/: Prices: unknown field"},
        {"{\"usePlayerPref\": 1}", "/: usePlayerPref: expected boolean"},
        {"{\"Save\": 4}", "/: Save: expected {\"Locked\": [...], \"ItemsAmount\": [...]}"},
        {"{\"Save\": {\"Locked\": [true, 2]}}", "/: Save.Locked: expected booleans, got 2"},
        {"{\"Save\": {\"ItemsAmount\": [1.5]}}", "/: Save.ItemsAmount: [0]: expected integer"},
    };
    int n = 0;
    for (const auto& [text, message] : cases) {
        const std::string path = dir + "/bad_asset_" + std::to_string(n++) + ".json";
        std::ofstream(path) << text;
        std::string error;
        EXPECT_EQ(SaveData::Read(path, "bad", error), nullptr) << text;
        // Position 0 means that the error has to begin with the path and message; text after them
        // is allowed.
        EXPECT_EQ(error.find(path + ": " + message), 0u) << error;
    }
    // Files that cannot be taken whole are refused in the words of every JSON reader.
    const std::string path = dir + "/hostile_asset.json";
    for (const HostileJson& file : HostileJsonFiles()) {
        file.make(path);
        std::string error;
        EXPECT_EQ(SaveData::Read(path, "bad", error), nullptr) << file.what;
        // The whole message is compared here, not just its beginning, so the wording has to match
        // exactly.
        EXPECT_EQ(error, path + ": " + file.expected) << file.what;
    }
    // Works for a file as well as a directory, and does not complain if nothing is left at the
    // path.
    std::filesystem::remove_all(path);
}

TEST_F(SaveDataTest, APurchaseSaysWhatItCameToAndTheShowroomShowsThat) {
    data->SetDefaultValue(engine, trucks);  // prices 0, 5000, 12000; only the first truck free
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 6000);
    // 6000 gold does not cover the 12000 for truck 2, so nothing is bought and the gold stays as
    // it is.
    EXPECT_EQ(data->purchase(engine, 2), SaveData::Purchase::Refused);
    EXPECT_EQ(data->purchase(engine, 0), SaveData::Purchase::Refused) << "not locked";
    // An index outside the record gets its own result, apart from a refusal, whether it lies past
    // the end or below zero.
    EXPECT_EQ(data->purchase(engine, 7), SaveData::Purchase::Unknown);
    EXPECT_EQ(data->purchase(engine, -1), SaveData::Purchase::Unknown);
    EXPECT_EQ(LogCount("SaveData: the truck lock record has no truck 7 (it lists 3)"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 6000);

    EXPECT_EQ(data->purchase(engine, 1), SaveData::Purchase::Stored);
    // The price of 5000 is taken from 6000, and the changed record goes to the store in the same
    // call.
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 1000);
    EXPECT_EQ(PlayerPrefs::GetString(engine, "SaveSelectorData"), ObjectSerializer::Serialize(data->Save));

    // With the flag off a purchase only changes the record in memory: the truck opens, while the
    // stored gold keeps its full 20000.
    data->usePlayerPref = false;
    PlayerPrefs::SetInt(engine, StoreKeys::Gold, 20000);
    EXPECT_EQ(data->purchase(engine, 2), SaveData::Purchase::InMemory);
    EXPECT_FALSE(data->Save.Locked[2]);
    EXPECT_EQ(PlayerPrefs::GetInt(engine, StoreKeys::Gold), 20000);
}

TEST_F(SaveDataTest, TheAssetIsSharedUntilTestsForgetIt) {
    std::string error;
    // The same path gives back the very object the fixture loaded, so a change through one pointer
    // is seen through the other.
    EXPECT_EQ(SaveData::Load(engine, "tests/fixtures/core/SaveData.json", "SaveData.json", error), data);
    // Changes the shared object; the fresh one below must show the file's value again.
    data->usePlayerPref = false;
    SaveData::ForgetLoaded(engine);
    auto fresh = SaveData::Load(engine, "tests/fixtures/core/SaveData.json", "SaveData.json", error);
    ASSERT_NE(fresh, nullptr) << error;
    // The fixture still holds the old object, so its address cannot be reused and differing
    // pointers really mean a second object.
    EXPECT_NE(fresh, data);
    EXPECT_TRUE(fresh->usePlayerPref);
}
