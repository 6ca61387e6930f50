/*
 * Tests candidate folders in a fixed order and returns the content path of the first that holds
 * content/build.json.
 */
#include "ContentLocator.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
bool HoldsContent(const fs::path& folder) {
    // With an error code, a folder that cannot be read counts as holding nothing instead of
    // throwing.
    std::error_code ec;
    return fs::is_regular_file(folder / "content" / "build.json", ec);
}

fs::path BinaryFolder(const std::string& binaryPath) {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) self = fs::absolute(binaryPath, ec);
    return self.parent_path();
}
}  // namespace

std::string LocateContent(const std::string& binaryPath) {
    if (HoldsContent(fs::current_path())) return "content";
    for (fs::path folder = BinaryFolder(binaryPath); !folder.empty(); folder = folder.parent_path()) {
        if (HoldsContent(folder)) return (folder / "content").string();
        // Installed: the binary in PREFIX/bin, the content in PREFIX/share/tanker.
        if (HoldsContent(folder / "share" / "tanker")) return (folder / "share" / "tanker" / "content").string();
        // The parent of the root is the root itself, so without this break the climb would never
        // end.
        if (folder == folder.root_path()) break;
    }
#ifdef TANKER_SOURCE_DIR
    if (HoldsContent(TANKER_SOURCE_DIR)) return (fs::path(TANKER_SOURCE_DIR) / "content").string();
#endif
    return "content";
}
