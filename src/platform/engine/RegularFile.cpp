/*
 * Opens a path, checks that it leads to a regular file, and then reads or writes through the
 * descriptor. The type is taken from the open descriptor and not from the path, so the file
 * checked is the file used even if the path is replaced meanwhile. Write and ReadAll need a
 * successful Open first and otherwise fail with "not open". Failures return false with a message
 * that starts with the path.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

namespace {
int Flags(RegularFile::Mode mode) {
    switch (mode) {
        case RegularFile::Mode::Read:
            return O_RDONLY;
        case RegularFile::Mode::Append:
            return O_WRONLY | O_CREAT | O_APPEND;
        case RegularFile::Mode::Create:
            return O_WRONLY | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}
std::string OpenError(const std::string& path, int code, RegularFile::Mode mode, bool noFollow) {
    // A FIFO opened for writing without a reader answers ENXIO; a link refused, ELOOP.
    if (code == ENXIO) return path + ": not a regular file";
    // Without noFollow, ELOOP means a circular or overlong chain of links and gets the general
    // messages below.
    if (code == ELOOP && noFollow) return path + ": a symbolic link (refused: files here are never followed out)";
    if (mode == RegularFile::Mode::Read) return path + ": cannot be read";
    return path + ": cannot be written (" + std::strerror(code) + ")";
}
}  // namespace

RegularFile::~RegularFile() { Close(); }

// The source is left at -1, so its destructor closes nothing and the descriptor keeps one owner.
RegularFile::RegularFile(RegularFile&& other) noexcept : fd(std::exchange(other.fd, -1)), path(std::move(other.path)) {}

RegularFile& RegularFile::operator=(RegularFile&& other) noexcept {
    if (this != &other) {
        Close();
        fd = std::exchange(other.fd, -1);
        path = std::move(other.path);
    }
    return *this;
}

void RegularFile::Close() {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// Whatever was open before is closed first, even when the new open then fails.
bool RegularFile::Open(const std::string& at, Mode mode, bool noFollow, std::string& error) {
    Close();
    path = at;
    // O_NONBLOCK: opening a FIFO for reading (or writing with no reader) returns at once.
    // Truncation waits for the type check below: a non-regular file is never emptied.
    int flags = (Flags(mode) & ~O_TRUNC) | O_NONBLOCK | O_CLOEXEC | (noFollow ? O_NOFOLLOW : 0);
    fd = ::open(at.c_str(), flags, 0644);
    if (fd < 0) {
        error = OpenError(at, errno, mode, noFollow);
        return false;
    }
    struct stat info {};
    // A folder opens for reading without an error, so this check is what refuses it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = at + ": not a regular file";
        Close();
        return false;
    }
    // A regular file never blocks; later reads and writes are ordinary ones.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (mode == Mode::Create && ::ftruncate(fd, 0) != 0) {
        error = at + ": " + std::strerror(errno);
        Close();
        return false;
    }
    return true;
}

bool RegularFile::Write(std::string_view bytes, std::string& error) {
    if (fd < 0) return (error = path + ": not open", false);
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = path + ": " + (n < 0 ? std::strerror(errno) : "nothing written");
            return false;
        }
        // A write may take part of the bytes: after 10 of 100, the loop goes on with the other 90.
        // What was written before a failure stays in the file.
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool RegularFile::ReadAll(std::string& text, size_t limit, std::string& error) {
    text.clear();
    if (fd < 0) return (error = path + ": not open", false);
    char piece[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        // After a failed read, text keeps the pieces read so far; past the limit it is cleared.
        if (n < 0) {
            error = path + ": cannot be read: " + std::strerror(errno);
            return false;
        }
        if (n == 0) return true;
        text.append(piece, static_cast<size_t>(n));
        // Checked while reading, so a file that grows meanwhile is caught too.
        if (text.size() > limit) {
            text.clear();
            error = path + ": larger than " + std::to_string(limit >> 20) + " MB";
            return false;
        }
    }
}
