#include "platform/Preferences.h"

#include "platform/Files.h"
#include "platform/Log.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr const char* kSource = "Preferences";
constexpr const char* kVfsName = "mowfield-prefs";
constexpr int kBusyTimeoutMs = 2000;

// ---- The file layer: SQLite's own, with a switch that makes writes or syncs fail ----
//
// Every store file is opened through this thin layer so that the save path can be exercised against the
// same error codes a full disk or a failing device gives, without needing either.

Preferences::Fault g_fault = Preferences::Fault::None;

struct FaultFile {
    sqlite3_file base;  // must come first: SQLite sees only this
    sqlite3_file* real; // the default layer's file, stored right after this struct
};

sqlite3_file* Real(sqlite3_file* file) {
    return reinterpret_cast<FaultFile*>(file)->real;
}
const sqlite3_io_methods& RealMethods(sqlite3_file* file) {
    return *Real(file)->pMethods;
}

int FileClose(sqlite3_file* f) {
    return RealMethods(f).xClose(Real(f));
}
int FileRead(sqlite3_file* f, void* buffer, int amount, sqlite3_int64 offset) {
    return RealMethods(f).xRead(Real(f), buffer, amount, offset);
}
int FileWrite(sqlite3_file* f, const void* buffer, int amount, sqlite3_int64 offset) {
    if (g_fault == Preferences::Fault::DiskFull) return SQLITE_FULL;
    return RealMethods(f).xWrite(Real(f), buffer, amount, offset);
}
int FileTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return RealMethods(f).xTruncate(Real(f), size);
}
int FileSync(sqlite3_file* f, int flags) {
    if (g_fault == Preferences::Fault::SyncError) return SQLITE_IOERR_FSYNC;
    return RealMethods(f).xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return RealMethods(f).xFileSize(Real(f), size);
}
int FileLock(sqlite3_file* f, int level) {
    return RealMethods(f).xLock(Real(f), level);
}
int FileUnlock(sqlite3_file* f, int level) {
    return RealMethods(f).xUnlock(Real(f), level);
}
int FileCheckReservedLock(sqlite3_file* f, int* out) {
    return RealMethods(f).xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return RealMethods(f).xFileControl(Real(f), op, arg);
}
int FileSectorSize(sqlite3_file* f) {
    return RealMethods(f).xSectorSize(Real(f));
}
int FileDeviceCharacteristics(sqlite3_file* f) {
    return RealMethods(f).xDeviceCharacteristics(Real(f));
}
int FileShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
}
int FileShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return RealMethods(f).xShmLock(Real(f), offset, n, flags);
}
void FileShmBarrier(sqlite3_file* f) {
    RealMethods(f).xShmBarrier(Real(f));
}
int FileShmUnmap(sqlite3_file* f, int deleteFlag) {
    return RealMethods(f).xShmUnmap(Real(f), deleteFlag);
}
int FileFetch(sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
    return RealMethods(f).xFetch(Real(f), offset, amount, out);
}
int FileUnfetch(sqlite3_file* f, sqlite3_int64 offset, void* pointer) {
    return RealMethods(f).xUnfetch(Real(f), offset, pointer);
}

const sqlite3_io_methods kFaultMethods = {
    3,
    FileClose,
    FileRead,
    FileWrite,
    FileTruncate,
    FileSync,
    FileSize,
    FileLock,
    FileUnlock,
    FileCheckReservedLock,
    FileControl,
    FileSectorSize,
    FileDeviceCharacteristics,
    FileShmMap,
    FileShmLock,
    FileShmBarrier,
    FileShmUnmap,
    FileFetch,
    FileUnfetch,
};

sqlite3_vfs g_vfs;

sqlite3_vfs* DefaultVfs() {
    return static_cast<sqlite3_vfs*>(g_vfs.pAppData);
}

int VfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapper = reinterpret_cast<FaultFile*>(file);
    wrapper->real = reinterpret_cast<sqlite3_file*>(wrapper + 1);
    int rc = DefaultVfs()->xOpen(DefaultVfs(), name, wrapper->real, flags, outFlags);
    const sqlite3_io_methods* methods = wrapper->real->pMethods;
    assert((!methods || methods->iVersion >= 3) && "the default file layer lacks shared memory or fetch");
    wrapper->base.pMethods = methods ? &kFaultMethods : nullptr;
    return rc;
}
int VfsDelete(sqlite3_vfs*, const char* name, int syncDir) {
    return DefaultVfs()->xDelete(DefaultVfs(), name, syncDir);
}
int VfsAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return DefaultVfs()->xAccess(DefaultVfs(), name, flags, out);
}
int VfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return DefaultVfs()->xFullPathname(DefaultVfs(), name, size, out);
}
int VfsRandomness(sqlite3_vfs*, int size, char* out) {
    return DefaultVfs()->xRandomness(DefaultVfs(), size, out);
}
int VfsSleep(sqlite3_vfs*, int microseconds) {
    return DefaultVfs()->xSleep(DefaultVfs(), microseconds);
}
int VfsCurrentTime(sqlite3_vfs*, double* out) {
    return DefaultVfs()->xCurrentTime(DefaultVfs(), out);
}
int VfsGetLastError(sqlite3_vfs*, int size, char* out) {
    return DefaultVfs()->xGetLastError(DefaultVfs(), size, out);
}
int VfsCurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
    return DefaultVfs()->xCurrentTimeInt64(DefaultVfs(), out);
}

bool RegisterVfs() {
    static const bool registered = [] {
        sqlite3_vfs* base = sqlite3_vfs_find(nullptr);
        if (!base) return false;
        g_vfs = sqlite3_vfs{};
        g_vfs.iVersion = 2;
        g_vfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + base->szOsFile;
        g_vfs.mxPathname = base->mxPathname;
        g_vfs.zName = kVfsName;
        g_vfs.pAppData = base;
        g_vfs.xOpen = VfsOpen;
        g_vfs.xDelete = VfsDelete;
        g_vfs.xAccess = VfsAccess;
        g_vfs.xFullPathname = VfsFullPathname;
        g_vfs.xRandomness = VfsRandomness;
        g_vfs.xSleep = VfsSleep;
        g_vfs.xCurrentTime = VfsCurrentTime;
        g_vfs.xGetLastError = VfsGetLastError;
        g_vfs.xCurrentTimeInt64 = VfsCurrentTimeInt64;
        return sqlite3_vfs_register(&g_vfs, 0) == SQLITE_OK;
    }();
    return registered;
}

// ---- The store ----

struct Entry {
    int value = 0;
    bool pending = false; // set since the last successful save
};

struct Store {
    std::map<std::string, Entry, std::less<>> entries;
    int pendingCount = 0;
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
};

Store g_store;

// What opening a file found.
enum class Verdict {
    Ready,       // ours (or new), loaded
    NotOurs,     // not a database, corrupt, or another program's: move it aside
    Unreachable, // could not be read now (locked, I/O error): leave it alone
};

struct Outcome {
    Verdict verdict;
    std::string reason;
};

Outcome Failed(sqlite3* db, int rc, const std::string& doing) {
    int primary = rc & 0xff;
    bool damaged = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
    std::string message = doing + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    return {damaged ? Verdict::NotOurs : Verdict::Unreachable, message};
}

// Runs a statement that yields one row and passes its first column to read. SQLITE_OK or the error.
int QueryOne(sqlite3* db, const char* sql, const std::function<void(sqlite3_stmt*)>& read) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(statement);
        if (rc == SQLITE_ROW) {
            read(statement);
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            rc = SQLITE_ERROR;
        }
    }
    sqlite3_finalize(statement);
    return rc;
}

