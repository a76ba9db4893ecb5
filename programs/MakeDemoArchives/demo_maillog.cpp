/*
 * Turns the newest reservations into sample mails. ultime reads them with their stay, the first is
 * handed over in a start file and taken off the list, and the others get two or three mails from
 * kTesti, filled in by compila and added to MailLog in one transaction. Mail numbers run by
 * company and date in a map that lives for one call, so they start from 1 whatever the table
 * holds. The reservations must be in the folder beforehand.
 */
#include "programs/MakeDemoArchives/demo_maillog.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;

// The stay is kept as yyyymmdd text, which compila turns round for the mail body while MailLog and
// the start file get it as it is.
struct Prenotazione {
    int32_t numero = 0;
    std::string nome, ditta, registrata, arrivo, partenza;
};

// The latest reservations of hotel 1 registered by `oggi`, newest first, with their stay.
std::vector<Prenotazione> ultime(const std::filesystem::path& folder, const std::string& oggi, size_t quante) {
    db::Database schede = db::Database::open(F::SchedaPrenotazione, folder, true);
    db::Database camere = db::Database::open(F::CamerePrenotazione, folder, true);
    db::Recordset rs = schede.openRecordset(
        "SELECT * FROM Scheda_Prenotazione WHERE NumeroHotel = 1 AND TipoPrenotazione IN ('C', 'O', 'D') AND "
        "DataRegistrazione <= ? ORDER BY DataRegistrazione DESC, NumeroPrenotazione DESC",
        db::RecordsetType::Snapshot, {db::Value(oggi)});
    std::vector<Prenotazione> out;
    // The limit counts the reservations kept, not the rows read, so one skipped below for want of
    // a room row is made up for by an older one.
    for (; !rs.eof() && out.size() < quante; rs.moveNext()) {
        Prenotazione p;
        p.numero = rs.value("NumeroPrenotazione").toLong();
        p.nome = text::Trim(rs.value("NomeCliente").toText());
        p.ditta = text::Trim(rs.value("Ditta").toText());
        // A reservation without a company takes the agency's name. Both may be blank; writeMailLog
        // then files the mails under INDIVIDUALE.
        if (p.ditta.empty()) p.ditta = text::Trim(rs.value("Agenzia").toText());
        p.registrata = rs.value("DataRegistrazione").toText();
        // One room row is enough: a reservation with several takes its stay from the first the
        // query gives, and no order is asked for.
        db::Recordset stanza = camere.openRecordset(
            "SELECT DataArrivo, DataPartenza FROM Camere_Prenotazione WHERE NumeroHotel = 1 AND NumeroPrenotazione = ?",
            db::RecordsetType::Snapshot, {db::Value::longValue(p.numero)});
        if (stanza.eof()) continue;
        p.arrivo = stanza.value("DataArrivo").toText();
        p.partenza = stanza.value("DataPartenza").toText();
        out.push_back(std::move(p));
    }
    return out;
}

struct Testo {
    const char* oggetto;
    const char* corpo;  // <nome>, <arrivo>, <partenza>, <numero>
};

// The position is the order in which a reservation's mails are written: writeMailLog takes the
// first two texts or all three, so swapping entries changes which mail is left out and which gets
// the later date.
const Testo kTesti[] = {
    {"RICHIESTA DISPONIBILITA'",
     "Buongiorno,\r\nvorremmo sapere se avete disponibilità per <nome> dal <arrivo> al <partenza>.\r\n"
     "Grazie e cordiali saluti."},
    {"CONFERMA PRENOTAZIONE",
     "Gentile cliente,\r\nconfermiamo la prenotazione n. <numero> a nome di <nome> dal <arrivo> al <partenza>.\r\n"
     "Restiamo a disposizione.\r\nRicevimento"},
    {"VARIAZIONE",
     "Buongiorno,\r\nchiediamo se è possibile anticipare l'arrivo di <nome> al mattino del <arrivo>.\r\n"
     "Grazie."},
};

