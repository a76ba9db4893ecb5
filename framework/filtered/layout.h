#pragma once
// The report layout file `<report>.stp`: a header line (what to read and the title) and up to
// 50 column lines, each of ten comma-separated fields. Installation data the suite cannot
// rewrite: lines are read as they have always been read, what is malformed is reported as a
// warning naming the file and line, and only a layout that cannot print at all is refused.
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework::filtered {

// "<file>, riga <line>: <what>" (no line part for line 0, the file as a whole): how errors and
// warnings about the files of the filtered print read.
std::string fileMessage(std::string_view file, int line, std::string_view what);

// A file of the filtered print (layout or saved filter) that cannot be used; the text names
// the file and the line and is shown to the clerk as it stands.
class FileError : public std::runtime_error {
public:
    FileError(std::string_view file, int line, std::string_view what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }  // 0 for the file as a whole

private:
    std::string file_;
    int line_;
};

// One line of the layout: the ten fields, as read.
struct LayoutRecord {
    int16_t Numero = 0;       // field 1: read, not used
    std::string Titolo;       // field 2: report title / column title
    std::string Database;     // field 3: source or lookup archive
    std::string Tabella;      // field 4: source or lookup table
    std::string Campo;        // field 5: field shown ("EURO" + name for a euro column)
    int16_t Larghezza = 0;    // field 6: column width
    std::string Totale = "N"; // field 7: "S" totalled
    std::string Ripeti = "N"; // field 8: "N" repeat suppression
    std::string Chiave;       // field 9: key field of the lookup table
    std::string Collegato;    // field 10: source field looked up in field 9
    int line = 0;             // the line of the file it came from

    bool totalled() const { return Totale == "S"; }
    bool suppressRepeats() const { return Ripeti == "N"; }
    bool lookup() const;      // field 9 greater than a blank
    bool euro() const;        // field 5 begins "EURO"
    bool date() const;        // field 5 begins "Data"
    std::string euroField() const;  // field 5 without "EURO"
};

struct Layout {
    std::string file;                  // the file's name, for messages
    LayoutRecord header;               // line 1
    std::vector<LayoutRecord> columns; // the printed columns, up to the first empty title
    std::vector<std::string> warnings; // what is malformed, and how it was read
    // 1 plus width + 1 for every printed column: the length of every table line.
    int rowWidth() const;
};

inline constexpr int kMaxColumns = 50;

// The bytes of a layout or saved filter; a FileError naming it when it cannot be read.
std::string readWholeFile(const std::filesystem::path& path);

// Reads the layout from its bytes; `file` names it in messages. Fields 1 to 9 are taken at the
// commas and the text after the last comma is field 10, so a short line leaves the fields
// between at their defaults; fields 1 and 6 are the number their leading characters spell.
// The columns end at the first line whose title is empty; lines after it, and after the 51st,
// are not read. A short or long line, a width that is not a whole number or below 1, and a
// column without a field to show are warnings (such a column prints blank). Refused
// (FileError): an empty file, a header without the archive or table to print, no column.
Layout parseLayout(std::string_view bytes, std::string_view file);
// The same from a file; a missing or unreadable file is a FileError.
Layout readLayout(const std::filesystem::path& path);

} // namespace framework::filtered