int QueryInt(sqlite3* db, const char* sql, int* out) {
    return QueryOne(db, sql, [out](sqlite3_stmt* s) { *out = sqlite3_column_int(s, 0); });
}

int QueryText(sqlite3* db, const char* sql, std::string* out) {
    return QueryOne(db, sql, [out](sqlite3_stmt* s) {
        const unsigned char* text = sqlite3_column_text(s, 0);
        *out = text ? reinterpret_cast<const char*>(text) : "";
    });
}

void FinalizeStatements() {
    for (sqlite3_stmt** s : {&g_store.begin, &g_store.upsert, &g_store.commit, &g_store.rollback}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
}

// Checks that the file is ours without writing to it, so that a file we refuse is moved aside unchanged.
Outcome CheckIdentity(sqlite3* db, bool* fresh) {
    int applicationId = 0;
    if (int rc = QueryInt(db, "PRAGMA application_id", &applicationId); rc != SQLITE_OK)
        return Failed(db, rc, "cannot read its header");
    std::string check;
    if (int rc = QueryText(db, "PRAGMA quick_check(1)", &check); rc != SQLITE_OK)
        return Failed(db, rc, "cannot check it");
    if (check != "ok") {
        std::replace(check.begin(), check.end(), '\n', ' ');
        return {Verdict::NotOurs, "it fails its integrity check: " + check};
    }
    int objects = 0;
    if (int rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", &objects); rc != SQLITE_OK)
        return Failed(db, rc, "cannot list its tables");
    *fresh = applicationId == 0 && objects == 0;
    if (!*fresh && applicationId != Preferences::kApplicationId)
        return {Verdict::NotOurs, "it is another program's database"};
    return {Verdict::Ready, {}};
}

Outcome Prepare(sqlite3* db) {
    struct Statement {
        sqlite3_stmt** target;
        const char* sql;
    };
    const Statement statements[] = {
        {&g_store.begin, "BEGIN IMMEDIATE"},
        {&g_store.upsert, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value "
                          "= excluded.value"},
        {&g_store.commit, "COMMIT"},
        {&g_store.rollback, "ROLLBACK"},
    };
    for (const Statement& s : statements) {
        int rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.target, nullptr);
        // SQLITE_ERROR here means our table is missing or has the wrong shape: not a store we can use.
        if (rc == SQLITE_ERROR)
            return {Verdict::NotOurs, std::string("its table is damaged: ") + sqlite3_errmsg(db)};
        if (rc != SQLITE_OK) return Failed(db, rc, "cannot prepare its statements");
    }
    return {Verdict::Ready, {}};
}

Outcome Load(sqlite3* db) {
    sqlite3_stmt* select = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &select, nullptr);
    int skipped = 0;
    while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
        sqlite3_int64 value = sqlite3_column_int64(select, 1);
        bool valid = sqlite3_column_type(select, 0) == SQLITE_TEXT &&
                     sqlite3_column_type(select, 1) == SQLITE_INTEGER &&
                     value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
        if (!valid) {
            ++skipped;
        } else {
            const char* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            int length = sqlite3_column_bytes(select, 0);
            g_store.entries[std::string(key, static_cast<size_t>(length))] =
                Entry{static_cast<int>(value), false};
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(select);
    if (rc != SQLITE_DONE) return Failed(db, rc, "cannot read its keys");
    if (skipped > 0) {
        Log::Warning(kSource,
                     "ignored " + std::to_string(skipped) +
                         " stored value(s) that are not 32-bit integers; those keys read their defaults");
    }
    return {Verdict::Ready, {}};
}

// Opens the file, checks it, sets it up and loads it. On anything but Ready nothing is left open or loaded.
Outcome Connect(const std::string& path) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, kVfsName);
    if (rc != SQLITE_OK) {
        Outcome outcome = Failed(db, rc, "cannot open it");
        sqlite3_close(db);
        return outcome;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Until the file is known to be ours, closing must not fold a WAL into it or delete the WAL: a file we
    // refuse is kept aside exactly as it was found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    bool fresh = false;
    Outcome outcome = CheckIdentity(db, &fresh);
    if (outcome.verdict == Verdict::Ready) {
        // WAL with a full sync makes each commit durable with about one sync.
        const char* setup = fresh
                                ? "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
                                  "PRAGMA application_id = 1297045318;"
                                  "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                                  " WITHOUT ROWID; COMMIT;"
                                : "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;";
        static_assert(Preferences::kApplicationId == 1297045318, "the setup text spells the application id");
        if (rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); rc != SQLITE_OK) {
            outcome = Failed(db, rc, "cannot set it up");
        }
    }
    if (outcome.verdict == Verdict::Ready) outcome = Prepare(db);
    if (outcome.verdict == Verdict::Ready) outcome = Load(db);

    if (outcome.verdict != Verdict::Ready) {
        FinalizeStatements();
        g_store.entries.clear();
        sqlite3_close(db);
        return outcome;
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    g_store.db = db;
    return outcome;
}

