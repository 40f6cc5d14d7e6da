#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace zorvik {

// A file of the given text in the system's temporary folder, removed with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path()
                / ("zorvik-test-" + std::to_string(getpid()) + "-" + std::to_string(next_++) + ".txt"))
    {
        std::ofstream(path_) << text;
    }
    ~TemporaryFile() { std::filesystem::remove(path_); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string Path() const { return path_.string(); }
    // The file as a candidate selection, @FILE.
    std::string Selection() const { return "@" + Path(); }

private:
    static inline int next_ = 0;
    std::filesystem::path path_;
};

}  // namespace zorvik
