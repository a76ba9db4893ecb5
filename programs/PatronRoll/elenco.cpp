#include "programs/PatronRoll/elenco.h"

#include "archives/definitions.h"
#include "framework/print/report_cells.h"
#include "framework/print/report_file.h"
#include "framework/registry.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <unordered_map>

namespace patronroll {

namespace {

using text::Currency;
namespace F = archives::file;
namespace box = framework::print::box;

constexpr int kCodiceIva10 = 10, kCodiceIva20 = 20;

Testo testo(const db::Value& v) {
    if (v.isNull()) return {};
    return v.isText() ? Testo(v.textRef()) : Testo(v.toText());
}
std::string oVuoto(const Testo& t) { return t.value_or(std::string()); }
std::string_view vista(const Testo& t) { return t ? std::string_view(*t) : std::string_view(); }
std::string testoVuoto(const db::Value& v) {
    if (v.isNull()) return {};
    return v.isText() ? v.textRef() : v.toText();
}
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency soldi(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// The holder's eight texts, name to tax code, from field `primo` on (the card and the
// invoice select them in one order), the VAT number cut to its first 11 characters.
void leggiTitolare(RigaElenco& t, db::Recordset& rs, int primo) {
    Testo* campi[] = {&t.RagioneSociale, &t.Indirizzo, &t.CAP,        &t.Localita,
                      &t.Provincia,      &t.Stato,     &t.PartitaIVA, &t.CodiceFiscale};
    for (int i = 0; i < 8; ++i) *campi[i] = testo(rs.field(primo + i).value());
    if (t.PartitaIVA) t.PartitaIVA = text::Left(*t.PartitaIVA, 11);
}

struct Fattura {
    int16_t NumeroHotel = 0;
    std::string DataEmissione, TipoDocumento;
    int32_t NDocumento = 0;
    std::string RiepAcc;
    Currency Totale;
    std::optional<int32_t> CodiceDitta;
    RigaElenco titolare;  // the holder as the invoice writes it
};

// A stable sort of rows that are dear to move: sorted by place, each row then moved once.
template <class T, class Prima>
void ordinaSpostando(std::vector<T>& righe, Prima prima) {
    std::vector<T*> posti;
    posti.reserve(righe.size());
    for (T& r : righe) posti.push_back(&r);
    std::stable_sort(posti.begin(), posti.end(), [&](const T* a, const T* b) { return prima(*a, *b); });
    std::vector<T> ordinate;
    ordinate.reserve(righe.size());
    for (T* r : posti) ordinate.push_back(std::move(*r));
    righe = std::move(ordinate);
}

struct Somme {
    Currency imponibile, iva10, iva20;
};

// A document of the hotel as the VAT lines find it: kind (case-blind, as the engine compares), date, number.
using ChiaveDocumento = std::tuple<std::string, std::string, int32_t>;
struct HashDocumento {
    size_t operator()(const ChiaveDocumento& k) const {
        size_t h = std::hash<std::string>{}(std::get<0>(k));
        h = h * 31 + std::hash<std::string>{}(std::get<1>(k));
        return h * 31 + static_cast<uint32_t>(std::get<2>(k));
    }
};
using SommeDocumenti = std::unordered_map<ChiaveDocumento, Somme, HashDocumento>;

const char kSelezioneFatture[] =
    "SELECT DataEmissione, TipoDocumento, NDocumento, RiepAcc, Totale, CodiceDitta, NomeDitta, "
    "Indirizzo, CAP, Località, Provincia, Stato, PIva, CFiscale FROM DatiFattura WHERE NumeroHotel = ? AND "
    "DataEmissione >= ? AND DataEmissione <= ? AND Annullato <> 'S' AND TipoDocumento LIKE 'F*'";
const char kSelezioneIva[] =
    "SELECT TipoDocumento, DataEmissione, NDocumento, Imponibile, CodiceIva, Imposta FROM "
    "ScorporoFattura WHERE NumeroHotel = ? AND DataEmissione >= ? AND DataEmissione <= ? AND TipoDocumento LIKE 'F*'";
const char kSelezioneSchede[] =
    "SELECT NumeroHotel, Codice, RagioneSociale, Indirizzo, CAP, Localita, Provincia, Nazione, PartitaIva, "
    "CodiceFiscale FROM DitteAbituali WHERE NumeroHotel = ?";

// The invoices of the period, by date and number (read in table order, sorted here). The
// queries select one hotel, `parametri`' first, so its number is not read back.
std::vector<Fattura> leggiFatture(const std::filesystem::path& folder, const std::vector<db::Value>& parametri) {
    const auto hotel = static_cast<int16_t>(parametri.front().toLong());
    std::vector<Fattura> out;
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(kSelezioneFatture, db::RecordsetType::Snapshot, parametri);
        out.reserve(static_cast<size_t>(std::max(0L, rs.recordCount())));
        for (; !rs.eof(); rs.moveNext()) {
            auto v = [&](int i) -> const db::Value& { return rs.field(i).value(); };
            Fattura f;
            f.NumeroHotel = hotel;
            f.DataEmissione = testoVuoto(v(0));
            f.TipoDocumento = testoVuoto(v(1));
            f.NDocumento = numero(v(2));
            f.RiepAcc = testoVuoto(v(3));
            f.Totale = soldi(v(4));
            if (!v(5).isNull()) f.CodiceDitta = v(5).toLong();
            f.titolare.NumeroHotel = f.NumeroHotel;
            f.titolare.Codice = numero(v(5));
            leggiTitolare(f.titolare, rs, 6);
            out.push_back(std::move(f));
        }
    });
    ordinaSpostando(out, [](const Fattura& a, const Fattura& b) {
        return std::tie(a.DataEmissione, a.NDocumento) < std::tie(b.DataEmissione, b.NDocumento);
    });
    return out;
}

// Each document's sums over its VAT lines; a credit note's lines count with a minus sign
// once the invoice says it is one, so here they are kept as they are.
SommeDocumenti leggiIva(const std::filesystem::path& folder, const std::vector<db::Value>& parametri) {
    SommeDocumenti out;
    framework::readArchive(folder, F::Fatture, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(kSelezioneIva, db::RecordsetType::Snapshot, parametri);
        for (; !rs.eof(); rs.moveNext()) {
            auto v = [&](int i) -> const db::Value& { return rs.field(i).value(); };
            Somme& s = out[{text::upper(testoVuoto(v(0))), testoVuoto(v(1)), numero(v(2))}];
            s.imponibile += soldi(v(3));
            const Currency imposta = soldi(v(5));
            if (!v(4).isNull() && v(4).toLong() == kCodiceIva10) s.iva10 += imposta;
            if (!v(4).isNull() && v(4).toLong() == kCodiceIva20) s.iva20 += imposta;
        }
    });
    return out;
}