// A new store is made whole under a temporary name and renamed into place, so a process killed during its
// first start never leaves a half-made or empty "prefs.sqlite3" that would later pass for a damaged store.
Outcome CreateStoreFile(const std::string& path) {
    std::string temporary = path + ".new";
    std::remove(temporary.c_str());
    std::remove((temporary + "-journal").c_str());
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(temporary.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, kVfsName);
    if (rc == SQLITE_OK) {
        rc = sqlite3_exec(db,
                          "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;"
                          "PRAGMA application_id = 1297045318;"
                          "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
                          " WITHOUT ROWID; COMMIT;",
                          nullptr, nullptr, nullptr);
    }
    Outcome outcome = rc == SQLITE_OK ? Outcome{Verdict::Ready, {}} : Failed(db, rc, "cannot create it");
    sqlite3_close(db);
    if (outcome.verdict == Verdict::Ready && std::rename(temporary.c_str(), path.c_str()) != 0)
        outcome = Outcome{Verdict::Unreachable, "cannot rename " + temporary + " into place"};
    if (outcome.verdict != Verdict::Ready) {
        std::remove(temporary.c_str());
        return outcome;
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    if (int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd); // the rename itself must survive a power cut
        ::close(fd);
    }
    return outcome;
}

// The WAL and shared-memory files that SQLite keeps beside a database.
std::vector<std::string> CompanionsOf(const std::string& path) {
    std::vector<std::string> found;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (Files::Exists(path + suffix)) found.push_back(path + suffix);
    }
    return found;
}

// Moves the file and the companions it had aside. Returns the new name of the main file, or empty on failure.
std::string MoveAsideWithCompanions(const std::string& path, const std::vector<std::string>& companions) {
    for (const std::string& companion : companions) {
        if (Files::MoveAside(companion, "bad").empty())
            Log::Error(kSource, "cannot move " + companion + " aside");
    }
    return Files::MoveAside(path, "bad");
}

