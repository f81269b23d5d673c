#pragma once
// Files and the persistent data folder. Writes are atomic: the bytes go to a temporary file beside the
// target, are flushed to disk, and the temporary is renamed over the target, so a reader (or a crash) sees
// either the old file whole or the new one whole.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

class Files {
public:
    static bool Exists(const std::string& path);

    // The whole file, or nothing when it cannot be opened or read.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);

    // Writes atomically (temporary file, fsync, rename, fsync of the folder). On failure returns false,
    // sets *error (if given) to a readable reason, removes the temporary and leaves any previous file whole.
    static bool WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string* error = nullptr);

    // WriteAllBytes without the folder's fsync, for whoever writes many files to one folder and then calls
    // SyncFolder once. Until then a crash leaves the previous file or the new one, each whole, but the new
    // one may not be there yet.
    static bool WriteAllBytesWithoutFolderSync(const std::string& path, std::span<const uint8_t> bytes,
                                               std::string* error = nullptr);

    // Writes all of `bytes` to the open descriptor `fd`, going on after short writes and interruptions. False
    // (errno tells why) when a write fails; part of the bytes may then be written.
    static bool WriteToDescriptor(int fd, std::span<const uint8_t> bytes);

    // Makes the folder's entries (files created, renamed or removed in it) durable. Returns false and the
    // reason in *error (if given) when the folder cannot be opened or synced.
    static bool SyncFolder(const std::string& folder, std::string* error = nullptr);

    // Renames a file aside as "<path>.<tag>-<UTC timestamp>" (never overwriting an earlier one) and returns
    // the new name, or an empty string when the rename failed.
    static std::string MoveAside(const std::string& path, const std::string& tag);

    // Creates the folder and its parents. Returns false (and the reason) when that is not possible.
    static bool CreateDirectories(const std::string& path, std::string* error = nullptr);

    // The folder where saved progress and tile masks live. Set once at start-up (the app's --data-dir, a
    // test's temporary folder); until then it is the default of DefaultDataFolder().
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string path);
    // $XDG_DATA_HOME/mowfield, else ~/.local/share/mowfield, else ./mowfield-data.
    static std::string DefaultDataFolder();

    // "<folder>/<name>" with exactly one separator between them.
    static std::string Join(const std::string& folder, const std::string& name);

    // Whether a name can be used as one file name inside a folder: not empty, no separators, no leading
    // dot (which also refuses "." and ".."), no control characters.
    static bool IsSafeFileName(const std::string& name);
};