// The regular-company cards of the hotel by code: the first card of a code, in table order.
std::unordered_map<int32_t, RigaElenco> leggiSchede(const std::filesystem::path& folder, int hotel) {
    std::unordered_map<int32_t, RigaElenco> out;
    framework::readArchive(folder, F::DitteAbituali, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset(kSelezioneSchede, db::RecordsetType::Snapshot, {db::Value(hotel)});
        for (; !rs.eof(); rs.moveNext()) {
            auto v = [&](int i) -> const db::Value& { return rs.field(i).value(); };
            if (v(1).isNull()) continue;
            RigaElenco t;
            t.NumeroHotel = static_cast<int16_t>(numero(v(0)));
            t.Codice = v(1).toLong();
            leggiTitolare(t, rs, 2);
            out.try_emplace(t.Codice, std::move(t));
        }
    });
    return out;
}

// A company as the summary seeks it: name and VAT number, case-blind as the engine compares.
using ChiaveDitta = std::pair<std::string, std::string>;

// A row left to the foreign-company filter: a state other than "I" and no province.
bool estera(const RigaElenco& r) {
    if (!r.Stato) return false;  // no state: stays
    const std::string stato = text::Trim(*r.Stato);
    return !stato.empty() && *r.Stato != "I" && text::Trim(vista(r.Provincia)).empty();
}

// ------------------------------------------------------------------ report

constexpr size_t kNome = 57, kCodice = 16, kLuogo = 58, kLocalita = 30, kImporto = 16;

// Two decimals, half a cent to even, the regional comma.
// Written digit by digit, as Format "0.00" writes it: this runs for every figure of the report.
std::string dueDecimali(Currency c) {
    const int64_t centesimi = text::divRoundHalfEven(c.raw(), 100);
    const uint64_t a = centesimi < 0 ? 0 - static_cast<uint64_t>(centesimi) : static_cast<uint64_t>(centesimi);
    std::string t = centesimi < 0 ? "-" : "";
    t += std::to_string(a / 100);
    t += ',';
    t += static_cast<char>('0' + a / 10 % 10);
    t += static_cast<char>('0' + a % 10);
    return t;
}
std::string linea(char sinistra, char destra) { return sinistra + std::string(78, box::H) + destra; }