std::string compila(std::string corpo, const Prenotazione& p) {
    const std::pair<const char*, std::string> segnaposti[] = {
        {"<nome>", p.nome},
        {"<arrivo>", text::yyyymmddToDdmmyyyy(p.arrivo)},
        {"<partenza>", text::yyyymmddToDdmmyyyy(p.partenza)},
        {"<numero>", std::to_string(p.numero)}};
    // The placeholders are replaced one after the other in the by-value copy of the text. A text
    // lacking one, as the request lacks the number, passes that step unchanged.
    for (const auto& [segno, valore] : segnaposti) corpo = text::Replace(corpo, segno, valore);
    return corpo;
}

// As the desk stores a typed text: upper case, an apostrophe turned into an acute accent.
std::string normalizzato(std::string_view s) { return text::Replace(text::UCase(s), "'", "\xB4"); }

} // namespace

void writeMailLog(const std::filesystem::path& folder, const Options& options) {
    // Nineteen at most: one for the start file and eighteen with mails.
    std::vector<Prenotazione> prenotazioni = ultime(folder, options.lastDay, 19);
    // The newest one has no mail yet: the front office hands it to workstation 1's desk.
    if (!prenotazioni.empty()) {
        const Prenotazione& p = prenotazioni.front();
        // Has to come before the erase, because p refers to the element that is removed. The five
        // lines are told apart by position alone.
        files::writeLines(folder / kFileAvvioMail, {p.ditta, std::to_string(p.numero), p.nome, p.arrivo, p.partenza});
        prenotazioni.erase(prenotazioni.begin());
    }
    db::Database d = db::Database::open(F::MailLog, folder);
    d.beginTrans();
    db::Recordset rs = d.openRecordset("MailLog");
    std::map<std::pair<std::string, std::string>, int16_t> numeri;  // the last number by company and date
    for (size_t i = 0; i < prenotazioni.size(); ++i) {
        const Prenotazione& p = prenotazioni[i];
        // The cut to 20 characters comes before the numbering below, so companies alike in their
        // first 20 share one series of mail numbers.
        const std::string ditta = p.ditta.empty() ? "INDIVIDUALE" : normalizzato(text::Left(p.ditta, 20));
        // Reservations 0, 3, 6 and so on get the third mail too: eighteen reservations give 6 x 3
        // + 12 x 2 = 42 mails.
        const size_t quante = i % 3 == 0 ? 3 : 2;
        for (size_t t = 0; t < quante; ++t) {
            // Request and confirmation bear the registration date, the change request the day
            // after it.
            const std::string data = t < 2 ? p.registrata : dayText(dayNumber(p.registrata) + 1);
            // A new company and date start at 0 in the map, so their first mail is number 1; the
            // confirmation then follows its request with the next number.
            const int16_t numero = ++numeri[{ditta, data}];
            rs.addNew();
            rs["NumeroHotel"] = db::Value::integer(1);
            rs["NPratica"] = ditta;
            rs["NPrenotazione"] = db::Value::longValue(p.numero);
            rs["NMail"] = db::Value::integer(numero);
            rs["NomeCliente"] = normalizzato(p.nome);
            rs["DataArrivo"] = p.arrivo;
            rs["DataPartenza"] = p.partenza;
            rs["DataMail"] = data;
            // The body keeps its case and apostrophes; only the subject, the company and the
            // client's name go through normalizzato.
            rs["Mail"] = db::Value::memo(compila(kTesti[t].corpo, p));
            rs["Oggetto"] = normalizzato(kTesti[t].oggetto);
            rs.update();
        }
    }
    d.commitTrans();
    // Line 1 opens the desktop's mail composer; line 2 names a mail program the site may have.
    files::writeLines(folder / "MailSetup.txt", {"xdg-email", "thunderbird"});
}

} // namespace demo
