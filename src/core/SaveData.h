#pragma once
#include "SelectorSave.h"
#include "StoreKeys.h"
#include "engine/FieldTraits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The truck lock record's keeper: a shared settings asset (a JSON file under the
// content folder, loaded once per engine) whose `Save` is the live record. On the
// first run the asset's record supplies the prices; from then on locks and prices
// both come from the store, as XML text under `PlayerPrefKey`.
// Asset form: { "usePlayerPref": true, "PlayerPrefKey": "SaveSelectorData",
//               "Save": { "Locked": [false, true], "ItemsAmount": [0, 5000] } }
class Engine;

class SaveData {
public:
    bool usePlayerPref = true;  // false: a purchase changes the record in memory only
    std::string PlayerPrefKey = StoreKeys::SaveSelectorData;
    SelectorSave Save;
    int32_t coinValue = 0;  // working copy of "Gold" during a purchase
    int32_t temp = 0;       // working copy of "UserAccount"

    // Brings the live record up to date from `engine`'s store; the showroom calls it with its `trucks`
    // each time it is enabled, before it reads `Save.Locked`. First run ("UserAccount"
    // 0 or less): every present truck is locked except the first, the asset's prices
    // apply, the record is stored and "UserAccount" becomes 1. Later runs read the
    // record back from the store; a stored record that is missing or unreadable is
    // rebuilt as on a first run (with a warning) and "UserAccount" is left as it is.
    void SetDefaultValue(Engine& engine, const std::vector<Ref<GameObject>>& trucks);

    // What a purchase came to; the showroom shows it (Truck_Selection::ShowPurchase).
    enum class Purchase {
        Unknown,   // the record lists no such truck: nothing changed (logged)
        Refused,   // locked and too dear, or not locked at all: nothing changed
        Unstored,  // the record could not be stored: still locked and unpaid
        Stored,    // unlocked and paid; the record and the gold are stored
        InMemory,  // unlocked in the record in memory only (`usePlayerPref` false)
    };

    // Buys truck `car_Current_Id` with the stored "Gold" when it is locked and the gold
    // covers its price: unlocks it and, with `usePlayerPref`, stores the record and the
    // gold, in `engine`'s store.
    Purchase purchase(Engine& engine, int32_t car_Current_Id);

    // The asset at `path` (a file path; scenes name it `name`), loaded on first use in
    // `engine` and shared by its scenes after; another engine has a record of its own.
    // Null with `error` when the file is no such asset.
    static std::shared_ptr<SaveData> Load(Engine& engine, const std::string& path, const std::string& name,
                                          std::string& error);
    // As `Load`, a copy of nobody's (a scene read outside any engine).
    static std::shared_ptr<SaveData> Read(const std::string& path, const std::string& name, std::string& error);
    // Tests: the next Load of any path in `engine` reads its file again.
    static void ForgetLoaded(Engine& engine);

    // The asset path scenes name it by.
    const std::string& AssetName() const { return assetName; }

private:
    // Stores the record as on a first run; false (nothing stored) without trucks.
    bool StoreFirstRecord(Engine& engine);

    SelectorSave assetSave;  // the record as the asset file gives it
    std::string assetName;
};

using SaveDataRef = std::shared_ptr<SaveData>;

// A scene field naming the asset by its path under the content folder.
template <>
struct FieldTraits<SaveDataRef> {
    static std::string Name() { return "SaveData asset path"; }
    static bool Read(const Value& v, SaveDataRef& out, const ResolveContext& ctx, std::string& error);
    static Value Write(const SaveDataRef& in) { return in ? Value(in->AssetName()) : Value(); }
};
