/*
 * Checks how a web address reaches the desktop's `xdg-open`. Check returns the reason for refusing
 * an address, or an empty text if it may be opened; Arguments builds the command as a list; Launch
 * starts it, or returns false and fills in the error for an address that Check refuses. The launch
 * test starts a real process, but a script placed first on PATH takes the browser's place and
 * records what it was given.
 */
#include "host/WebOpener.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {
// Puts a stand-in `xdg-open` first on PATH that writes each argument it got on a line.
class FakeBrowser {
public:
    FakeBrowser() {
        std::filesystem::create_directories(dir);
        // The directory keeps its name between runs, so an old result would otherwise be read as
        // this run's.
        std::filesystem::remove(dir / "args");
        const auto script = dir / "xdg-open";
        const std::string args = (dir / "args").string();
        // The script writes to a temporary name and then renames it, so once `args` exists it is
        // complete. With one line per argument, an address split in two would show as two lines.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << args
                              << ".tmp\"\nmv \"" << args << ".tmp\" \"" << args << "\"\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        // The old PATH stays behind the new entry because the script itself needs `mv`.
        setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    ~FakeBrowser() { setenv("PATH", oldPath.c_str(), 1); }

    // What the browser was given; waits for the process the opener left running.
    std::string Arguments() const {
        // Waits at most 500 times 10 ms, about five seconds. If nothing came by then, the text
        // returned is empty and the caller's comparison fails.
        for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        std::stringstream text;
        text << std::ifstream(dir / "args").rdbuf();
        return text.str();
    }

    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "tanker_fake_browser";

private:
    std::string oldPath;
};
}  // namespace

TEST(WebOpenerTest, TheAddressIsOneArgumentOfXdgOpen) {
    // The spaceless address is full of characters that a shell would act on; it must stay a single
    // list element, unquoted and unescaped.
    const std::string address = "https://example.org/store?id=com.tanker.game&ref=$(reboot);`id`|x";
    EXPECT_EQ(WebOpener::Arguments(address), (std::vector<std::string>{"xdg-open", address}));
    EXPECT_EQ(WebOpener::Check(address), "");
}

TEST(WebOpenerTest, AddressesWithoutASchemeOrWithControlCharactersAreRefused) {
    // A leading dash would make xdg-open read the address as an option. A scheme must start with a
    // letter and may not contain "!".
    for (const char* address :
         {"", "example.org", "-h", "--help=https://x", "https://a b", "https://a\nb", "1http://x", "ht!tp://x", ":x"}) {
        EXPECT_NE(WebOpener::Check(address), "") << address;
        std::string error;
        EXPECT_FALSE(WebOpener::Launch(address, error)) << address;
        EXPECT_FALSE(error.empty());
    }
    for (const char* address : {"https://example.org", "http://example.org/privacy", "HTTPS://example.org"}) {
        EXPECT_EQ(WebOpener::Check(address), "") << address;
    }
}

TEST(WebOpenerTest, OnlyHttpAndHttpsPagesAreOpened) {
    // The last four look almost right: two have no host, one lacks the slashes, and "httpss"
    // merely begins with an allowed scheme.
    for (const char* address :
         {"market://details?id=com.tanker.game", "mailto:dev@x.org", "file:///etc/passwd", "javascript:alert(1)",
          "steam://run/1", "https:", "https://", "http:example.org", "httpss://example.org"}) {
        EXPECT_EQ(WebOpener::Check(address), std::string("only http and https web addresses are opened: ") + address);
        std::string error;
        EXPECT_FALSE(WebOpener::Launch(address, error)) << address;
    }
}

TEST(WebOpenerTest, LaunchHandsTheAddressOverUntouchedByAnyShell) {
    FakeBrowser browser;
    const std::string address = "https://example.org/?q=$(touch${IFS}pwned)&x=`id`;echo|cat>out";
    std::string error;
    ASSERT_TRUE(WebOpener::Launch(address, error)) << error;
    // The newline comes from the script's printf; a single line means a single argument.
    EXPECT_EQ(browser.Arguments(), address + "\n");
    // A shell expanding the address would have created this file in the working directory.
    // Arguments has already waited for the process, so the check does not come too early.
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}
