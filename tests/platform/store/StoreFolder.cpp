/*
 * Creates a uniquely named temporary directory and deletes it with its contents on destruction.
 */
#include "StoreFolder.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

StoreFolder::StoreFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tanker-store-XXXXXX").string();
    // mkdtemp overwrites the X characters in place; if it fails, path stays empty and the
    // destructor removes nothing.
    if (mkdtemp(pattern.data())) path = pattern;
}

StoreFolder::~StoreFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
}

std::vector<std::string> StoreFolder::Files() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(path, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}
