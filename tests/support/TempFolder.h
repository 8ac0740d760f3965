/*
 * Makes a uniquely named directory on construction and deletes it on destruction, so whatever a
 * test writes there lasts as long as the object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

/// A fresh folder that is removed with all in it.
class TempFolder {
public:
    TempFolder() : path(std::filesystem::temp_directory_path() / "brawnex-test-XXXXXX") {
        // mkdtemp overwrites the six X's in place, so from here on the member holds the real name.
        if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }

    const std::string& Path() const { return path; }
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    void Write(const std::string& name, const std::string& text) const { std::ofstream(*this / name) << text; }
    /// Removes all that it holds.
    void Empty() const {
        for (const auto& entry : std::filesystem::directory_iterator(path)) std::filesystem::remove_all(entry);
    }

private:
    std::string path;
};
