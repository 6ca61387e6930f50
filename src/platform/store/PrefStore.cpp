#include "PrefStore.h"

#include "engine/DevLog.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <limits>
#include <thread>
#include <utility>

namespace fs = std::filesystem;

namespace {
constexpr const char* schema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID";

constexpr int setupAttempts = 200;  // 10 ms apart: as long as a write waits for the file

std::string Message(sqlite3* db, int rc) {
    return db ? std::string(sqlite3_errmsg(db)) : std::string(sqlite3_errstr(rc));
}

// Codes that say the file's content is not ours to read (as opposed to a locked,
// read-only or unreachable file, which is left alone).
bool MeansNotAStore(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT ||
           primary == SQLITE_ERROR || primary == SQLITE_MISMATCH;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// A link, a folder, a FIFO or a device where the store or its journals belong is
// refused: SQLite would follow it, fail on it or block reading it.
bool RegularOrMissing(const std::string& path, std::string& error) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(path + suffix, ec);
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            error = path + suffix + " is not a regular file";
            return false;
        }
    }
    return true;
}

// `uri` opens the file as one that nothing changes: no locks, no journal read.
int OpenSource(const std::string& path, bool immutable, sqlite3*& source) {
    sqlite3_close_v2(source);
    source = nullptr;
    std::string name = path;
    int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    if (immutable) {
        name = "file:";
        for (const char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                name += fmt::format("%{:02X}", static_cast<unsigned char>(c));
            } else {
                name += c;
            }
        }
        name += "?immutable=1";
        flags |= SQLITE_OPEN_URI;
    }
    int rc = sqlite3_open_v2(name.c_str(), &source, flags, nullptr);
    sqlite3_stmt* check = nullptr;
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(source, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(check);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        rc = rc == SQLITE_ROW ? (verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT) : rc;
    }
    sqlite3_finalize(check);
    return rc;
}

void Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may point nowhere, and SQLite binds a null pointer as NULL, not "".
    const char* bytes = text.data() ? text.data() : "";
    sqlite3_bind_text(statement, index, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
}  // namespace

PrefStore::~PrefStore() { Close(); }

void PrefStore::Close() {
    for (sqlite3_stmt** s : {&readStatement, &writeStatement, &addStatement, &deleteStatement, &deleteAllStatement}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    // A group still open is rolled back with the connection: none of it is kept.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
    filePath.clear();
    groupDepth = 0;
    groupFailed = false;
    copy = false;
}

PrefStore::OpenOutcome PrefStore::TryOpen(const std::string& path, std::string& error) {
    if (path != ":memory:" && !RegularOrMissing(path, error)) return OpenOutcome::Failed;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
    int rc = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        error = "cannot open " + path + ": " + Message(db, rc);
        Close();
        return OpenOutcome::Failed;
    }
    // A file the system lets us read but not write opens read-only without a word.
    if (sqlite3_db_readonly(db, "main") == 1) {
        error = path + " cannot be written";
        Close();
        return OpenOutcome::Failed;
    }
    rc = SetUp(error);
    if (rc == SQLITE_OK) return OpenOutcome::Ready;
    const bool notAStore = MeansNotAStore(rc);
    Close();
    return notAStore ? OpenOutcome::NotAStore : OpenOutcome::Failed;
}

int PrefStore::SetUp(std::string& error) {
    sqlite3_busy_timeout(db, 2000);
    // The file is checked before anything is written to it: a file that is not ours
    // must be set aside exactly as it was.
    // A full sync on every commit is what makes a returned write survive a crash.
    const std::string setup =
        std::string(journal == Journal::Wal ? "PRAGMA journal_mode=WAL;" : "PRAGMA journal_mode=DELETE;") +
        "PRAGMA synchronous=FULL;" + schema;
    // Another process may be setting up the same new file: switching the journal then
    // reports the file busy at once, without waiting. Setting up again is harmless.
    int rc = SQLITE_OK;
    for (int attempt = 0;; ++attempt) {
        rc = Inspect();
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY || attempt == setupAttempts) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (rc == SQLITE_OK && !Prepare(error)) rc = sqlite3_errcode(db);
    if (rc == SQLITE_OK) return rc;
    // The checks above make up codes of their own; SQLite's message then is stale.
    error = sqlite3_errcode(db) == rc ? Message(db, rc) : std::string(sqlite3_errstr(rc));
    return rc;
}

