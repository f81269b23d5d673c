/*
 * Reads and replaces whole files, and settles where the data folder is. A write passes through a
 * temporary file, an fsync and a rename, with a folder fsync either following at once or left to
 * the caller. Failures come back as return values, with errno turned into text where the caller
 * passed an error string.
 */
#include "platform/Files.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string g_dataPath;
bool g_dataPathSet = false;

// Reads errno, so call it before a later close or unlink can overwrite it.
void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

// Best effort: the rename has already succeeded by now, so failures here are not reported. A bare
// file name has an empty parent path, hence the fallback to the current folder.
void SyncFolderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool Files::Exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::vector<uint8_t>> Files::ReadAllBytes(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::vector<uint8_t> bytes;
    uint8_t buffer[1 << 16];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart, and it must
    // be asked before fclose. Bytes read before an error are discarded.
    bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return bytes;
}

bool Files::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes, std::string* error) {
    if (!WriteAllBytesWithoutFolderSync(path, bytes, error)) return false;
    SyncFolderOf(path);
    return true;
}

bool Files::WriteAllBytesWithoutFolderSync(const std::string& path, std::span<const uint8_t> bytes,
                                           std::string* error) {
    // Staying in the target's folder normally keeps both names on one file system, which rename
    // needs.
    std::string temporary = path + ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temporary);
        return false;
    }
    bool ok = Files::WriteToDescriptor(fd, bytes);
    if (!ok) SetError(error, "cannot write " + temporary);
    // The contents must reach the disk before the rename, or a crash could leave the new name on
    // incomplete data.
    if (ok && ::fsync(fd) != 0) {
        SetError(error, "cannot sync " + temporary);
        ok = false;
    }
    // Closes the descriptor even after a failure, but keeps the first error's message.
    if (::close(fd) != 0 && ok) {
        SetError(error, "cannot close " + temporary);
        ok = false;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot rename " + temporary + " to " + path);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool Files::SyncFolder(const std::string& folder, std::string* error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot open folder " + folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) SetError(error, "cannot sync folder " + folder);
    ::close(fd);
    return ok;
}

std::string Files::MoveAside(const std::string& path, const std::string& tag) {
    std::time_t now = std::time(nullptr);
    std::tm utc {};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = path + "." + tag + "-" + stamp;
    std::string target = base;
    // If the stamped name is taken, "-1" is tried, then "-2", until one is free.
    for (int i = 1; Exists(target); ++i) target = base + "-" + std::to_string(i);
    if (std::rename(path.c_str(), target.c_str()) != 0) return {};
    SyncFolderOf(target);
    return target;
}

bool Files::CreateDirectories(const std::string& path, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // The error code decides, because create_directories also returns false when the folder
    // already exists.
    if (ec) {
        if (error) *error = "cannot create folder " + path + ": " + ec.message();
        return false;
    }
    return true;
}

const std::string& Files::PersistentDataPath() {
    // A separate flag lets an explicitly set empty path count as set.
    if (!g_dataPathSet) {
        g_dataPath = DefaultDataFolder();
        g_dataPathSet = true;
    }
    return g_dataPath;
}

void Files::SetPersistentDataPath(std::string path) {
    g_dataPath = std::move(path);
    g_dataPathSet = true;
}

std::string Files::DefaultDataFolder() {
    // A variable that is set but empty is treated like an unset one.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return Join(xdg, "mowfield");
    if (const char* home = std::getenv("HOME"); home && *home) return Join(Join(home, ".local/share"), "mowfield");
    return "mowfield-data";
}

std::string Files::Join(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name; adding a slash would make it absolute.
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

bool Files::IsSafeFileName(const std::string& name) {
    if (name.empty() || name[0] == '.' || name.size() > 200) return false;
    // Unsigned, so UTF-8 bytes above 0x7f do not turn negative and fail the control character
    // test.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    }
    return true;
}

bool Files::WriteToDescriptor(int fd, std::span<const uint8_t> bytes) {
    const uint8_t* data = bytes.data();
    size_t size = bytes.size();
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // After a short write the rest is retried: if 4 of 10 bytes went out, data moves on 4 and
        // size becomes 6.
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}
