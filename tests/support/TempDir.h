#pragma once
// A fresh folder under the system's temporary folder, removed with everything in it when the object goes.

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <system_error>

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("mowfield-test-" + std::string(6, 'X')))
                .string(); // mkdtemp's template
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "cannot create a temporary folder";
        _path = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& Path() const { return _path; }
    // "<folder>/<name>".
    std::string File(const std::string& name) const { return (std::filesystem::path(_path) / name).string(); }

private:
    std::string _path;
};
