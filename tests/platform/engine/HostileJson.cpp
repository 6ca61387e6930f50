/*
 * Holds the shared list of files that JSON readers have to refuse, each as a function that makes
 * the file and the words expected in the error. Tests go through the list and make one file after
 * another at the same path, so each maker first removes what is there.
 */
#include "HostileJson.h"

#include "engine/SceneFile.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
void Text(const std::string& path, const std::string& text) {
    // The file before may have been a FIFO, where opening to write waits for a reader, or a
    // folder, which cannot be opened to write. With nothing at the path this does nothing.
    fs::remove_all(path);
    std::ofstream(path) << text;
}
}  // namespace

const std::vector<HostileJson>& HostileJsonFiles() {
    // Built at the first call and then shared. The lambdas capture nothing, which lets them become
    // plain function pointers. In the broken text the second line starts with a space, so its x
    // stands in column 7, as the message says.
    static const std::vector<HostileJson> files{
        {"a FIFO",
         [](const std::string& path) {
             fs::remove_all(path);
             mkfifo(path.c_str(), 0600);
         },
         "not a regular file"},
        {"a folder",
         [](const std::string& path) {
             fs::remove_all(path);
             fs::create_directory(path);
         },
         "not a regular file"},
        {"too large",
         [](const std::string& path) {
             Text(path, "{}");
             fs::resize_file(path, SceneFile::maxTextBytes + 1);  // sparse: costs no disk
         },
         "larger than 16 MB"},
        {"nested too deeply",
         [](const std::string& path) { Text(path, "{\"a\": " + std::string(200, '[') + std::string(200, ']') + "}"); },
         "/: (file): nested deeper than 100 levels"},
        {"not JSON", [](const std::string& path) { Text(path, "{\"a\": 1,\n \"b\": x}"); },
         "/: (file): not JSON (at line 2, column 7: syntax error while parsing value - invalid literal)"},
        {"not an object", [](const std::string& path) { Text(path, "[1, 2]"); }, "/: (file): not a JSON object"},
    };
    return files;
}
