// A profile whose store cannot be written or read: what is stored stays as it was, the
// game says why, and a store that cannot be read is never taken for a fresh one.
#include "StoreFolder.h"
#include "engine/DevLog.h"
#include "engine/Engine.h"
#include "engine/Profile.h"
#include "store/PlayerPrefs.h"
#include "store/PrefStore.h"

#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

namespace {
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the folder's store hold `gold`, closed cleanly as the game leaves it.
void StoreGold(const std::string& folder, int32_t gold) {
    PrefStore store;
    std::string notice, error;
    ASSERT_TRUE(store.Open(folder + "/" + PlayerPrefs::fileName, notice, error)) << error;
    ASSERT_TRUE(store.WriteInt("Gold", gold, error)) << error;
}

// A fault put on a profile folder; undone (and its mounts taken away) with the object.
// Root is not stopped by permission bits, so as root the read-only cases use read-only
// mounts instead; where mounting is not allowed either, `skip` says why.
class Fault {
public:
    explicit Fault(const fs::path& folder) : folder(folder) {}
    ~Fault() {
        Undo();
        for (auto it = mounts.rbegin(); it != mounts.rend(); ++it) ::umount2(it->c_str(), MNT_DETACH);
    }
    // Takes the fault away, the folder's own disk staying.
    void Undo() {
        std::error_code ec;
        fs::remove(folder / "filler", ec);
        for (const std::string& mount : mounts) {
            const unsigned long bind = mount == File() ? MS_BIND : 0;
            ::mount(nullptr, mount.c_str(), nullptr, MS_REMOUNT | bind, nullptr);
        }
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, ec);
    }
    std::string File() const { return (folder / PlayerPrefs::fileName).string(); }

    // A new small disk of its own in the folder (before anything is stored there).
    bool OwnDisk(const char* size) {
        if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, size) != 0) {
            skip = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) + ")";
            return false;
        }
        mounts.push_back(folder.string());
        return true;
    }
    bool ReadOnlyFolder() {
        if (::geteuid() != 0) {
            fs::permissions(folder, fs::perms::owner_write, fs::perm_options::remove);
            return true;
        }
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0) return true;
        skip =
            std::string("running as root, and the folder cannot be remounted read-only (") + std::strerror(errno) + ")";
        return false;
    }
    bool ReadOnlyFile() {
        if (::geteuid() != 0) {
            fs::permissions(File(), fs::perms::owner_write, fs::perm_options::remove);
            return true;
        }
        // As root: the file bound over itself, read-only.
        if (::mount(File().c_str(), File().c_str(), nullptr, MS_BIND, nullptr) == 0) {
            mounts.push_back(File());
            if (::mount(nullptr, File().c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0) return true;
        }
        skip = std::string("running as root, and the file cannot be bound read-only (") + std::strerror(errno) + ")";
        return false;
    }
    // Fills the folder's own disk to the last byte.
    bool FullDisk() {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) {}
        return true;
    }

    std::string skip;

private:
    fs::path folder;
    std::vector<std::string> mounts;
};

class ProfileFaultsTest : public ::testing::Test {
protected:
    ProfileFaultsTest() { DevLog::ClearLines(); }
    Engine engine;
};
}  // namespace

