#pragma once
// The line conversion that the print menu, the previews and the editable preview's print
// apply to a report line: the frame the report drew becomes "|" and "-" for printers that
// cannot draw it.
#include <string>
#include <string_view>

namespace framework::print {

// Which conversion a program carries.
enum class Conversione {
    Riga,       // ConvertiRiga: accented capitals to lower case first, then the box rules
    RigaAcuto,  // ConvertiRiga whose first rule turns the acute accent "´" (180) into "'"
    Bordi,      // ConvertiBordi: the box rules only
};

// Each converts `Riga` in place and returns it, byte by byte by its code alone: a code that is
// both a box piece and a letter always takes the form's one rule.
std::string& ConvertiRiga(std::string& Riga);
std::string& ConvertiRigaAcuto(std::string& Riga);
std::string& ConvertiBordi(std::string& Riga);

// What the print and the previews apply, in every form alike: a frame piece the report drew
// (text::drawn) prints as "|" or "-", and every other byte as the letter it is, whatever its
// code: "D´AMERICA" as "D'AMERICA", "JÄÄSKELÄINEN" and "CITTÀ" as written. The forms' own
// rules (above) guessed letters from frames by the code alone; the pieces say it now.
std::string& converti(std::string& Riga, Conversione form);

// A text of the archives as every print shows it, for a print drawn outside the report
// file: the apostrophe the normaliser stored as "´" is an apostrophe, every other letter as
// written.
std::string printedText(std::string_view text);

// What one byte becomes under a form's rules (the byte itself when no rule matches).
char convertedByte(unsigned char code, Conversione form);

} // namespace framework::print
