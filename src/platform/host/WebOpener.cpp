#include "WebOpener.h"

#include <sys/wait.h>
#include <unistd.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstring>

namespace WebOpener {

std::string Check(const std::string& address) {
    const size_t colon = address.find(':');
    if (colon == std::string::npos || colon == 0 || !std::isalpha(static_cast<unsigned char>(address[0]))) {
        return "not a web address (it needs a scheme such as https:): " + address;
    }
    for (size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(address[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return "bad scheme in web address: " + address;
    }
    for (unsigned char c : address) {
        if (c < 0x20 || c == 0x7f || c == ' ') return "web address with spaces or control characters: " + address;
    }
    // The game opens store and privacy-policy pages only: no files, scripts or app handlers.
    std::string scheme = address.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if ((scheme != "http" && scheme != "https") || address.compare(colon, 3, "://") != 0 ||
        address.size() == colon + 3) {
        return "only http and https web addresses are opened: " + address;
    }
    return {};
}

std::vector<std::string> Arguments(const std::string& address) { return {"xdg-open", address}; }

bool Launch(const std::string& address, std::string& error) {
    error = Check(address);
    if (!error.empty()) return false;
#ifdef __EMSCRIPTEN__
    // In the browser the page opens it in a new tab, cut off from the game's page.
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener,noreferrer'); }, address.c_str());
    return true;
#endif
    std::vector<std::string> args = Arguments(address);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    // The child forks the browser and leaves at once, so the browser is adopted by
    // init and never lingers as a zombie of the game; the game waits only for the child.
    const pid_t child = fork();
    if (child < 0) {
        error = std::string("cannot start the browser: ") + std::strerror(errno);
        return false;
    }
    if (child == 0) {
        if (fork() == 0) {
            execvp(argv[0], argv.data());
            _exit(127);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return true;
}

}  // namespace WebOpener
