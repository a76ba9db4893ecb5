/*
 * Counts one day's guests by running each card of one or two archives through the same tests.
 * CalcolaClienti builds the query for each archive and hands it to one Contatore, which adds the
 * filters, classifies every card and gathers figures, trace list and code tables across both
 * passes. The derived totals are filled in only when the result is taken, so that must come last.
 * Sorting the tables is a separate step for the caller, and it depends on the descriptions looked
 * up during the count.
 */
#include "programs/statreturn_common/conteggio.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/vb.h"

#include <stdexcept>

namespace stats {

namespace {

namespace SC = archives::Scheda_Cliente;
namespace CV = archives::CodiciVari;

// The codes of Comuni.mdb the record procedures look up, whatever the row's hotel.
class Codici {
public:
    explicit Codici(const fs::path& cartella) : db_(db::Database::open(archives::file::Comuni, cartella, true)) {}

    // Descrizione of the first row of that Tipo and Sigla; the code itself when there is none.
    std::string descrizione(int tipo, const std::string& codice) {
        return descrizioneCodice(db_, tipo, codice).value_or(codice);
    }
    // The region of a province; "XXXXX" when the province has no row.
    std::string regione(const std::string& provincia) {
        db::Recordset rs = db_.openRecordset("SELECT Regione FROM CodiciVari WHERE Tipo = ? AND Sigla = ?",
                                             db::RecordsetType::Snapshot,
                                             {db::Value(CV::kProvince), db::Value(provincia)});
        return rs.eof() ? kProvinciaIgnota : rs.value(CV::Regione).toText();
    }

private:
    db::Database db_;
};

// Holds the options by reference, so they must outlive it. One object serves one count: passaggio
// may run several times and adds to c_, then risultato moves c_ out and ends its use.
class Contatore {
public:
    // Comuni.mdb is opened only when descriptions or regions are wanted. registra dereferences
    // codici_ under these same two options, so the conditions have to change together.
    explicit Contatore(const OpzioniConteggio& o) : o_(o) {
        if (o_.descrizioni || o_.regioni) codici_.emplace(o_.cartella);
    }

    // One pass over the cards a query selects, in `ordine` (Tabella: as the archive returns them).
    void passaggio(db::Database& d, std::string sql, std::vector<db::Value> params, OrdineSchede ordine) {
        // The query must already have a WHERE clause, and the bounds go after the caller's values
        // because the question marks are filled by position. As text, the range "101" to "199"
        // also takes in room "1010".
        if (o_.camere) {
            sql += " AND NumeroCamera >= ? AND NumeroCamera <= ?";
            params.emplace_back(o_.camere->first);
            params.emplace_back(o_.camere->second);
        }
        // The order clause has to follow the room conditions, so it is added last.
        if (ordine == OrdineSchede::Camera) sql += " ORDER BY NumeroCamera, NumeroProgressivo";
        if (ordine == OrdineSchede::Progressivo) sql += " ORDER BY NumeroProgressivo";
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) scheda(rs);
    }

    Conteggio risultato() {
        // With 40 from the night before, 5 arrived and 8 departed, Totale is 45 and PresentiNotte
        // 37.
        c_.giorno.Totale = c_.giorno.Precedenti + c_.giorno.Arrivati;
        c_.giorno.PresentiNotte = c_.giorno.Totale - c_.giorno.Partiti;
        return std::move(c_);
    }

private:
    void scheda(db::Recordset& rs) {
        // The room is wrapped in commas like the entries of the list, so room 10 is not found
        // inside ",101,102,".
        if (o_.elencoCamere &&
            o_.elencoCamere->find("," + text::Trim(rs.value(SC::NumeroCamera).toText()) + ",") == std::string::npos)
            return;
        // The mark excludes the card wherever it stands in the field, and such a card does not
        // reach the progress callback either.
        if (rs.value(SC::Lingua).toText().find(SC::kEscluso) != std::string::npos) return;
        conta(rs);
        if (o_.avanzamento) {
            // The running totals are worked out on a copy, as those in c_ are left for risultato
            // to fill.
            ConteggioGiorno g = c_.giorno;
            g.Totale = g.Precedenti + g.Arrivati;
            g.PresentiNotte = g.Totale - g.Partiti;
            o_.avanzamento(g);
        }
    }

    void conta(db::Recordset& rs) {
        const std::string& R = o_.giorno;
        const std::string arrivo = rs.value(SC::DataArrivo).toText();
        const std::string partenza = rs.value(SC::DataPartenzaReale).toText();
        const bool partito = rs.value(SC::Partito).toText() == SC::kPartito;
        // Dates are yyyymmdd text, so comparing strings compares days. A guest whose departure
        // date has passed but who is not marked as departed still counts as present.
        if (partito && partenza < R) return;  // left before the day

        std::string nazione = rs.value(o_.nazione == CampoNazione::Stato ? SC::Stato : SC::Nazione).toText();
        // A blank nation is taken as Italy, so the guest goes to the provinces table, under
        // "XXXXX" if the province is blank too.
        if (text::Trim(nazione).empty()) nazione = archives::kItalia;
        std::string provincia = rs.value(SC::Provincia).toText();
        if (text::Trim(provincia).empty()) provincia = kProvinciaIgnota;
        const bool estero = text::Trim(nazione) != archives::kItalia;
        const std::string nome = rs.value(SC::NomeCliente).toText();
        const int32_t codice = rs.value(SC::NumeroProgressivo).toLong();

        // A card arriving after the day matches neither branch.
        if (arrivo < R) {
            ++c_.giorno.Precedenti;
            c_.lista.push_back("Prec " + nome);
        } else if (arrivo == R) {
            ++c_.giorno.Arrivati;
            c_.lista.push_back("Arr " + nome);
            c_.Arrivi.push_back(codice);
            registra(estero, estero ? nazione : provincia, true);
        }
        // This test stands apart from the arrival test: a guest who came and left on the day
        // counts in both Arrivati and Partiti, and so adds nothing to PresentiNotte.
        if (partenza == R && partito) {
            ++c_.giorno.Partiti;
            c_.lista.push_back("Part " + nome);
            c_.Partenze.push_back(codice);
            registra(estero, estero ? nazione : provincia, false);
        }
    }