// Runs one of the kept statements that returns no rows.
int Run(sqlite3_stmt* statement) {
    int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int WritePending() {
    if (int rc = Run(g_store.begin); rc != SQLITE_OK) return rc;
    for (const auto& [key, entry] : g_store.entries) {
        if (!entry.pending) continue;
        // The key's text lives in the map for as long as the statement uses it.
        sqlite3_bind_text(g_store.upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(g_store.upsert, 2, entry.value);
        int rc = Run(g_store.upsert);
        sqlite3_clear_bindings(g_store.upsert);
        if (rc != SQLITE_OK) return rc;
    }
    return Run(g_store.commit);
}

} // namespace

bool Preferences::Open(const std::string& folder) {
    Close();
    if (!RegisterVfs()) {
        Log::Error(kSource, "cannot set up the database file layer; progress is kept in memory only");
        return false;
    }
    std::string error;
    if (!Files::CreateDirectories(folder, &error)) {
        Log::Error(kSource, error + "; progress is kept in memory only");
        return false;
    }
    std::string path = Files::Join(folder, kFileName);
    // Only companions that were there before: checking a file makes SQLite create empty ones.
    std::vector<std::string> companions = CompanionsOf(path);
    // SQLite takes a zero-length file for a fresh database, but the store never leaves one behind (a new
    // store is renamed into place whole), so an empty file is what a cut-off copy or another tool left: it is
    // treated like any other file that is not ours.
    std::error_code sizeError;
    bool emptyFile = std::filesystem::exists(path, sizeError) && std::filesystem::file_size(path, sizeError) == 0 &&
                     !sizeError;
    Outcome outcome = emptyFile ? Outcome{Verdict::NotOurs, "an empty file"} : Outcome{Verdict::Ready, {}};
    if (!emptyFile && !Files::Exists(path)) outcome = CreateStoreFile(path);
    if (outcome.verdict == Verdict::Ready) outcome = Connect(path);
    if (outcome.verdict == Verdict::NotOurs) {
        std::string aside = MoveAsideWithCompanions(path, companions);
        if (aside.empty()) {
            Log::Error(kSource, path + " is unusable (" + outcome.reason +
                                    ") and cannot be moved aside; progress is kept in memory only");
            return false;
        }
        Log::Warning(kSource, path + " is unusable (" + outcome.reason + "); moved it aside to " + aside +
                                  " and starting with defaults");
        outcome = Connect(path);
    }
    if (outcome.verdict != Verdict::Ready) {
        Log::Error(kSource,
                   "cannot open " + path + " (" + outcome.reason + "); progress is kept in memory only");
        return false;
    }
    return true;
}

void Preferences::Close() {
    if (g_store.db) {
        if (g_store.pendingCount > 0 && !Save()) {
            Log::Error(kSource, "closing with " + std::to_string(g_store.pendingCount) +
                                    " preference(s) that could not be saved; they are lost");
        }
        FinalizeStatements();
        sqlite3_close(g_store.db);
        g_store.db = nullptr;
    }
    g_store.entries.clear();
    g_store.pendingCount = 0;
}

bool Preferences::IsOpen() {
    return g_store.db != nullptr;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    auto it = g_store.entries.find(key);
    return it == g_store.entries.end() ? defaultValue : it->second.value;
}

bool Preferences::HasKey(std::string_view key) {
    return g_store.entries.find(key) != g_store.entries.end();
}

void Preferences::SetInt(std::string_view key, int value) {
    auto it = g_store.entries.find(key);
    if (it == g_store.entries.end()) {
        g_store.entries.emplace(std::string(key), Entry{value, true});
        ++g_store.pendingCount;
        return;
    }
    Entry& entry = it->second;
    // An unchanged value that is already on disk needs no commit.
    if (entry.value == value && !entry.pending) return;
    entry.value = value;
    if (!entry.pending) {
        entry.pending = true;
        ++g_store.pendingCount;
    }
}

bool Preferences::Save() {
    if (!g_store.db) return false;
    if (g_store.pendingCount == 0) return true;
    int rc = WritePending();
    if (rc != SQLITE_OK) {
        std::string reason = sqlite3_errmsg(g_store.db);
        // Most failures roll the transaction back by themselves; end it if this one did not.
        if (!sqlite3_get_autocommit(g_store.db)) Run(g_store.rollback);
        Log::Error(kSource, "cannot save " + std::to_string(g_store.pendingCount) + " preference(s): " +
                                reason + "; they are kept and written again at the next save");
        return false;
    }
    for (auto& [key, entry] : g_store.entries) entry.pending = false;
    g_store.pendingCount = 0;
    return true;
}

void Preferences::SimulateFault(Fault fault) {
    g_fault = fault;
}
