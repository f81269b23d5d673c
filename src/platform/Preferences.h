#pragma once
// The process-wide key-value preference store: string keys, 32-bit signed integer values.
//
// Every key lives in memory; reads never touch the disk. The file is an SQLite database, "prefs.sqlite3" in
// the folder given to Open, in WAL mode with synchronous=FULL, so a commit that returned is on disk. Keys set
// since the last successful save are "pending"; Save writes all of them in one transaction. A failed save
// keeps them pending, because a failed sync means "unknown", not "not written", and an upsert may be
// repeated safely.
//
// A file that is not one of our stores (not a database, corrupt, empty, another program's database) is renamed
// aside with its -wal and -shm companions, one warning is logged and the store starts empty. A file that
// merely cannot be reached right now (locked by another process, an I/O error) is left alone: the store then
// runs in memory only and says so once.
//
// Main thread only. Without an open store every operation still works on memory, with defaults, so code and
// tests that never open one behave as on a fresh install.

#include <string>
#include <string_view>

class Preferences {
public:
    // Failures the store's file layer can be told to report, as the operating system would, to exercise the
    // save path: every write (DiskFull) or every sync (SyncError) of the store's files fails until the fault
    // is set back to None.
    enum class Fault { None, DiskFull, SyncError };

    // Opens or creates "<folder>/prefs.sqlite3" (creating the folder) and loads every key into memory.
    // A store already open is closed first. Whatever was in memory before is forgotten: the file is the
    // truth. Returns whether a file is open afterwards; on false the store works in memory only.
    static bool Open(const std::string& folder);

    // Tries to save pending keys once more, closes the file and forgets every key, so reads give defaults
    // again. Safe to call when nothing is open.
    static void Close();

    static bool IsOpen();

    // The stored value, or defaultValue when the key has never been set. Never creates a key.
    static int GetInt(std::string_view key, int defaultValue);
    static bool HasKey(std::string_view key);

    // Sets the value in memory and marks the key pending; Save makes it durable.
    static void SetInt(std::string_view key, int value);

    // One durable commit of every pending key. Returns true when nothing is pending afterwards. On failure
    // logs an error, keeps the values in memory and the keys pending, and returns false; the game goes on.
    // Without an open store there is nowhere to write: returns false, quietly.
    static bool Save();

    // The name of the store's file inside its folder.
    static constexpr const char* kFileName = "prefs.sqlite3";
    // Written to the file's header so that a database of another program is never taken for ours.
    static constexpr int kApplicationId = 0x4D4F5746;

    static void SimulateFault(Fault fault);
};