std::string dataStampata(const std::string& k) { return text::Mid(k, 7, 2) + "/" + text::Mid(k, 5, 2) + "/" + text::Left(k, 4); }

// A report line built in place, cell after cell: the report has a line or more for every row.
struct Linea {
    std::string l;
    Linea() {
        l.reserve(96);
        l += box::V;
    }
    Linea& operator<<(std::string_view s) {
        l += s;
        return *this;
    }
    // LSet: exactly `larghezza` characters, the first of `s`, blanks after.
    Linea& sinistra(std::string_view s, size_t larghezza) {
        s = s.substr(0, larghezza);
        l += s;
        l.append(larghezza - s.size(), ' ');
        return *this;
    }
    Linea& destra(std::string_view s, size_t larghezza) {
        framework::print::appendFigure(l, s, larghezza);
        return *this;
    }
    Linea& importo(Currency c, size_t larghezza) { return destra(dueDecimali(c), larghezza); }
    std::string fine() {
        l += box::V;
        return std::move(l);
    }
};

struct Rapporto {
    std::vector<std::string> righe;

    void nome(const RigaElenco& r) {
        righe.push_back(
            (Linea().sinistra(vista(r.RagioneSociale), kNome) << " P.I.").sinistra(vista(r.PartitaIVA), kCodice).fine());
    }
    void indirizzo(const RigaElenco& r) {
        righe.push_back(
            (Linea().sinistra(vista(r.Indirizzo), kNome) << " C.F.").sinistra(vista(r.CodiceFiscale), kCodice).fine());
    }
    void luogo(const RigaElenco& r, const std::optional<Currency>& imponibile) {
        std::string dove = oVuoto(r.Stato) + "-" + oVuoto(r.CAP) + " " + text::fitLeft(vista(r.Localita), kLocalita);
        dove += " (";
        dove += vista(r.Provincia);
        dove += ") ";
        Linea l;
        l.sinistra(dove, kLuogo) << "  \x80 ";
        if (imponibile) l.importo(*imponibile, kImporto);
        else l.sinistra({}, kImporto);
        righe.push_back(l.fine());
    }
    void iva(const char* aliquota, Currency c) {
        righe.push_back((Linea().sinistra({}, 55) << aliquota << "  \x80 ").importo(c, kImporto).fine());
    }
    void vuota() { righe.push_back(Linea().sinistra({}, 78).fine()); }
    void giunta() { righe.push_back(linea(box::Right, box::Left)); }
    void documento(const RigaElenco& r) {
        Linea l;
        (l << " ").sinistra(r.TipoDocumento, 3).destra(std::to_string(r.NDocumento), 5) << " del ";
        (l.sinistra(dataStampata(r.DataEmissione), 10) << " imp. \x80 ").importo(r.Imponibile, 11) << "  10% \x80 ";
        (l.importo(r.Imposta10, 10) << " 20% \x80 ").importo(r.Imposta20, 10);
        righe.push_back(l.fine());
    }
};

bool stessaDitta(const RigaElenco& a, const RigaElenco& b) {
    return text::equalsNoCase(vista(a.RagioneSociale), vista(b.RagioneSociale)) &&
           text::equalsNoCase(vista(a.PartitaIVA), vista(b.PartitaIVA));
}

// Null first, then the archives' order, as the engine sorts a text.
int confronta(const Testo& a, const Testo& b) {
    if (!a || !b) return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
    return text::collate(*a, *b);
}

} // namespace

const db::TableDef& patronRollDef() {
    using db::FieldType;
    static const db::TableDef t{"PatronRoll",
                                {{"NumeroHotel", FieldType::Integer, 0},
                                 {"Codice", FieldType::Long, 0},
                                 {"RagioneSociale", FieldType::Text, 100},
                                 {"Indirizzo", FieldType::Text, 100},
                                 {"CAP", FieldType::Text, 10},
                                 {"Localita", FieldType::Text, 100},
                                 {"Provincia", FieldType::Text, 2},
                                 {"Stato", FieldType::Text, 6},
                                 {"PartitaIVA", FieldType::Text, 11},
                                 {"CodiceFiscale", FieldType::Text, 16},
                                 {"DataEmissione", FieldType::Text, 8},
                                 {"NDocumento", FieldType::Long, 0},
                                 {"TipoDocumento", FieldType::Text, 20},
                                 {"Imponibile", FieldType::Currency, 0},
                                 {"Imposta10", FieldType::Currency, 0},
                                 {"Imposta20", FieldType::Currency, 0}}};
    return t;
}

