#pragma once
// A temporary archives folder with Windows-1252 names, for the files layer's tests.
#include "platform/files/files.h"

#include "testing/temp_folder.h"

#include <string>

namespace files_test {

class Folder : public testing_support::InTempFolder {
protected:
    files::fs::path at(const std::string& name) const { return folder.path() / files::toPath(name); }
    void put(const std::string& name, const std::string& bytes) const { files::writeFile(at(name), bytes); }
    std::string get(const std::string& name) const { return files::readFile(at(name)); }
};

} // namespace files_test
