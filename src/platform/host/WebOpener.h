#pragma once
#include <string>
#include <vector>

// Hands a web address to the desktop's browser: `xdg-open ADDRESS`, started with
// fork/exec and an argument vector, never through a shell, so no character of the
// address can run a command. Only web pages ("https://...", "http://...") are handed
// over; anything else (another scheme such as file:, javascript: or an app handler,
// an address starting with "-" that xdg-open would take for an option, control
// characters) is refused. In the browser build the page opens it in a new tab.
namespace WebOpener {

// Empty when `address` may be opened, otherwise why not.
std::string Check(const std::string& address);
// The argument vector the browser is started with: {"xdg-open", address}.
std::vector<std::string> Arguments(const std::string& address);
// Starts the browser and returns without waiting for it. False with `error` when the
// address is refused or the process cannot be started.
bool Launch(const std::string& address, std::string& error);

}  // namespace WebOpener