bool PrefStore::OpenCopy(const std::string& path, std::string& error) {
    Close();
    if (!RegularOrMissing(path, error)) return false;
    std::error_code ec;
    sqlite3* source = nullptr;
    int rc = SQLITE_OK;
    if (fs::exists(path, ec)) {
        // Without a write-ahead log beside it the file holds everything: it is read as
        // one that nothing changes, which makes no files beside it. A log left by a
        // crash is read too where the system lets us (not in a read-only folder).
        const bool logBeside = fs::exists(path + "-wal", ec);
        rc = OpenSource(path, !logBeside, source);
        if (rc != SQLITE_OK && logBeside) rc = OpenSource(path, true, source);
        if (rc != SQLITE_OK) {
            error = path + " cannot be read as a store: " + Message(source, rc);
            sqlite3_close_v2(source);
            return false;
        }
    }
    sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (source) {
        sqlite3_backup* backup = sqlite3_backup_init(db, "main", source, "main");
        rc = backup ? sqlite3_backup_step(backup, -1) : sqlite3_errcode(db);
        if (backup) sqlite3_backup_finish(backup);
        sqlite3_close_v2(source);
        if (rc != SQLITE_DONE) {
            error = path + " cannot be copied: " + std::string(sqlite3_errstr(rc));
            Close();
            return false;
        }
    }
    if (SetUp(error) != SQLITE_OK) {
        error = path + " is not a readable store: " + error;
        Close();
        return false;
    }
    filePath = path;
    copy = true;
    return true;
}

int PrefStore::Inspect() {
    // A damaged page may pass a first read; the quick check reads every page.
    sqlite3_stmt* query = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &query, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(query);
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
        rc = rc == SQLITE_ROW ? (verdict && std::string_view(verdict) == "ok" ? SQLITE_OK : SQLITE_CORRUPT) : rc;
    }
    sqlite3_finalize(query);
    if (rc != SQLITE_OK) return rc;
    // A `prefs` of another shape is someone else's table, not a store of ours.
    rc = sqlite3_prepare_v2(db, "SELECT type FROM sqlite_master WHERE name = 'prefs'", -1, &query, nullptr);
    std::string type;
    if (rc == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW) {
        type = reinterpret_cast<const char*>(sqlite3_column_text(query, 0));
    }
    sqlite3_finalize(query);
    if (rc != SQLITE_OK || type.empty()) return rc;
    if (type != "table") return SQLITE_MISMATCH;
    rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs WHERE 0", -1, &query, nullptr);
    sqlite3_finalize(query);
    return rc;
}

// A value of a kind the game writes: a 32-bit integer or a text. Anything else was put
// there by hand and is left as it is.
const std::string ours =
    "(typeof(value) = 'text' OR (typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647))";

bool PrefStore::Prepare(std::string& error) {
    const struct {
        sqlite3_stmt** statement;
        std::string sql;
    } statements[] = {
        {&readStatement, "SELECT value FROM prefs WHERE key = ?1"},
        {&writeStatement,
         "INSERT INTO prefs (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value "
         "WHERE " +
             ours},
        // ?2 delta, ?3 the default: what a read of a key that holds no 32-bit integer gives.
        {&addStatement,
         "INSERT INTO prefs (key, value) VALUES (?1, max(-2147483648, min(2147483647, ?3 + ?2))) "
         "ON CONFLICT (key) DO UPDATE SET value = max(-2147483648, min(2147483647, ?2 + "
         "CASE WHEN typeof(value) = 'integer' THEN value ELSE ?3 END)) "
         "WHERE " +
             ours + " RETURNING value"},
        {&deleteStatement, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAllStatement, "DELETE FROM prefs"},
    };
    for (const auto& s : statements) {
        if (sqlite3_prepare_v3(db, s.sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return true;
}

bool PrefStore::Open(const std::string& path, std::string& notice, std::string& error) {
    Close();
    notice.clear();
    OpenOutcome outcome = TryOpen(path, error);
    if (outcome == OpenOutcome::NotAStore) {
        const std::string reason = error;
        std::string aside;
        if (!SetAside(path, aside, error)) return false;
        notice = path + " is not a readable store (" + reason + "): kept it as " + aside + " and started a fresh store";
        outcome = TryOpen(path, error);
    }
    if (outcome != OpenOutcome::Ready) return false;
    filePath = path;
    return true;
}

void PrefStore::OpenInMemory() {
    Close();
    std::string error;
    // An in-memory database cannot fail to open short of running out of memory.
    if (TryOpen(":memory:", error) != OpenOutcome::Ready) DevLog::Error("Store: no in-memory store: " + error);
}

bool PrefStore::SetAside(const std::string& path, std::string& asideName, std::string& error) {
    std::error_code ec;
    asideName = path + ".corrupt-" + Timestamp();
    for (int n = 1; fs::exists(asideName, ec); ++n)
        asideName = path + ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    fs::rename(path, asideName, ec);
    if (ec) {
        error = "cannot rename " + path + " aside: " + ec.message();
        return false;
    }
    // The log and journal belong to the old file; the shared-memory index holds no data.
    for (const char* suffix : {"-wal", "-journal"}) {
        if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, asideName + suffix, ec);
    }
    fs::remove(path + "-shm", ec);
    return true;
}

bool PrefStore::Step(sqlite3_stmt* statement, std::string& error) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (rc == SQLITE_DONE) return true;
    return Failed(error, sqlite3_errmsg(db));
}

bool PrefStore::Failed(std::string& error, const std::string& what) {
    error = what;
    if (groupDepth > 0) groupFailed = true;
    return false;
}

namespace {
// Why nothing changed although the statement ran: the key holds a value of another kind.
std::string Untouched(const PrefStore& store, std::string_view key) {
    return fmt::format("\"{}\" holds {}, which the game never writes; left as it is", key, store.Read(key).text);
}
}  // namespace

PrefStore::Entry PrefStore::Read(std::string_view key) const {
    Entry entry;
    if (!db) return entry;
    Bind(readStatement, 1, key);
    const int rc = sqlite3_step(readStatement);
    if (rc == SQLITE_ROW) {
        const int type = sqlite3_column_type(readStatement, 0);
        const sqlite3_int64 n = sqlite3_column_int64(readStatement, 0);
        if (type == SQLITE_INTEGER && n >= std::numeric_limits<int32_t>::min() &&
            n <= std::numeric_limits<int32_t>::max()) {
            entry.kind = Entry::Kind::Int;
            entry.integer = static_cast<int32_t>(n);
        } else if (type == SQLITE_TEXT) {
            entry.kind = Entry::Kind::String;
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(readStatement, 0));
            entry.text.assign(text, static_cast<size_t>(sqlite3_column_bytes(readStatement, 0)));
        } else {
            entry.kind = Entry::Kind::Other;
            entry.text =
                type == SQLITE_INTEGER ? fmt::format("the integer {} (outside 32 bits)", n)
                : type == SQLITE_FLOAT ? fmt::format("the real number {}", sqlite3_column_double(readStatement, 0))
                : type == SQLITE_BLOB  ? fmt::format("a blob of {} bytes", sqlite3_column_bytes(readStatement, 0))
                                       : std::string("NULL");
        }
    } else if (rc != SQLITE_DONE) {
        DevLog::Error("Store: cannot read \"{}\": {}", key, sqlite3_errmsg(db));
    }
    sqlite3_reset(readStatement);
    sqlite3_clear_bindings(readStatement);
    return entry;
}

