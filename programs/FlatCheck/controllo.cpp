/*
 * Makes the apartment list by joining rooms with guest cards in memory. The rooms of the range are
 * read first, then the cards in house and the departed ones, both cut down to one card per room.
 * The rooms are then walked in number order, and a room's card comes from the house map or,
 * failing that, from the history. Dates are compared as yyyymmdd text, whose text order is the
 * order of the days. The lines are complete before the report file is written, and the print menu
 * comes last.
 */
#include "programs/FlatCheck/controllo.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <climits>
#include <cstdint>
#include <unordered_map>

namespace flatcheck {

namespace {

namespace F = archives::file;
using text::padLeft;

// The card that speaks for an apartment: the latest registered one touching the period.
struct Scheda {
    std::int64_t NumeroProgressivo = 0;
    // Both dates stay in yyyymmdd form until they are printed. partenza holds the planned or the
    // real departure, depending on the archive the card came from.
    std::string DataArrivo, partenza, TipoCliente;
    int NumeroComponente = 0;
};
using Schede = std::unordered_map<std::string, Scheda>;  // by the room number as `=` sees it

// The cards of one archive touching the period, the one with the highest NumeroProgressivo
// for each room. Read in the archive's own order and compared here: an order asked of the
// query would make the rows be fetched one by one. Neither archive is limited by hotel: the
// list has always read them whole.
Schede primeSchede(const std::filesystem::path& folder, const char* file, const char* partenza,
                   const std::string& F_, const std::string& L) {
    db::Database d = db::Database::open(file, folder, true);
    // A card touches the period when it arrives by the last day and leaves after the first. For 1
    // to 30 June a stay from 20 May to 1 June is out, one from 30 June to 5 July is in. The
    // departure column is spliced into the text because a placeholder cannot stand for a column
    // name, so it must stay one of the callers' literals. The values follow the placeholders: last
    // day first, then first day.
    db::Recordset rs = d.openRecordset(std::string("SELECT NumeroProgressivo, NumeroCamera, DataArrivo, ") + partenza +
                                           ", TipoCliente, NumeroComponente FROM Scheda_Cliente WHERE DataArrivo <= ? "
                                           "AND " + partenza + " > ?",
                                       db::RecordsetType::Snapshot, {db::Value(L), db::Value(F_)});
    Schede out;
    for (; !rs.eof(); rs.moveNext()) {
        const db::Value& numero = rs.field(0).value();
        // A card without a number ranks below any numbered one.
        const std::int64_t n = numero.isNull() ? INT64_MIN : numero.toLong();
        auto [it, added] = out.try_emplace(text::upper(rs.field(1).value().toText()));
        // The test is skipped for a room just added: its blank card has number 0, which would
        // otherwise beat a first card whose number is null. On equal numbers the card read first
        // stays.
        if (!added && it->second.NumeroProgressivo >= n) continue;
        const db::Value& componente = rs.field(5).value();
        it->second = Scheda{n, rs.field(2).value().toText(), rs.field(3).value().toText(), rs.field(4).value().toText(),
                            componente.isNull() ? 0 : componente.toInt()};
    }
    return out;
}

std::string rigo80() { return std::string(80, '-'); }

} // namespace

Occupante occupante(std::string_view t) {
    // The rented mark is searched first, so a text with both marks, such as PROAFF, counts as
    // rented.
    if (t.find(archives::Scheda_Cliente::kTipoAffitto) != std::string_view::npos) return Occupante::Affitto;
    if (t.find(archives::Scheda_Cliente::kTipoProprietario) != std::string_view::npos) return Occupante::Proprietario;
    return Occupante::Altro;
}

std::vector<std::string> righeControllo(const std::filesystem::path& folder, const std::string& DallaData,
                                        const std::string& AllaData, const std::string& DalNumero,
                                        const std::string& AlNumero, text::Date now) {
    // The underscore keeps this apart from F, the alias for the archive names used below.
    const std::string F_ = text::ddmmyyyyToYyyymmdd(DallaData);
    const std::string L = text::ddmmyyyyToYyyymmdd(AllaData);

    struct Appartamento { std::string numero, tipo; };
    std::vector<Appartamento> appartamenti;
    {
        db::Database d = db::Database::open(F::NumeriCamere, folder, true);
        // Rooms count as apartments when their type has Tipologia C in the room types archive. The
        // numbers are compared as text, so 1 to 2 also takes in 10 and 100, and the list comes out
        // as 1, 10, 100, 2.
        db::Recordset rs = d.openRecordset(
            "SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = 1 AND NumeroCamera >= ? AND "
            "NumeroCamera <= ? AND TipoCamera IN (SELECT Sigla FROM TipiCamere IN 'TipiCamere.mdb' WHERE "
            "Tipologia = 'C') ORDER BY NumeroCamera",
            db::RecordsetType::Snapshot, {db::Value(DalNumero), db::Value(AlNumero)});
        for (; !rs.eof(); rs.moveNext()) {
            std::string numero = rs.value("NumeroCamera").toText();
            if (archives::isBlank(numero)) continue;
            appartamenti.push_back({numero, rs.value("TipoCamera").toText()});
        }
    }
    const Schede inCasa = primeSchede(folder, F::SchedaCliente, "DataPartenza", F_, L);
    const Schede storico = primeSchede(folder, F::SchedaStoricoClienti, "DataPartenzaReale", F_, L);

    // Ten heading lines; the first apartment stands at index 10, which the tests rely on.
    std::vector<std::string> out = {
        "",
        "   " + text::Format(now, "dd/mm/yyyy") + "     " + text::Format(now, "hh:nn"),
        "",
        "   STAMPA PERIODICA PER APPARTAMENTI",
        "",
        "   DALLA DATA " + DallaData + " ALLA DATA " + AllaData + " DAL NUMERO " + DalNumero + " AL NUMERO " + AlNumero,
        "",
        rigo80(),
        "   N.APP.   AFF/PRO      LIB/OCC      TIPO     PAX    ARRIVO       PARTENZA  ",
        rigo80(),
    };
    long affitti = 0, proprietari = 0, occupati = 0, persone = 0;
    for (const Appartamento& a : appartamenti) {
        std::string riga = "   " + padLeft(text::Trim(a.numero), 6) + "   ";
        const std::string tipo = text::padRight(a.tipo, 6);
        // The printed number is trimmed but the key is not, because primeSchede does not trim its
        // keys either. Both sides must build the key the same way or occupied rooms would show as
        // free.
        const std::string key = text::upper(a.numero);
        auto it = inCasa.find(key);
        const Scheda* s = it != inCasa.end() ? &it->second : nullptr;
        // The history is asked just when no card in house fits, whatever the numbers: card 10 in
        // house wins over 25000090 in the history.
        if (!s) {
            auto h = storico.find(key);
            if (h != storico.end()) s = &h->second;
        }
        if (!s) {
            // A free apartment is listed but leaves the four totals alone.
            out.push_back(riga + "..........   LIBERO       " + tipo + "      0   ../../....   ../../....");
            continue;
        }
        switch (occupante(s->TipoCliente)) {
        case Occupante::Affitto: riga += "AFFITTO      OCCUPATO     "; ++affitti; break;
        case Occupante::Proprietario: riga += "PROPRIET.    OCCUPATO     "; ++proprietari; break;
        // Other guests raise neither count, so occupied apartments can exceed rented plus
        // owner-occupied.
        case Occupante::Altro: riga += "ALTRO        OCCUPATO     "; break;
        }
        ++occupati;
        persone += s->NumeroComponente;
        riga += tipo + "   " + padLeft(std::to_string(s->NumeroComponente), 4) + "   " +
                text::yyyymmddToDdmmyyyy(s->DataArrivo) + "   " + text::yyyymmddToDdmmyyyy(s->partenza);
        out.push_back(riga);
    }
    // The counts are right-aligned to ten characters in front of their text.
    auto totale = [](long n, const char* testo) { return padLeft(std::to_string(n), 10) + testo; };
    for (std::string l : {rigo80(), std::string(), std::string("   TOTALI"), std::string(),
                          totale(affitti, " appartamenti affitto"), totale(proprietari, " appartamenti proprietario"),
                          totale(occupati, " appartamenti occupati"), totale(persone, " persone"), rigo80()})
        out.push_back(l);
    return out;
}

void StampaControlloAppartamenti(const std::filesystem::path& folder, const std::string& DallaData,
                                 const std::string& AllaData, const std::string& DalNumero,
                                 const std::string& AlNumero, text::Date now,
                                 const framework::print::PrintMenu& menu) {
    framework::print::writeReport(righeControllo(folder, DallaData, AllaData, DalNumero, AlNumero, now), folder);
    // The menu opens after the file is written, so it finds the new list; an empty callback is
    // skipped.
    if (menu) menu();
}

} // namespace flatcheck
