#pragma once
// Every failure of the database layer: a Jet-style error number and its description.
#include <stdexcept>
#include <string>
#include <string_view>

namespace db {

// The Jet numbers the programs test for.
namespace err {
constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;
constexpr int kTypeMismatch = 13;
constexpr int kInvalidUseOfNull = 94;
constexpr int kFileNotFound = 53;
constexpr int kNoCurrentRecord = 3021;
constexpr int kFileNotFoundDb = 3024;     // "Couldn't find file"
constexpr int kBadFileName = 3055;        // not a valid file name
constexpr int kSyntaxError = 3075;        // syntax error in an expression / query
constexpr int kUpdateWithoutEdit = 3020;
constexpr int kDuplicate = 3022;
constexpr int kLocked = 3260;             // row locked by another workstation
constexpr int kFieldNotFound = 3265;      // item not found in this collection
constexpr int kTableExists = 3010;
constexpr int kObjectExists = 3012;       // a relation of that name exists
constexpr int kNullInKey = 3058;          // a primary index's field is Null
constexpr int kNoUniqueIndex = 3173;      // a relation's primary fields lack a unique index
constexpr int kRelatedRecords = 3200;     // the row has related rows
constexpr int kRelatedRequired = 3201;    // the row's primary row is missing
constexpr int kInRelation = 3303;         // the table takes part in a relation
constexpr int kRelationFields = 3368;     // field pairs of different types
constexpr int kTableNotFound = 3078;      // input table or query not found
constexpr int kTableNotFoundDrop = 3376;  // table does not exist (DROP TABLE)
constexpr int kFieldExists = 3191;
constexpr int kUnknownFunction = 3085;    // undefined function in expression
constexpr int kNotAnArchive = 3343;       // unrecognised database format
constexpr int kGeneric = 3000;
constexpr int kNotUpdatable = 3027;       // database or object is read-only
constexpr int kTooFewParameters = 3061;   // a name that is neither a field nor a table
constexpr int kSelectNotAction = 3065;    // execute of a SELECT
constexpr int kFieldTooSmall = 3163;
constexpr int kFieldNotUpdatable = 3164;
constexpr int kRecordDeleted = 3167;
constexpr int kTooComplex = 3360;         // query is too complex
constexpr int kDatabaseExists = 3204;
constexpr int kInvalidOperation = 3219;
constexpr int kNullNotAllowed = 3314;     // required field
constexpr int kObjectClosed = 3420;       // object invalid or no longer set
constexpr int kConversion = 3421;         // data type conversion error
} // namespace err

class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    // Raised by a statement: the description names it after the cause.
    Error(int number, const std::string& cause, std::string_view sql)
        : std::runtime_error(sql.empty() ? cause : cause + " in '" + std::string(sql) + "'"), number_(number),
          cause_(cause) {}
    int number() const { return number_; }
    // Windows-1252, as every text of the suite.
    std::string description() const { return what(); }
    // The description without the statement, for a clerk's message.
    std::string cause() const { return cause_.empty() ? std::string(what()) : cause_; }

private:
    int number_;
    std::string cause_;
};

} // namespace db
