/*
 * Loads one hotel's month row as fixed-width text, one string per field with 31 day cells side by
 * side, and lets callers change single days in memory before writing the row back. RigaTipi and
 * RigaMonitor wrap the same row class, each with its own table, key field, cell widths and
 * starting texts; the first reads cells as counters, the second as chart cells. Constructing a row
 * only reads the database and the setters only touch memory, so a change reaches the table when
 * scrivi runs and is lost if the object is dropped before that.
 */
#include "programs/availability_common/righe.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"

#include <cstdlib>

namespace disponibilita {

namespace {

db::Value hotelValue(int16_t hotel) { return db::Value::integer(hotel); }

} // namespace

RigaMese::RigaMese(db::Database& db, const char* tabella, const char* chiave, int16_t hotel, std::string key,
                   std::vector<Campo> campi, const std::function<std::vector<std::string>()>& nuovi)
    : db_(db), tabella_(tabella), campoChiave_(chiave), key_(std::move(key)), hotel_(hotel), campi_(std::move(campi)) {
    db::Recordset rs = db_.openRecordset("SELECT * FROM [" + tabella_ + "] WHERE NumeroHotel = ? AND [" + campoChiave_ +
                                             "] = ?",
                                         db::RecordsetType::Snapshot, {hotelValue(hotel_), db::Value(key_)});
    nuova_ = rs.eof();
    if (nuova_) {
        testi_ = nuovi();
    } else {
        for (const Campo& c : campi_) testi_.push_back(rs.value(c.nome).toText());
    }
    // Short or Null fields (written outside the suite) read as blank cells.
    for (size_t i = 0; i < campi_.size(); ++i)
        if (testi_[i].size() < static_cast<size_t>(kGiorni * campi_[i].larghezza))
            testi_[i].resize(kGiorni * campi_[i].larghezza, ' ');
    // The padding above does not count as a change: a short field goes back to the table padded
    // only if one of its days is changed later.
    cambiati_.assign(campi_.size(), nuova_);
}

// Day 1 starts at offset 0, so with five-character cells day 30 starts at 29 * 5 = 145. `giorno`
// must be 1 to 31.
std::string RigaMese::cella(size_t campo, int giorno) const {
    const size_t w = campi_[campo].larghezza;
    return testi_[campo].substr((giorno - 1) * w, w);
}

void RigaMese::metti(size_t campo, int giorno, std::string_view testo) {
    const size_t w = campi_[campo].larghezza;
    // The text must fill its cell exactly; a longer or shorter one would shift the cells of the
    // days after it.
    if (giorno < 1 || giorno > kGiorni || testo.size() != w) throw std::invalid_argument("cella fuori misura");
    std::string& t = testi_[campo];
    // Storing what the cell already holds leaves the field unmarked, so scrivi does not send it.
    if (t.compare((giorno - 1) * w, w, testo) == 0) return;
    t.replace((giorno - 1) * w, w, testo);
    cambiati_[campo] = true;
}

void RigaMese::scrivi() {
    std::string nomi, segni;
    std::vector<db::Value> valori;
    if (nuova_) {
        nomi = "NumeroHotel, [" + campoChiave_ + "]";
        segni = "?, ?";
        valori = {hotelValue(hotel_), db::Value(key_)};
        for (size_t i = 0; i < campi_.size(); ++i) {
            nomi += std::string(", [") + campi_[i].nome + "]";
            segni += ", ?";
            valori.emplace_back(testi_[i]);
        }
        db_.execute("INSERT INTO [" + tabella_ + "] (" + nomi + ") VALUES (" + segni + ")", valori);
        // From here on the row exists, so a second scrivi on the same object edits it instead of
        // adding a duplicate.
        nuova_ = false;
    } else {
        // Through a dynaset, so that only the row found first changes when an outside writer
        // left two under one key.
        db::Recordset rs = db_.openRecordset("SELECT * FROM [" + tabella_ + "] WHERE NumeroHotel = ? AND [" +
                                                 campoChiave_ + "] = ?",
                                             db::RecordsetType::Dynaset, {hotelValue(hotel_), db::Value(key_)});
        bool alcuno = false;
        for (size_t i = 0; i < campi_.size(); ++i)
            if (cambiati_[i]) {
                // The edit opens at the first changed field only, so a row without changes is
                // neither edited nor updated.
                if (!alcuno) rs.edit();
                alcuno = true;
                rs[campi_[i].nome] = db::Value(testi_[i]);
            }
        if (alcuno) rs.update();
    }
    // Clearing the marks makes a later scrivi send only what was changed after this one.
    cambiati_.assign(campi_.size(), false);
}

namespace {

namespace T = archives::DisponibilitàTipi;
namespace M = archives::Monitor;

// The order must match the enum RigaTipi::Campo, whose values are used as indexes into this list.
const std::vector<RigaMese::Campo>& campiTipi() {
    static const std::vector<RigaMese::Campo> c{
        {T::Libere, kLarghezzaContatore},     {T::Occupate, kLarghezzaContatore},
        {T::Confermate, kLarghezzaContatore}, {T::Opzionate, kLarghezzaContatore},
        {T::Allotment, kLarghezzaContatore}};
    return c;
}

// RigaMonitor addresses these fields by position, 0 for Uso to 5 for Blue, so a reordering here
// must be followed in its cella and metti.
const std::vector<RigaMese::Campo>& campiMonitor() {
    static const std::vector<RigaMese::Campo> c{{M::Uso, 1},
                                                {M::Codice, kLarghezzaCodice},
                                                {M::Cliente, kLarghezzaNome},
                                                {M::Red, kLarghezzaNome},
                                                {M::Green, kLarghezzaNome},
                                                {M::Blue, kLarghezzaNome}};
    return c;
}

std::string ripeti(const std::string& cella) {
    std::string out;
    for (int d = 0; d < kGiorni; ++d) out += cella;
    return out;
}

} // namespace

RigaTipi::RigaTipi(db::Database& db, int16_t hotel, int anno, int mese, std::string_view tipo,
                   const std::function<long()>& quantita)
    : riga_(db, T::kTable, T::AMT, hotel, chiaveMese(anno, mese, tipo), campiTipi(), [&] {
          // A count of 10 becomes "   10" repeated 31 times, 155 characters. One that does not fit
          // throws while the row is being built, so no object exists to be written.
          const std::optional<std::string> libere = cellaContatore(quantita());
          if (!libere) throw FuoriCella("numero di camere del tipo fuori misura");
          const std::string zero = ripeti(*cellaContatore(0));
          return std::vector<std::string>{ripeti(*libere), zero, zero, zero, zero};
      }) {}

long RigaTipi::valore(Campo c, int giorno) const { return leggiContatore(riga_.cella(c, giorno)); }

// The sum is formatted before anything is stored: 10 with a delta of -1 gives "    9", while -9999
// with -1 throws before metti is reached.
void RigaTipi::aggiungi(Campo c, int giorno, long delta) {
    const std::optional<std::string> cella = cellaContatore(valore(c, giorno) + delta);
    if (!cella) throw FuoriCella("contatore fuori misura");
    riga_.metti(c, giorno, *cella);
}

RigaMonitor::RigaMonitor(db::Database& db, int16_t hotel, int anno, int mese, std::string_view camera)
    : riga_(db, M::kTable, M::AMC, hotel, chiaveMese(anno, mese, camera), campiMonitor(), [] {
          std::vector<std::string> out;
          for (const RigaMese::Campo& c : campiMonitor()) out.emplace_back(kGiorni * c.larghezza, ' ');
          return out;
      }) {}

Cella RigaMonitor::cella(int giorno) const {
    Cella c;
    c.Uso = riga_.cella(0, giorno)[0];
    c.Codice = riga_.cella(1, giorno);
    c.Cliente = riga_.cella(2, giorno);
    // Blank colour cells read as 0, so a free day comes back as 0, 0, 0 and not as blanks. Passing
    // such a cell to metti still writes blanks, because its Uso is blank.
    c.colore = {std::atoi(riga_.cella(3, giorno).c_str()), std::atoi(riga_.cella(4, giorno).c_str()),
                std::atoi(riga_.cella(5, giorno).c_str())};
    return c;
}

void RigaMonitor::metti(int giorno, const Cella& c) {
    // A day taken out keeps blanks in its colour cells, not "000".
    const bool tolta = c.Uso == uso::kLibero;
    riga_.metti(0, giorno, std::string(1, c.Uso));
    riga_.metti(1, giorno, c.Codice);
    riga_.metti(2, giorno, c.Cliente);
    riga_.metti(3, giorno, tolta ? "   " : componente(c.colore.rosso));
    riga_.metti(4, giorno, tolta ? "   " : componente(c.colore.verde));
    riga_.metti(5, giorno, tolta ? "   " : componente(c.colore.blu));
}

} // namespace disponibilita
