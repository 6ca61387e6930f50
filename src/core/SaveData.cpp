#include "SaveData.h"

#include "ObjectSerializer.h"
#include "StoreKeys.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/JsonFile.h"
#include "engine/Scene.h"
#include "store/PlayerPrefs.h"

#include <filesystem>
#include <map>

namespace {
// The asset's fields into `data` and `record`; what does not fit is reported to the file.
void ReadAsset(JsonFile& json, SaveData& data, SelectorSave& record) {
    JsonObject asset = json.Top();
    asset.OnlyKnown({"usePlayerPref", "PlayerPrefKey", "Save"});
    asset.Read("usePlayerPref", data.usePlayerPref);
    asset.Read("PlayerPrefKey", data.PlayerPrefKey);
    JsonObject save = asset.Object("Save", "{\"Locked\": [...], \"ItemsAmount\": [...]}");
    save.Read("ItemsAmount", record.ItemsAmount);
    const Value* locked = save.Find("Locked");
    if (!locked) return;
    if (!locked->IsList()) return save.Fail("Locked", "expected a list of booleans");
    for (const Value& item : locked->AsList()) {
        if (!item.IsBool()) return save.Fail("Locked", "expected booleans, got " + item.ToText());
        record.Locked.push_back(item.AsBool());
    }
}

// Every asset an engine loaded so far, by canonical path (an engine service).
struct LoadedAssets {
    explicit LoadedAssets(Engine&) {}
    std::map<std::string, std::shared_ptr<SaveData>> byPath;
};

std::map<std::string, std::shared_ptr<SaveData>>& Loaded(Engine& engine) {
    return engine.Service<LoadedAssets>().byPath;
}
}  // namespace

void SaveData::ForgetLoaded(Engine& engine) { Loaded(engine).clear(); }

std::shared_ptr<SaveData> SaveData::Load(Engine& engine, const std::string& path, const std::string& name,
                                         std::string& error) {
    auto& loaded = Loaded(engine);
    std::error_code ec;
    const std::string key = std::filesystem::weakly_canonical(path, ec).string();
    if (auto it = loaded.find(key); it != loaded.end()) return it->second;
    std::shared_ptr<SaveData> data = Read(path, name, error);
    if (data) loaded[key] = data;
    return data;
}

std::shared_ptr<SaveData> SaveData::Read(const std::string& path, const std::string& name, std::string& error) {
    JsonFile json = JsonFile::Read(path);
    auto data = std::make_shared<SaveData>();
    ReadAsset(json, *data, data->assetSave);
    if (!json.ok()) return (error = json.Summary(), nullptr);
    data->Save = data->assetSave;
    data->assetName = name;
    return data;
}

bool FieldTraits<SaveDataRef>::Read(const Value& v, SaveDataRef& out, const ResolveContext& ctx, std::string& error) {
    if (v.IsNull() || (v.IsString() && v.AsString().empty())) {
        out = nullptr;
        return true;
    }
    if (!v.IsString()) return FieldDetail::Mismatch(v, Name(), error);
    const std::string path = ctx.AssetFile(v.AsString(), "settings file", error);
    if (path.empty()) return false;
    const Scene* scene = ctx.scene ? ctx.scene : ctx.fallback;
    SaveDataRef data =
        scene ? SaveData::Load(scene->engine(), path, v.AsString(), error) : SaveData::Read(path, v.AsString(), error);
    if (!data) return false;
    out = std::move(data);
    return true;
}

void SaveData::SetDefaultValue(Engine& engine, const std::vector<Ref<GameObject>>& trucks) {
    Save.Locked.clear();
    for (const Ref<GameObject>& truck : trucks) Save.Locked.push_back(truck.Get() != nullptr);
    temp = PlayerPrefs::GetInt(engine, StoreKeys::UserAccount);
    if (temp <= 0) {
        // The record and the stage are kept together or not at all; the record goes
        // first, so that a record refused leaves a first run to be redone.
        // (A negative stage, hand-edited, still moves on to 1.)
        PlayerPrefs::Group firstRun(engine);
        if (StoreFirstRecord(engine)) PlayerPrefs::SetInt(engine, StoreKeys::UserAccount, 1);
        return;
    }
    const std::string text = PlayerPrefs::GetString(engine, PlayerPrefKey);
    SelectorSave stored;
    std::string error = text.empty() ? "nothing is stored" : "";
    if (error.empty() && ObjectSerializer::Deserialize(text, stored, error)) {
        Save = std::move(stored);
        return;
    }
    DevLog::Warn(
        "SaveData: \"{}\" is {} but the truck lock record under \"{}\" cannot be read ({}); "
        "rebuilding it as on a first run",
        StoreKeys::UserAccount, temp, PlayerPrefKey, error);
    StoreFirstRecord(engine);
}

bool SaveData::StoreFirstRecord(Engine& engine) {
    if (Save.Locked.empty()) {
        DevLog::Error("SaveData: trucks is empty: the showroom lists none, so no lock record is stored");
        return false;
    }
    Save.Locked[0] = false;  // the first truck is free
    Save.ItemsAmount = assetSave.ItemsAmount;
    return PlayerPrefs::SetString(engine, PlayerPrefKey, ObjectSerializer::Serialize(Save));
}

SaveData::Purchase SaveData::purchase(Engine& engine, int32_t car_Current_Id) {
    const auto id = static_cast<size_t>(car_Current_Id);
    if (car_Current_Id < 0 || id >= Save.Locked.size() || id >= Save.ItemsAmount.size()) {
        DevLog::Error("SaveData: the truck lock record has no truck {} (it lists {})", car_Current_Id,
                      Save.Locked.size());
        return Purchase::Unknown;
    }
    // The balance read, the unlocked record and the balance paid are one write: no
    // crash in between leaves a truck unlocked but unpaid, no other payout slips in.
    PlayerPrefs::Group purchaseWrites(engine);
    coinValue = PlayerPrefs::GetInt(engine, StoreKeys::Gold);
    if (!Save.Locked[id] || coinValue < Save.ItemsAmount[id]) return Purchase::Refused;
    Save.Locked[id] = false;
    coinValue = PlayerPrefs::Held(int64_t{coinValue} - Save.ItemsAmount[id]);
    if (!usePlayerPref) return Purchase::InMemory;
    // The record goes first: if it cannot be stored, the truck stays locked and unpaid.
    if (!PlayerPrefs::SetString(engine, PlayerPrefKey, ObjectSerializer::Serialize(Save))) {
        Save.Locked[id] = true;
        return Purchase::Unstored;
    }
    // The record and the balance are kept together or not at all.
    if (!PlayerPrefs::SetInt(engine, StoreKeys::Gold, coinValue) || !purchaseWrites.Commit()) {
        Save.Locked[id] = true;
        return Purchase::Unstored;
    }
    return Purchase::Stored;
}
