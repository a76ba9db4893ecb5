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

// Each converts `Riga` in place and returns it.
std::string& ConvertiRiga(std::string& Riga);
std::string& ConvertiRigaAcuto(std::string& Riga);
std::string& ConvertiBordi(std::string& Riga);
std::string& converti(std::string& Riga, Conversione form);

// What one byte becomes under a form (the byte itself when no rule matches).
char convertedByte(unsigned char code, Conversione form);

} // namespace framework::print
