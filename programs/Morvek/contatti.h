#pragma once
// The contacts build: two contact databases on drive C from two text files exported elsewhere,
// the address list c:\anagrafica.txt and the contacts with their events c:\cont.txt. The
// contact file's records split over lines are joined first, and the joined file replaces it.
#include "platform/db/field_type.h"
#include "platform/text/dates.h"

#include <functional>
#include <string>
#include <utility>
#include <string_view>
#include <vector>

namespace morvek {

const db::TableDef& anagraficaDef();
const db::TableDef& contattiDef();

// The fields of one record line: header skipped by the caller; a line shorter than 4
// characters is ";;;;"; one enclosing character each end is dropped; every field is followed
// by ";;", and text after the last pair is not a field.
std::vector<std::string> campi(std::string_view riga);

// Joins the records split over lines: a record is complete once it holds 22 ";" (the lines
// are put together with nothing between). The first line, the header, stands alone. A last
// record still short at the end of the file is kept as it is, and `incompleti` counts it.
std::vector<std::string> unisciRecord(const std::vector<std::string>& righe, int* incompleti = nullptr);

// What the clerk is shown while records are stored: the three labels.
using Avanzamento = std::function<void(const std::string&, const std::string&, const std::string&)>;

struct Esito {
    bool anagraficaFatta = false;  // the address file was there and its database filled
    bool contattiFatti = false;
    long anagrafiche = 0, contatti = 0;  // rows stored
    long dateNonValide = 0;   // DataEvento that is no date: stored as Null
    long testiTagliati = 0;   // texts longer than their field, cut to it
    long recordIncompleti = 0;  // a last contact record with too few ";", stored with the rest empty
    std::vector<std::pair<std::string, std::string>> messaggi;  // the boxes to show, in order: title, text
};

// The whole build ("&Crea"): both databases made anew on drive C (each whole, under a
// temporary name), the two imports, and the closing message. `oggi` fills an empty DataEvento.
Esito creaDatabase(text::Date oggi, const Avanzamento& avanzamento = {});

// The closing message of a build.
std::string messaggioFinale(const Esito& e);

} // namespace morvek
