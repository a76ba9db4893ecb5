#include "programs/DiningOutput/produzione.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "framework/print/report_cells.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/error.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace diningoutput {

namespace {

namespace A = archives;
namespace F = archives::file;
namespace box = framework::print::box;
using framework::print::figure;
using text::Currency;

constexpr int16_t kHotel = 1;

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
Currency importo(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }
int32_t numero(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
int16_t codice(const db::Value& v) { return v.isNull() ? int16_t{0} : v.toInt(); }

// The kind of a document by its TipoDocumento; none for the other documents (credit notes).
std::optional<int16_t> tipoDocumento(std::string_view TipoDocumento) {
    if (TipoDocumento == A::DatiFattura::kFattura) return kFatture;
    if (TipoDocumento == A::DatiFattura::kRicevuta) return kRicevute;
    if (TipoDocumento == A::DatiFattura::kConto) return kAzzeramenti;
    return std::nullopt;
}

// The classes of the outside customers' closed bills: letter, kind and the kind's name.
struct Classe {
    char lettera;
    int16_t tipo;
    const char* nome;
};
namespace CC = archives::Conto_Cliente;
const Classe kClassi[] = {
    {CC::kClientiHotel[0], kClientiHotel, "Clienti Hotel"},
    {CC::kBanchetti[0], kBanchetti, "Banchetti"},
    {CC::kConvegni[0], kConvegni, "Convegni"},
    {CC::kPersonale[0], kPersonale, "Personale"},
    {CC::kDirezione[0], kDirezione, "Direzione"},
    {CC::kDettaglioPasti[0], kDettaglioPasti, "Dettaglio Voce Pasti"},
};

// A field of the current row, without a copy.
const db::Value& campo(db::Recordset& rs, int i) { return rs.field(i).value(); }

// The key of a document in DatiFattura and the tables after it, from the first four fields of
// the row (DataEmissione, TipoDocumento, NDocumento, Contatore), compared as the archives
// compare text (without regard to case).
std::string chiave(db::Recordset& rs) {
    return testo(campo(rs, 0)) + '\t' + text::upper(testo(campo(rs, 1))) + '\t' + std::to_string(numero(campo(rs, 2))) +
           '\t' + std::to_string(codice(campo(rs, 3)));
}
// Its number and series alone, which rule out most of the hotel's rows at once.
std::int64_t numeroSerie(db::Recordset& rs) {
    return static_cast<std::int64_t>(numero(campo(rs, 2))) * 65536 + static_cast<std::uint16_t>(codice(campo(rs, 3)));
}

db::Database apri(std::string_view file, const fs::path& folder) {
    try {
        return db::Database::open(file, folder, true);
    } catch (const db::Error& e) {
        throw framework::RunError("Impossibile aprire l'archivio " + std::string(file) + ": " + e.what());
    }
}

// The rows of a query of `file`, read once.
template <class Each>
void leggi(std::string_view file, const fs::path& folder, const std::string& sql, const std::vector<db::Value>& params,
           Each each) {
    try {
        db::Database d = apri(file, folder);
        db::Recordset rs = d.openRecordset(sql, db::RecordsetType::Snapshot, params);
        for (; !rs.eof(); rs.moveNext()) each(rs);
    } catch (const framework::RunError&) {
        throw;
    } catch (const std::exception& e) {
        throw framework::RunError("Impossibile leggere l'archivio " + std::string(file) + ": " + e.what());
    }
}

// The rooms and their types as the restaurant test reads them: room (trimmed, without regard to
// case) to the Tipologia of its type, when the type is known.
std::unordered_map<std::string, std::string> tipologie(const fs::path& folder) {
    std::unordered_map<std::string, std::string> tipi, camere;
    const std::string none;
    leggi(F::TipiCamere, folder, "SELECT Sigla, Tipologia FROM TipiCamere WHERE NumeroHotel = 1", {}, [&](db::Recordset& rs) {
              tipi.try_emplace(text::upper(text::Trim(testo(rs.value("Sigla")))), testo(rs.value("Tipologia")));
          });
    leggi(F::NumeriCamere, folder, "SELECT NumeroCamera, TipoCamera FROM NumeriCamere WHERE NumeroHotel = 1", {},
          [&](db::Recordset& rs) {
              auto t = tipi.find(text::upper(text::Trim(testo(rs.value("TipoCamera")))));
              if (t != tipi.end())
                  camere.try_emplace(text::upper(text::Trim(testo(rs.value("NumeroCamera")))), t->second);
          });
    return camere;
}

struct Incasso {
    std::string Sigla;
    Currency Importo;
};

struct RigaDocumento {
    int16_t CodiceVoce = 0;
    std::string Descrizione;
    int32_t Quantita = 0;
    Currency Importo;
};

// The two archive dates, both included, as the queries' parameters.
std::vector<db::Value> parametri(std::string_view dal, std::string_view al) {
    return {db::Value(std::string(dal)), db::Value(std::string(al))};
}

// A document that passed the restaurant test, with its takings and lines.
struct Documento {
    std::optional<int16_t> tipo;  // none for credit notes and other documents
    std::string rigaConto;        // a "Conto"'s line for the report
    std::vector<Incasso> incassi;
    std::vector<RigaDocumento> righe;
};

// A condition that every row of a document the restaurant test keeps meets, and few others: the
// document is a "Conto" or belongs to a room outside the floors (text compared as the archives
// compare it, without regard to case). The engine then hands over a fraction of the period's
// rows; the test itself still decides on each.
struct Prefiltro {
    std::string documento;        // over the fields of DatiFattura
    std::vector<db::Value> valori;  // its parameters, in order
};
Prefiltro prefiltro(const std::unordered_map<std::string, std::string>& camere) {
    std::vector<std::string> fuori;
    for (const auto& [camera, tipologia] : camere)
        if (tipologia == A::TipiCamere::kFuoriPiani) fuori.push_back(camera);
    std::sort(fuori.begin(), fuori.end());
    Prefiltro f{"(TipoDocumento = ?", {db::Value(A::DatiFattura::kConto)}};
    if (!fuori.empty()) {
        f.documento += " OR Trim(NCamera) IN (";
        for (size_t i = 0; i < fuori.size(); ++i) {
            f.documento += i ? ", ?" : "?";
            f.valori.emplace_back(fuori[i]);
        }
        f.documento += ")";
    }
    f.documento += ")";
    return f;
}

// One number per document date, number and series, the same for every row that chiave() pairs
// (a Null number or series counts as 0, as there): a date that is no number only folds more
// documents together.
constexpr char kNumeroDocumento[] = "((DataEmissione * 1) * 1000000 + Nz(NDocumento, 0)) * 65536 + Nz(Contatore, 0)";

// The rows of `tabella` in the period whose document may pass the restaurant test.
std::string righeDocumenti(const std::string& campi, const char* tabella, const Prefiltro& f) {
    return "SELECT " + campi + " FROM " + tabella +
           " WHERE NumeroHotel = 1 AND DataEmissione >= ? AND DataEmissione <= ? AND " + kNumeroDocumento +
           " IN (SELECT " + kNumeroDocumento +
           " FROM DatiFattura WHERE NumeroHotel = 1 AND DataEmissione >= ? AND DataEmissione <= ? AND " + f.documento +
           ")";
}

void scanDocumenti(const fs::path& folder, std::string_view dal, std::string_view al, Calcolo& c) {
    const std::vector<db::Value> periodo = parametri(dal, al);
    const auto camere = tipologie(folder);
    const Prefiltro filtro = prefiltro(camere);
    std::vector<db::Value> periodoFiltro = periodo;
    periodoFiltro.insert(periodoFiltro.end(), filtro.valori.begin(), filtro.valori.end());
    std::vector<db::Value> righeFiltro = periodo;
    righeFiltro.insert(righeFiltro.end(), periodoFiltro.begin(), periodoFiltro.end());
    // The documents first, so that only their takings and lines are kept of the period's.
    std::vector<Documento> documenti;
    std::unordered_map<std::string, size_t> indice;
    std::unordered_set<std::int64_t> numeri;
    leggi(F::Fatture, folder,
          "SELECT DataEmissione, TipoDocumento, NDocumento, Contatore, NCamera, Annullato, NomeCliente, Totale "
          "FROM DatiFattura WHERE NumeroHotel = 1 AND DataEmissione >= ? AND DataEmissione <= ? AND " +
              filtro.documento,
          periodoFiltro, [&](db::Recordset& rs) {
              const std::string TipoDocumento = testo(campo(rs, 1));
              // A cancelled document took nothing and produced nothing.
              if (testo(campo(rs, 5)) == A::DatiFattura::kAnnullato) return;
              auto camera = camere.find(text::upper(text::Trim(testo(campo(rs, 4)))));
              if (camera == camere.end()) return;
              if (camera->second != A::TipiCamere::kFuoriPiani && TipoDocumento != A::DatiFattura::kConto) return;
              if (!indice.try_emplace(chiave(rs), documenti.size()).second) return;
              numeri.insert(numeroSerie(rs));
              Documento d;
              d.tipo = tipoDocumento(TipoDocumento);
              if (d.tipo == kAzzeramenti) d.rigaConto = rigaConto(numero(campo(rs, 2)), testo(campo(rs, 0)), testo(campo(rs, 6)), importo(campo(rs, 7)));
              documenti.push_back(std::move(d));
          });
    leggi(F::Fatture, folder,
          righeDocumenti("DataEmissione, TipoDocumento, NDocumento, Contatore, Sigla, Importo", "Incassi", filtro),
          righeFiltro, [&](db::Recordset& rs) {
              if (!numeri.count(numeroSerie(rs))) return;
              auto d = indice.find(chiave(rs));
              if (d != indice.end()) documenti[d->second].incassi.push_back({testo(campo(rs, 4)), importo(campo(rs, 5))});
          });
    leggi(F::Fatture, folder,
          righeDocumenti("DataEmissione, TipoDocumento, NDocumento, Contatore, CodiceVoce, Descrizione, Quantit\xE0, "
                         "Importo",
                         "DettaglioFattura", filtro),
          righeFiltro, [&](db::Recordset& rs) {
              if (!numeri.count(numeroSerie(rs))) return;
              auto d = indice.find(chiave(rs));
              if (d != indice.end())
                  documenti[d->second].righe.push_back({codice(campo(rs, 4)), testo(campo(rs, 5)), numero(campo(rs, 6)), importo(campo(rs, 7))});
          });
    Produzione& p = c.produzione;
    for (const Documento& d : documenti) {
        if (!d.incassi.empty() && d.tipo == kAzzeramenti) c.righeConto.push_back(d.rigaConto);
        // Every payment of a split bill counts under its own payment form; credit notes and other
        // documents, with no kind of their own, reach the cash desk and the general rows only.
        for (const Incasso& in : d.incassi) {
            const std::string s = text::Trim(in.Sigla);
            p.posta(kCassa, kSiglaVuota, 0, "Totale", in.Importo);
            p.posta(kCassa, s, 0, "Totale forma di pagamento " + s, in.Importo);
            if (!d.tipo) continue;
            p.posta(*d.tipo, kSiglaVuota, 0, "Totale", in.Importo);
            p.posta(*d.tipo, s, 0, "Totale per forma " + in.Sigla, in.Importo);
        }
        for (const RigaDocumento& r : d.righe) {
            p.posta(kCassa, kSiglaVuota, r.CodiceVoce, r.Descrizione, r.Importo, r.Quantita);
            p.posta(kGenerale, kSiglaGenerale, r.CodiceVoce, r.Descrizione, r.Importo, r.Quantita);
            if (d.tipo) p.posta(*d.tipo, kSiglaVuota, r.CodiceVoce, r.Descrizione, r.Importo, r.Quantita);
        }
    }
}

void scanAddebiti(std::string_view file, const fs::path& folder, std::string_view dal, std::string_view al,
                  Produzione& p) {
    const std::vector<db::Value> periodo = parametri(dal, al);
    leggi(file, folder,
          "SELECT Fatturato, VoceAddebito, Descrizione, Importo, Quantit\xE0 FROM Conto_Cliente "
          "WHERE NumeroHotel = 1 AND DataFattura >= ? AND DataFattura <= ? AND Fatturato <> 'N'",
          periodo, [&](db::Recordset& rs) {
              const std::string lettera = testo(campo(rs, 0));
              if (lettera.size() != 1) return;
              const int16_t v = codice(campo(rs, 1));
              const std::string descrizione = testo(campo(rs, 2));
              const Currency i = importo(campo(rs, 3));
              const int32_t q = numero(campo(rs, 4));
              if (lettera == A::Conto_Cliente::kAzzerato) {
                  // A zeroed bill was paid in cash at the restaurant.
                  p.posta(kCassa, kSiglaVuota, 0, "Totale", i);
                  p.posta(kCassa, kSiglaContanti, 0, "Pagamento con forma CONTANTI", i);
                  p.posta(kCassa, kSiglaVuota, v, descrizione, i, q);
                  p.posta(kGenerale, kSiglaGenerale, v, descrizione, i, q);
                  p.posta(kAzzeramenti, kSiglaVuota, 0, "Azzeramenti", i, q);
                  p.posta(kAzzeramenti, kSiglaVuota, v, descrizione, i, q);
                  return;
              }
              for (const Classe& k : kClassi)
                  if (lettera[0] == k.lettera) {
                      p.posta(kGenerale, kSiglaGenerale, v, descrizione, i, q);
                      p.posta(k.tipo, kSiglaVuota, 0, k.nome, i, q);
                      p.posta(k.tipo, kSiglaVuota, v, descrizione, i, q);
                      return;
                  }
          });
}

// The label a total row prints in place of its description.
std::string etichetta(int16_t tipo) {
    static const char* const kEtichette[] = {
        "Totale Cassa",      "Totale Fatture",       "Totale Ricevute Fiscali", "Totale Azzeramenti",
        "Totale Clienti Hotel", "Totale Banchetti",  "Totale Convegni",         "Totale Personale",
        "Totale Direzione",  "Totale Dettaglio Voce Pasti", "Totale Generale"};
    return tipo >= 0 && tipo <= kGenerale ? kEtichette[tipo] : "";
}

std::string cellaImporto(Currency c) { return figure(text::Trim(text::Format(c, "#,##0.00")), 10); }

} // namespace

const db::TableDef& diningOutputDef() {
    static const db::TableDef def{"DiningOutput",
                                  {{"NumeroHotel", db::FieldType::Integer},
                                   {"Tipo", db::FieldType::Integer},
                                   {"Sigla", db::FieldType::Text, 6},
                                   {"Codice", db::FieldType::Integer},
                                   {"Descrizione", db::FieldType::Text, 40},
                                   {"Fatturato", db::FieldType::Currency},
                                   {"Quantit\xE0", db::FieldType::Long}}};
    return def;
}

// ---------------------------------------------------------------- postings
Riga& Produzione::riga(int16_t tipo, std::string_view sigla, int16_t codice) {
    std::string k = std::to_string(tipo) + '\t' + text::upper(sigla) + '\t' + std::to_string(codice);
    auto [at, added] = indice_.try_emplace(std::move(k), righe_.size());
    if (added) {
        Riga r;
        r.Tipo = tipo;
        r.Sigla = sigla;
        r.Codice = codice;
        righe_.push_back(std::move(r));
    }
    return righe_[at->second];
}

void Produzione::posta(int16_t tipo, std::string_view sigla, int16_t codice, std::string_view descrizione,
                       Currency importo) {
    Riga& r = riga(tipo, sigla, codice);
    r.Sigla = sigla;
    r.Descrizione = descrizione;
    r.Fatturato += importo;
}

void Produzione::posta(int16_t tipo, std::string_view sigla, int16_t codice, std::string_view descrizione,
                       Currency importo, int32_t quantita) {
    posta(tipo, sigla, codice, descrizione, importo);
    riga(tipo, sigla, codice).Quantita += quantita;
}

// ---------------------------------------------------------------- calculation
fs::path cartellaStorico(const fs::path& folder, std::string_view CodiceAssistenza) {
    if (CodiceAssistenza.find('&') == std::string_view::npos) return folder;
    try {
        const fs::path dirov = A::dirovFolder();
        if (files::exists(files::resolve(dirov, F::ContoEsterniStorico))) return dirov;
    } catch (const A::FolderError&) {
        // no DIROV folder: the history lies beside the other archives
    }
    return folder;
}

Calcolo calcola(const Sorgenti& s, std::string_view dal, std::string_view al) {
    Calcolo c;
    scanDocumenti(s.archivi, dal, al, c);
    scanAddebiti(F::ContoEsterni, s.archivi, dal, al, c.produzione);
    scanAddebiti(F::ContoEsterniStorico, s.storico, dal, al, c.produzione);
    return c;
}

// ---------------------------------------------------------------- report
const std::array<std::string, 5>& RigheTabella() {
    using framework::print::row;
    using framework::print::rule;
    static const std::vector<int> kCelle = {6, 40, 10, 5};
    static const std::array<std::string, 5> righe = {
        rule(box::TopLeft, kCelle, box::Down, box::TopRight),
        row({" COD. ", " DESCRIZIONE" + std::string(28, ' '), " IMPORTO  ", " QNT."}),
        rule(box::Right, kCelle, box::Cross, box::Left),
        row({std::string(6, ' '), std::string(40, ' '), std::string(10, ' '), std::string(5, ' ')}),
        rule(box::BottomLeft, kCelle, box::Up, box::BottomRight),
    };
    return righe;
}

std::string rigaConto(int32_t NDocumento, std::string_view DataEmissione, std::string_view NomeCliente,
                      Currency Totale) {
    const std::string data = text::Mid(DataEmissione, 7, 2) + "/" + text::Mid(DataEmissione, 5, 2) + "/" +
                             text::Mid(DataEmissione, 1, 4);
    return "Conto n. " + figure(NDocumento, 6) + " " + text::fitLeft(data, 10) + " " +
           text::fitLeft(text::Trim(text::Left(NomeCliente, 26)), 26) + " E." + cellaImporto(Totale);
}

std::string rigaTabella(const Riga& r) {
    const bool totale = r.Sigla == kSiglaVuota && r.Codice == 0;
    std::string cod, descrizione;
    if (totale) {
        cod = std::string(6, ' ');
        descrizione = etichetta(r.Tipo);
    } else {
        // An item row shows its code; a payment-form row and a general item row their Sigla.
        cod = r.Sigla == kSiglaVuota ? figure(r.Codice, 6) : figure(text::Trim(r.Sigla), 6);
        descrizione = text::Trim(r.Descrizione);
    }
    return framework::print::row(
        {cod, text::fitLeft(descrizione, 40), cellaImporto(r.Fatturato), figure(r.Quantita, 5)});
}

std::vector<std::string> StampaTabella(const std::vector<Riga>& ordinate) {
    std::vector<std::string> out;
    int16_t ultimo = 0;
    for (const Riga& r : ordinate) {
        if (r.NumeroHotel != kHotel) continue;
        if (r.Tipo != ultimo) {
            out.push_back(RigheTabella()[2]);
            ultimo = r.Tipo;
        }
        out.push_back(rigaTabella(r));
    }
    out.push_back(RigheTabella()[4]);
    return out;
}

std::vector<Riga> leggiTabella(const fs::path& folder) {
    std::vector<Riga> righe;
    try {
        db::Database d = apri(kDiningOutput, folder);
        db::Recordset rs = d.openRecordset("Select * From DiningOutput Order by Tipo,Sigla,Codice;",
                                           db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            Riga r;
            r.NumeroHotel = codice(rs.value("NumeroHotel"));
            r.Tipo = codice(rs.value("Tipo"));
            r.Sigla = testo(rs.value("Sigla"));
            r.Codice = codice(rs.value("Codice"));
            r.Descrizione = testo(rs.value("Descrizione"));
            r.Fatturato = importo(rs.value("Fatturato"));
            r.Quantita = numero(rs.value("Quantit\xE0"));
            righe.push_back(std::move(r));
        }
    } catch (const framework::RunError&) {
        throw;
    } catch (const std::exception& e) {
        throw framework::RunError("Impossibile leggere l'archivio " + std::string(kDiningOutput) + ": " + e.what());
    }
    return righe;
}

void CalcolaRistorante(const fs::path& folder, const std::string& dal, const std::string& al,
                       std::string_view CodiceAssistenza, const framework::print::PrintMenu& menu) {
    const framework::RunLock turno("DiningOutput",
                                   "Un'altra postazione sta preparando la produzione del ristorante: riprovare fra poco.",
                                   folder);
    const fs::path cartella = turno.folder();
    // An empty date selects nothing; a text that is no date would select a period nobody asked for.
    for (const std::string& d : {dal, al})
        if (!d.empty() && !text::parseDdmmyyyy(d))
            throw framework::RunError("La data \"" + d + "\" non \xE8 valida: scriverla come gg/mm/aaaa.");
    // Characters 7-10, 4-5 and 1-2 of each date as it stands.
    auto archivio = [](const std::string& d) { return text::Mid(d, 7, 4) + text::Mid(d, 4, 2) + text::Mid(d, 1, 2); };
    const Calcolo c = calcola({cartella, cartellaStorico(cartella, CodiceAssistenza)}, archivio(dal), archivio(al));
    framework::rebuildWorkDatabase(turno, kDiningOutput, {&diningOutputDef()}, [&](db::Database& d) {
        for (const Riga& r : c.produzione.righe())
            d.execute("INSERT INTO DiningOutput (NumeroHotel, Tipo, Sigla, Codice, Descrizione, Fatturato, Quantit\xE0) "
                      "VALUES (?, ?, ?, ?, ?, ?, ?)",
                      {db::Value::integer(r.NumeroHotel), db::Value::integer(r.Tipo), db::Value(r.Sigla),
                       db::Value::integer(r.Codice), db::Value(r.Descrizione), db::Value(r.Fatturato),
                       db::Value::longValue(r.Quantita)});
    });
    const std::vector<std::string> corpo = StampaTabella(leggiTabella(cartella));
    try {
        framework::print::ReportWriter report(framework::print::ReportWriter::Mode::Replace, cartella);
        report.line("STAMPA CASSA RISTORANTE DAL " + dal + " AL " + al);
        report.line("");
        for (const std::string& l : c.righeConto) report.line(l);
        for (int i = 0; i < 3; ++i) report.line(RigheTabella()[static_cast<size_t>(i)]);
        for (const std::string& l : corpo) report.line(l);
        report.close();
    } catch (const std::exception& e) {
        throw framework::RunError(std::string("Impossibile scrivere la stampa: ") + e.what());
    }
    if (menu) menu();
}

} // namespace diningoutput
