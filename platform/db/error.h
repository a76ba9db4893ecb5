#pragma once
// Every failure of the database layer: a Jet-style error number and its description.
#include <stdexcept>
#include <string>

namespace db {

// The Jet numbers the programs test for.
namespace err {
constexpr int kTypeMismatch = 13;
constexpr int kFileNotFound = 53;
constexpr int kNoCurrentRecord = 3021;
constexpr int kFileNotFoundDb = 3024;     // "Couldn't find file"
constexpr int kSyntaxError = 3075;        // syntax error in an expression / query
constexpr int kUpdateWithoutEdit = 3020;
constexpr int kDuplicate = 3022;
constexpr int kLocked = 3260;             // row locked by another workstation
constexpr int kFieldNotFound = 3265;      // item not found in this collection
constexpr int kTableExists = 3010;
constexpr int kTableNotFound = 3078;      // input table or query not found
constexpr int kTableNotFoundDrop = 3376;  // table does not exist (DROP TABLE)
constexpr int kFieldExists = 3191;
constexpr int kUnknownFunction = 3085;    // undefined function in expression
constexpr int kNotAnArchive = 3343;       // unrecognised database format
constexpr int kGeneric = 3000;
} // namespace err

class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }
    // Windows-1252, as every text of the suite.
    std::string description() const { return what(); }

private:
    int number_;
};

} // namespace db
