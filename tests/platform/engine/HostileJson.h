#pragma once
// Files that no JSON reader of the game may take, made at a path of the caller's
// choosing, each with the words every reader reports it in after "PATH: ".
#include <string>
#include <vector>

struct HostileJson {
    const char* what;
    void (*make)(const std::string& path);  // replaces whatever is at `path`
    std::string expected;
};

const std::vector<HostileJson>& HostileJsonFiles();