std::string chiaveData(const std::string& digitata) {
    return text::Mid(digitata, 7, 4) + text::Mid(digitata, 4, 2) + text::Mid(digitata, 1, 2);
}

std::vector<RigaElenco> RigheElenco(const std::filesystem::path& folder, const std::string& dal,
                                    const std::string& al, bool dettaglio, int hotel,
                                    const Avanzamento& avanzamento) {
    const std::vector<db::Value> parametri{db::Value(hotel), db::Value(chiaveData(dal)), db::Value(chiaveData(al))};
    std::vector<Fattura> fatture = leggiFatture(folder, parametri);
    const SommeDocumenti iva = leggiIva(folder, parametri);
    const std::unordered_map<int32_t, RigaElenco> schede = leggiSchede(folder, hotel);

    std::vector<RigaElenco> righe;
    righe.reserve(fatture.size());
    std::map<ChiaveDitta, size_t> ditte;  // the summary's rows by name and VAT number
    for (Fattura& f : fatture) {
        if (avanzamento)
            avanzamento(f.TipoDocumento + " " + std::to_string(f.NDocumento) + " del " + dataStampata(f.DataEmissione) +
                        " per \x80 " + dueDecimali(f.Totale));
        Somme s;
        if (auto it = iva.find({text::upper(f.TipoDocumento), f.DataEmissione, f.NDocumento});
            it != iva.end())
            s = it->second;
        if (text::Trim(f.RiepAcc) == "N") s = {-s.imponibile, -s.iva10, -s.iva20};

        if (!dettaglio) {
            // Sought by the invoice's own name and VAT number, stored under the card's: a
            // company whose card name differs from its invoices' gets a row per invoice.
            const ChiaveDitta cercata{text::upper(oVuoto(f.titolare.RagioneSociale)),
                                      text::upper(oVuoto(f.titolare.PartitaIVA))};
            if (auto it = ditte.find(cercata); it != ditte.end()) {
                RigaElenco& r = righe[it->second];
                r.Imponibile += s.imponibile;
                r.Imposta10 += s.iva10;
                r.Imposta20 += s.iva20;
                continue;
            }
        }
        const auto scheda = f.CodiceDitta ? schede.find(*f.CodiceDitta) : schede.end();
        // Each invoice is taken once: its own holder moves into the row.
        RigaElenco r = scheda != schede.end() ? RigaElenco(scheda->second) : std::move(f.titolare);
        if (dettaglio) {
            r.DataEmissione = f.DataEmissione;
            r.TipoDocumento = f.TipoDocumento;
            r.NDocumento = f.NDocumento;
        } else if (r.RagioneSociale && r.PartitaIVA) {
            // A Null name or VAT number equals no invoice's.
            ditte.try_emplace({text::upper(*r.RagioneSociale), text::upper(*r.PartitaIVA)}, righe.size());
        }
        r.Imponibile = s.imponibile;
        r.Imposta10 = s.iva10;
        r.Imposta20 = s.iva20;
        righe.push_back(std::move(r));
    }
    std::erase_if(righe, estera);
    return righe;
}

void ordina(std::vector<RigaElenco>& righe) {
    ordinaSpostando(righe, [](const RigaElenco& a, const RigaElenco& b) {
        if (int c = confronta(a.RagioneSociale, b.RagioneSociale); c != 0) return c < 0;
        if (int c = text::collate(a.DataEmissione, b.DataEmissione); c != 0) return c < 0;
        return a.NDocumento < b.NDocumento;
    });
}

std::string rigaLista(const RigaElenco& r) {
    std::string l;
    l.reserve(160);
    for (const Testo* t : {&r.RagioneSociale, &r.Indirizzo, &r.CAP, &r.Localita, &r.Provincia, &r.Stato,
                           &r.PartitaIVA, &r.CodiceFiscale}) {
        l += vista(*t);
        l += ';';
    }
    l += text::CStr(r.Imponibile);
    l += ';';
    l += text::CStr(r.Imposta10);
    l += ';';
    l += text::CStr(r.Imposta20);
    return l;
}