TEST_F(ProfileFaultsTest, AStoreThatCannotBeWrittenShowsWhatItHoldsAndKeepsNothingNew) {
    struct Case {
        const char* fault;
        bool ownDisk;  // the fault needs a disk of its own
        std::function<bool(Fault&)> apply;
        const char* reason;  // in the reason the game gives
    };
    const Case cases[] = {
        {"read-only folder", ::geteuid() == 0, [](Fault& f) { return f.ReadOnlyFolder(); }, "cannot be written"},
        {"read-only file", false, [](Fault& f) { return f.ReadOnlyFile(); }, "cannot be written"},
        {"full disk", true, [](Fault& f) { return f.FullDisk(); }, "is full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        StoreFolder folder;
        std::vector<std::string> before;
        std::string stored;
        {
            Fault fault(folder.Path());
            if (c.ownDisk && !fault.OwnDisk("size=2m")) {
                std::cout << "[  SKIPPED ] " << c.fault << ": " << fault.skip << "\n";
                continue;
            }
            StoreGold(folder.Path().string(), 2506);
            stored = Bytes(fault.File());
            if (!c.apply(fault)) {
                std::cout << "[  SKIPPED ] " << c.fault << ": " << fault.skip << "\n";
                continue;
            }
            before = folder.Files();
            ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
            PlayerPrefs::UseProfileStore(engine);
            const PlayerPrefs::Status status = PlayerPrefs::Open(engine);
            EXPECT_EQ(status.access, PlayerPrefs::Access::ReadOnly) << status.reason;
            EXPECT_NE(status.reason.find(c.reason), std::string::npos) << status.reason;
            EXPECT_FALSE(Profile::Writable(engine));
            // The progress is shown as it is stored, and the session plays on in memory.
            EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 2506);
            EXPECT_EQ(PlayerPrefs::AddInt(engine, "Gold", 356), 2862);
            {
                PlayerPrefs::Group purchase(engine);
                PlayerPrefs::SetString(engine, "SaveSelectorData", "<SelectorSave />");
                PlayerPrefs::SetInt(engine, "Gold", 862);
            }
            EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 862);
            PlayerPrefs::UseMemoryStore(engine);
            // Nothing was written over the stored file, nor beside it.
            EXPECT_EQ(Bytes(fault.File()), stored);
            EXPECT_EQ(folder.Files(), before);
            // Once the fault is gone, the store holds what it held.
            fault.Undo();
            ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
            PlayerPrefs::UseProfileStore(engine);
            EXPECT_EQ(PlayerPrefs::Open(engine).access, PlayerPrefs::Access::Writable);
            EXPECT_EQ(PlayerPrefs::GetInt(engine, "Gold"), 2506);
            PlayerPrefs::UseMemoryStore(engine);
        }
    }
}

TEST_F(ProfileFaultsTest, AStoreThatCannotBeReadIsNeverTakenForAFreshOne) {
    struct Case {
        const char* fault;
        std::function<void(const StoreFolder&)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder in place of the file",
         [](const StoreFolder& f) { fs::create_directory(f.File(PlayerPrefs::fileName)); }, "is not a regular file"},
        {"a FIFO in place of the file",
         [](const StoreFolder& f) { ::mkfifo(f.File(PlayerPrefs::fileName).c_str(), 0644); }, "is not a regular file"},
        {"a link in place of the file",
         [](const StoreFolder& f) {
             StoreGold(f.Path().string(), 7);
             fs::rename(f.File(PlayerPrefs::fileName), f.File("elsewhere"));
             fs::create_symlink(f.File("elsewhere"), f.File(PlayerPrefs::fileName));
         },
         "is not a regular file"},
        {"a FIFO in place of the write-ahead log",
         [](const StoreFolder& f) {
             StoreGold(f.Path().string(), 7);
             ::mkfifo(f.File(std::string(PlayerPrefs::fileName) + "-wal").c_str(), 0644);
         },
         "-wal is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        StoreFolder folder;
        c.make(folder);
        const std::vector<std::string> before = folder.Files();
        ASSERT_TRUE(Profile::SetFolder(engine, folder.Path().string()));
        PlayerPrefs::UseProfileStore(engine);
        const PlayerPrefs::Status status = PlayerPrefs::Open(engine);
        EXPECT_EQ(status.access, PlayerPrefs::Access::Unreadable);
        EXPECT_NE(status.reason.find(c.reason), std::string::npos) << status.reason;
        PlayerPrefs::UseMemoryStore(engine);
        EXPECT_EQ(folder.Files(), before);
    }
}