bool PrefStore::WriteInt(std::string_view key, int32_t value, std::string& error) {
    if (!db) return (error = "the store is closed", false);
    Bind(writeStatement, 1, key);
    sqlite3_bind_int(writeStatement, 2, value);
    if (!Step(writeStatement, error)) return false;
    return sqlite3_changes(db) > 0 || Failed(error, Untouched(*this, key));
}

bool PrefStore::WriteString(std::string_view key, std::string_view value, std::string& error) {
    if (!db) return (error = "the store is closed", false);
    Bind(writeStatement, 1, key);
    Bind(writeStatement, 2, value);
    if (!Step(writeStatement, error)) return false;
    return sqlite3_changes(db) > 0 || Failed(error, Untouched(*this, key));
}

bool PrefStore::AddInt(std::string_view key, int32_t delta, int32_t defaultValue, int32_t& stored, std::string& error) {
    if (!db) return (error = "the store is closed", false);
    Bind(addStatement, 1, key);
    sqlite3_bind_int(addStatement, 2, delta);
    sqlite3_bind_int(addStatement, 3, defaultValue);
    int rc = sqlite3_step(addStatement);
    const bool added = rc == SQLITE_ROW;
    if (added) {
        stored = sqlite3_column_int(addStatement, 0);
        rc = sqlite3_step(addStatement);  // the statement commits when it runs to its end
    }
    sqlite3_reset(addStatement);
    sqlite3_clear_bindings(addStatement);
    if (rc != SQLITE_DONE) return Failed(error, sqlite3_errmsg(db));
    return added || Failed(error, Untouched(*this, key));
}

bool PrefStore::Delete(std::string_view key, std::string& error) {
    if (!db) return (error = "the store is closed", false);
    Bind(deleteStatement, 1, key);
    return Step(deleteStatement, error);
}

bool PrefStore::DeleteAll(std::string& error) {
    if (!db) return (error = "the store is closed", false);
    return Step(deleteAllStatement, error);
}

bool PrefStore::BeginGroup(std::string& error) {
    if (!db) return (error = "the store is closed", false);
    if (groupDepth++ > 0) return true;
    groupFailed = false;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

bool PrefStore::EndGroup(std::string& error) {
    if (groupDepth == 0) return (error = "no group is open", false);
    if (--groupDepth > 0 || !db) return true;
    const bool failed = std::exchange(groupFailed, false);
    if (sqlite3_get_autocommit(db)) return !failed || (error = "a write of the group failed", false);
    if (failed) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        error = "a write of the group failed";
        return false;
    }
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    // A commit that failed leaves the transaction open (the file busy, or full): undo it.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}