std::vector<std::string> rapportoElenco(const std::vector<RigaElenco>& righe, bool dettaglio,
                                        const std::string& intestazione, const std::string& dal,
                                        const std::string& al) {
    Rapporto out;
    out.righe = {"", intestazione, "PatronRoll dal " + dal + " al " + al, "", linea(box::TopLeft, box::TopRight)};
    if (!dettaglio) {
        for (const RigaElenco& r : righe) {
            out.nome(r);
            out.indirizzo(r);
            out.luogo(r, r.Imponibile);
            out.iva("10%", r.Imposta10);
            out.iva("20%", r.Imposta20);
            out.giunta();
        }
    } else {
        // A block is one company: a new name or a new VAT number begins the next, so two
        // companies of one name keep their own documents and totals.
        std::vector<const RigaElenco*> ordinate;
        ordinate.reserve(righe.size());
        for (const RigaElenco& r : righe) ordinate.push_back(&r);
        // The rows come by name: only the rows of one name need ordering by VAT number.
        for (auto da = ordinate.begin(); da != ordinate.end();) {
            auto a = da + 1;
            while (a != ordinate.end() && confronta((*da)->RagioneSociale, (*a)->RagioneSociale) == 0) ++a;
            if (a - da > 1)
                std::stable_sort(da, a, [](const RigaElenco* x, const RigaElenco* y) {
                    return confronta(x->PartitaIVA, y->PartitaIVA) < 0;
                });
            da = a;
        }
        for (size_t i = 0; i < ordinate.size();) {
            size_t fine = i + 1;
            while (fine < ordinate.size() && stessaDitta(*ordinate[i], *ordinate[fine])) ++fine;
            const RigaElenco& prima = *ordinate[i];
            if (i > 0) out.giunta();
            out.nome(prima);
            out.indirizzo(prima);
            Somme t;
            for (size_t j = i; j < fine; ++j) {
                t.imponibile += ordinate[j]->Imponibile;
                t.iva10 += ordinate[j]->Imposta10;
                t.iva20 += ordinate[j]->Imposta20;
            }
            if (t.imponibile > Currency()) {
                out.luogo(prima, t.imponibile);
                out.iva("10%", t.iva10);
                out.iva("20%", t.iva20);
            } else {
                out.luogo(prima, std::nullopt);
            }
            out.vuota();
            for (size_t j = i; j < fine; ++j) out.documento(*ordinate[j]);
            i = fine;
        }
    }
    out.righe.push_back(linea(box::BottomLeft, box::BottomRight));
    return out.righe;
}

void StampaElencoDitte(const std::filesystem::path& folder, const std::string& dal, const std::string& al,
                       bool dettaglio, const Avanzamento& avanzamento) {
    constexpr int kHotel = 1;
    // Held from the rebuilding of PatronRoll.mdb until both list files are in place.
    const framework::RunLock turno(kPatronRoll, kOccupato, folder);
    std::string intestazione = "Intestazione Hotel";
    if (auto h = framework::findHotel(kHotel, framework::HotelKey::NumeroHotel, turno.folder()))
        intestazione = h->RagioneSociale;
    std::vector<RigaElenco> righe = RigheElenco(turno.folder(), dal, al, dettaglio, kHotel, avanzamento);
    framework::rebuildWorkDatabase(turno, kPatronRoll, {&patronRollDef()}, [&](db::Database& d) {
        d.beginTrans();
        auto t = [](const Testo& v) { return v ? db::Value(*v) : db::Value(); };
        // One parameter list for every row, each value set in place rather than copied in.
        std::vector<db::Value> p(patronRollDef().fields.size());
        for (const RigaElenco& r : righe) {
            p[0] = db::Value::integer(r.NumeroHotel);
            p[1] = db::Value::longValue(r.Codice);
            p[2] = t(r.RagioneSociale);
            p[3] = t(r.Indirizzo);
            p[4] = t(r.CAP);
            p[5] = t(r.Localita);
            p[6] = t(r.Provincia);
            p[7] = t(r.Stato);
            p[8] = t(r.PartitaIVA);
            p[9] = t(r.CodiceFiscale);
            p[10] = db::Value(r.DataEmissione);
            p[11] = db::Value::longValue(r.NDocumento);
            p[12] = db::Value(r.TipoDocumento);
            p[13] = db::Value(r.Imponibile);
            p[14] = db::Value(r.Imposta10);
            p[15] = db::Value(r.Imposta20);
            d.execute("INSERT INTO PatronRoll VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", p);
        }
        d.commitTrans();
    });
    ordina(righe);
    std::vector<std::string> lista;
    lista.reserve(righe.size());
    for (const RigaElenco& r : righe) lista.push_back(rigaLista(r));
    framework::writeWorkFile(turno, kListaTxt, lista);
    framework::writeWorkFile(turno, kListaCsv, lista);

    framework::print::writeReport(rapportoElenco(righe, dettaglio, intestazione, dal, al), turno.folder());
}

} // namespace patronroll