    // InsArriviEstero, InsPartitiEstero, InsArriviItalia, InsPartitiItalia.
    void registra(bool estero, std::string codice, bool arrivo) {
        // The province is turned into its region before the search, so that all provinces of one
        // region share a row.
        if (!estero && o_.regioni) codice = codici_->regione(codice);
        TabellaCodici& t = estero ? c_.TabNazioni : c_.TabProvince;
        // Known codes are looked for before the size check, so they go on counting when the table
        // is full.
        for (RigaCodice& r : t.righe) {
            if (r.codice == codice) {
                ++(arrivo ? r.arrivi : r.partenze);
                return;
            }
        }
        // A full table leaves the event in the day's figures only.
        if (t.righe.size() >= kRigheTabella) return;
        RigaCodice r;
        r.codice = codice;
        // Without descriptions the field stays empty, and OrdinaTabCod then leaves the rows in the
        // order first met.
        if (o_.descrizioni) r.descrizione = codici_->descrizione(estero ? CV::kNazioni : CV::kProvince, codice);
        (arrivo ? r.arrivi : r.partenze) = 1;
        t.righe.push_back(std::move(r));
    }

    const OpzioniConteggio& o_;
    std::optional<Codici> codici_;
    Conteggio c_;
};

} // namespace

std::optional<std::string> descrizioneCodice(db::Database& comuni, int tipo, const std::string& codice) {
    db::Recordset rs = comuni.openRecordset("SELECT Descrizione FROM CodiciVari WHERE Tipo = ? AND Sigla = ?",
                                            db::RecordsetType::Snapshot, {db::Value(tipo), db::Value(codice)});
    if (rs.eof()) return std::nullopt;
    return rs.value(CV::Descrizione).toText();
}

Conteggio CalcolaClienti(const OpzioniConteggio& o) {
    Contatore c(o);
    const std::string campi =
        "SELECT NumeroProgressivo, NumeroCamera, Lingua, DataArrivo, DataPartenzaReale, Partito, Stato, Nazione, "
        "Provincia, NomeCliente FROM Scheda_Cliente WHERE NumeroHotel = ?";
    const db::Value hotel = db::Value::integer(o.hotel);
    {
        // The in-house query sets no date limits; conta decides which cards belong to the day. The
        // block closes this archive before the history is opened.
        db::Database schede = db::Database::open(archives::file::SchedaCliente, o.cartella, true);
        c.passaggio(schede, campi, {hotel}, o.ordine);
    }
    if (o.secondo != SecondoPassaggio::Nessuno) {
        db::Database storico = db::Database::open(archives::file::SchedaStoricoClienti, o.cartella, true);
        // For a count of 20090610, DalGiorno reads history cards departed on the 10th or later,
        // DopoGiorno from the 11th.
        const char* partenza = o.secondo == SecondoPassaggio::DalGiorno ? " AND DataPartenzaReale >= ?"
                                                                         : " AND DataPartenzaReale > ?";
        // Values follow the question marks: hotel, latest arrival, earliest departure. passaggio
        // adds any room bounds after them.
        c.passaggio(storico, campi + " AND DataArrivo <= ?" + partenza,
                    {hotel, db::Value(o.giorno), db::Value(o.giorno)}, OrdineSchede::Tabella);
    }
    return c.risultato();
}

void OrdinaTabCod(TabellaCodici& t) {
    // Exchange neighbours and start again, as the old routine did: used rows end in ascending
    // order of description, equal ones in the order first met.
    auto& r = t.righe;
    size_t i = 0;
    while (i + 1 < r.size()) {
        const std::string& a = r[i].descrizione;
        const std::string& b = r[i + 1].descrizione;
        // Only a strictly greater neighbour is exchanged, which keeps equal rows in order and lets
        // the loop end. C, A, B becomes A, C, B, then after the restart A, B, C. A row with an
        // empty description stays where it is and no row passes it.
        if (!b.empty() && std::string_view(a).compare(b) > 0) {
            std::swap(r[i], r[i + 1]);
            i = 0;
        } else {
            ++i;
        }
    }
}

void OrdinaTabCod(Conteggio& c) {
    OrdinaTabCod(c.TabNazioni);
    OrdinaTabCod(c.TabProvince);
}

std::optional<std::string> elencoCamere(const fs::path& cartella, long numero) {
    const fs::path file = files::resolve(cartella.empty() ? files::archivesFolder() : cartella, kDivRaver);
    // A number below 1 must leave here, before the subtraction below is converted to an unsigned
    // type.
    if (numero < 1 || !files::exists(file)) return std::nullopt;
    const std::vector<std::string> righe = files::readLines(file);
    // Index 0 is the skipped line, so hotels 1, 2 and 3 have their rooms at indexes 1, 4 and 7.
    const size_t prima = 1 + 3 * static_cast<size_t>(numero - 1);
    // The limit of 1000 also stops a huge number whose unsigned product could wrap round to a
    // small index.
    if (numero > 1000 || prima >= righe.size())
        throw std::runtime_error("Il file " + std::string(kDivRaver) + " non contiene l'elenco delle camere dell'hotel " +
                                 std::to_string(numero) + " (N. Hotel): correggere il file o il numero.");
    if (righe[prima].empty()) return std::nullopt;
    return righe[prima];
}

} // namespace stats
