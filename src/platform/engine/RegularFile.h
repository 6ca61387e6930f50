#pragma once
#include <string>
#include <string_view>

// A file descriptor on a regular file, opened without ever blocking: a FIFO, a device
// or a folder at the path is refused ("not a regular file") instead of hanging the
// game in `open` or `read`. Closed with the object. Profile files are opened with
// `noFollow`, so a link planted there never leads writes out of the folder.
class RegularFile {
public:
    enum class Mode {
        Read,    // an existing file
        Append,  // created when missing, writes at its end
        Create,  // created when missing, emptied when present
    };

    RegularFile() = default;
    ~RegularFile();
    RegularFile(RegularFile&& other) noexcept;
    RegularFile& operator=(RegularFile&& other) noexcept;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // False with `error` ("PATH: not a regular file", "PATH: <system reason>").
    bool Open(const std::string& path, Mode mode, bool noFollow, std::string& error);
    bool IsOpen() const { return fd >= 0; }
    int Descriptor() const { return fd; }
    void Close();

    // Writes all of `bytes`; false with `error` on a short or failed write (a full disk).
    bool Write(std::string_view bytes, std::string& error);
    // Reads the rest of the file, at most `limit` bytes; false with `error` past it.
    bool ReadAll(std::string& text, size_t limit, std::string& error);

private:
    int fd = -1;
    std::string path;
};
