/*
 * Closes the open bar account and produces its receipt. chiudiConto first has trasferisci move the
 * working table's lines to the archive picked by destinazione, then lays out the returned lines
 * with scontrino and sends them to stampaScontrino. The order matters: once the transfer commits,
 * the working table is empty and those lines in memory are what the receipt is made from. A
 * transfer failure reaches the caller as an exception, while a receipt failure only becomes text
 * in the result.
 */
#include "programs/BarCharges/chiusura.h"

#include "programs/BarCharges/conto.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/print/printer.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>

namespace barcharges {

namespace CC = archives::Conto_Cliente;

namespace {

// The item columns add up to this: 3 for the quantity, a blank, 20 for the description, 8 for the
// amount. Those widths are literals in scontrino, so changing this constant alone moves only the
// rules.
constexpr int kLarghezza = 32;
constexpr char kFormFeed[] = "\f";
constexpr char kTotale[] = "    TOTALE € ";
constexpr int kRigheFinali = 16;

std::string importo(text::Currency c) { return text::Format(c, "#,##0.00"); }

int larghezza(const std::string& s) { return static_cast<int>(s.size()); }

// The archive and table each destination appends to; none for the generic client.
struct Archivio {
    const char* file;
    const char* tabella;
};

Archivio archivioDi(Destinazione d) {
    switch (d) {
    case Destinazione::Appoggio: return {kAppoggio, kAddebiti};
    case Destinazione::ContoHotel: return {archives::file::ContoCliente, "Conto_Cliente"};
    case Destinazione::ContoEsterni: return {archives::file::ContoEsterni, "Conto_Cliente"};
    case Destinazione::Nessuna: break;
    }
    return {nullptr, nullptr};
}

} // namespace

std::string stringa(std::string_view s, int n, bool all) {
    // A negative width would turn into a huge size_t, so it counts as zero.
    const size_t w = static_cast<size_t>(std::max(n, 0));
    return all ? text::fitRight(s, w) : text::fitLeft(s, w);
}

std::vector<std::string> scontrino(const TestaScontrino& testa, const std::vector<RigaScontrino>& righe) {
    std::vector<std::string> out = testa.intestazione;
    char minuti[3];
    // The minutes are padded to two digits and the hour is not: five past nine prints as 9:05.
    std::snprintf(minuti, sizeof minuti, "%02d", testa.adesso.minute());
    out.push_back(" Data: " + text::Format(testa.adesso, "Short Date") + "         ora: " +
                  std::to_string(testa.adesso.hour()) + ":" + minuti);
    out.emplace_back(kLarghezza, '-');
    out.push_back(" Camera " + stringa(testa.camera, 6, false) + " - " + stringa(testa.nome, 15, false));
    out.emplace_back();
    text::Currency totale;
    for (const RigaScontrino& r : righe) {
        // A figure wider than its column takes the room it needs from the description.
        const std::string q = std::to_string(r.Quantita), i = importo(r.Importo);
        // A nine-character amount such as 12,345.67 makes iW 9 and dW 19, so the line stays 32
        // wide. The description can shrink to nothing; only beyond that does the line grow.
        const int qW = std::max(3, larghezza(q)), iW = std::max(8, larghezza(i));
        const int dW = std::max(0, 20 - (qW - 3) - (iW - 8));
        out.push_back(stringa(q, qW, true) + " " + stringa(r.Descrizione, dW, false) + stringa(i, iW, true));
        totale += r.Importo;
    }
    out.emplace_back();
    out.emplace_back(kLarghezza, '-');
    const std::string t = importo(totale);
    const int tW = std::max(8, larghezza(t));
    // A total wider than 8 takes its extra room from the label's padding, but the label itself is
    // never cut.
    out.push_back(stringa(kTotale, std::max(larghezza(kTotale), 24 - (tW - 8)), false) + stringa(t, tW, true));
    out.emplace_back();
    out.emplace_back(" per accettazione:");
    out.emplace_back();
    out.emplace_back(kLarghezza, '.');
    for (int i = 0; i < kRigheFinali; ++i) out.emplace_back();
    return out;
}

std::vector<std::string> leggiIntestazione(const Luoghi& luoghi) {
    if (luoghi.intestazione.empty() || !files::exists(luoghi.intestazione)) return {};
    return files::readLines(luoghi.intestazione);
}

int numeroCopie(std::string_view nCopie) {
    const std::string t = text::Trim(nCopie);
    int n = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text has to be a number: "3" gives 3, while "2x", "0", an empty text and a
    // figure too large for an int all give 1.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size() || n < 1) return 1;
    return n;
}

void stampaScontrino(const Luoghi& luoghi, const std::vector<std::string>& copia, std::string_view stampante,
                     int copie) {
    copie = std::max(copie, 1);
    if (ricevuteSuFile(stampante)) {
        files::AtomicFile f(files::resolve(luoghi.corrente, kFileScontrino));
        for (int c = 0; c < copie; ++c) {
            if (c > 0) f.writeLine(kFormFeed);
            for (const std::string& l : copia) f.writeLine(l);
        }
        f.commit();
        return;
    }
    print::Printer& p = print::printers().current();
    // Only the first job starts with a form feed. In the file branch it is the other way round:
    // the first copy has none and each later copy is preceded by one.
    p.printLine(kFormFeed);
    for (int c = 0; c < copie; ++c) {
        if (c > 0) {
            // The job ends before the message, so each finished copy is handed to the printer
            // before the bar keeper is asked; three copies ask twice.
            p.endJob();
            ui::dialogs().message(kCopiaSuccessiva, kCopiaScontrino);
        }
        for (const std::string& l : copia) p.printLine(l);
    }
    p.endJob();
}

Destinazione destinazione(bool fileTemp, std::int16_t intest) {
    // The holding table setting wins over the kind of account, so even a generic client's lines go
    // there when it is on.
    if (fileTemp) return Destinazione::Appoggio;
    if (intest == kOspite) return Destinazione::ContoHotel;
    if (intest == kEsterno) return Destinazione::ContoEsterni;
    return Destinazione::Nessuna;
}

std::vector<RigaScontrino> trasferisci(const Luoghi& luoghi, bool fileTemp, std::int16_t intest) {
    const Destinazione dove = destinazione(fileTemp, intest);
    const Archivio a = archivioDi(dove);
    db::Database db = db::Database::open(kContoBar, luoghi.corrente);
    if (a.file) db.attach(a.file);  // before the transaction, which an attach cannot join
    std::vector<RigaScontrino> righe;
    db.beginTrans();
    try {
        // The lines are read before anything is written; their count is later checked against the
        // rows appended. A null quantity or amount is taken as zero.
        for (db::Recordset rs = db.openRecordset(kAddebiti, db::RecordsetType::Snapshot); !rs.eof(); rs.moveNext()) {
            const db::Value& q = rs.value("Quantità");
            const db::Value& i = rs.value(CC::Importo);
            righe.push_back({q.isNull() ? 0 : q.toInt(), rs.value(CC::Descrizione).toText(),
                             i.isNull() ? text::Currency() : i.toCurrency()});
        }
        // The empty result is how chiudiConto learns that there was nothing to close, and then no
        // receipt is printed.
        if (righe.empty()) {
            db.rollback();
            return righe;
        }
        if (a.file) {
            const std::string in = std::string("INSERT INTO ") + a.tabella + " IN '" + a.file + "' SELECT " + campiConto();
            // Only the holding table mixes kinds of account, so only there is `intest` stored with
            // each row.
            const long scritte = dove == Destinazione::Appoggio
                                     ? db.execute(in + ", ? AS " + kCampoIntest + " FROM Addebiti",
                                                  {db::Value::integer(intest)})
                                     : db.execute(in + " FROM Addebiti");
            // The append drops the rows the account's table refuses: then nothing is posted.
            if (scritte != static_cast<long>(righe.size()))
                throw db::Error(db::err::kGeneric, "Il conto non è stato addebitato: " + std::string(a.file) +
                                                       " ha accettato " + std::to_string(scritte) + " righe su " +
                                                       std::to_string(righe.size()) + ".");
        }
        // Runs for the generic client too, whose lines are archived nowhere and survive only in
        // the returned list.
        db.execute("DELETE * from Addebiti");
        db.commitTrans();
    } catch (...) {
        // Covers reading, appending, deleting and the commit itself; the error goes on to the
        // caller after the rollback.
        db.rollback();
        throw;
    }
    return righe;
}

Chiusura chiudiConto(const Luoghi& luoghi, const Impostazioni& impostazioni, std::int16_t intest,
                     const TestaScontrino& testa) {
    Chiusura c;
    // Outside the try on purpose: a failed transfer must not be reported as a closed account.
    const std::vector<RigaScontrino> righe = trasferisci(luoghi, impostazioni.FileTemp, intest);
    if (righe.empty()) return c;
    c.chiuso = true;
    try {
        stampaScontrino(luoghi, scontrino(testa, righe), impostazioni.Stampante, numeroCopie(impostazioni.NCopie));
    } catch (const std::exception& e) {
        // The posting is already committed here, so the account still counts as closed. Throwing
        // instead would suggest a retry, which would find the table empty and print nothing.
        c.erroreStampa = scontrinoNonStampato(e.what());
    }
    return c;
}

std::string scontrinoNonStampato(std::string_view errore) {
    return "Il conto è stato chiuso, ma lo scontrino non è stato stampato:\r\n" + std::string(errore);
}

} // namespace barcharges
