#pragma once
// The line conversion that the print menu, the previews and the editable preview's print
// apply to a report line: the box-drawing codes of the report files become "|" and "-" for
// printers that cannot draw them.
#include <string>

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

// What the print and the previews apply: the form's rules where a byte's neighbours cannot
// tell a frame from a letter, but a piece joined to the frame prints as a frame ("└──" as
// "---" in every form) and a letter of a name as that letter ("D´AMERICA" as "D'AMERICA",
// "CITTÀ" as "CITTà" with ConvertiRiga's lower-casing, "CITTÀ" with ConvertiBordi's none).
std::string& converti(std::string& Riga, Conversione form);

// What one byte becomes under a form's rules (the byte itself when no rule matches).
char convertedByte(unsigned char code, Conversione form);

} // namespace framework::print
