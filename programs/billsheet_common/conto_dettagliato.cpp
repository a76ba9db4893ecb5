#include "programs/billsheet_common/conto_dettagliato.h"

#include "programs/billsheet_common/statement_data.h"
#include "programs/billsheet_common/statement_lines.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <map>
#include <vector>

namespace billsheet {

namespace {

namespace F = archives::file;
using framework::print::ReportWriter;
using text::Currency;

// The archives one statement reads, opened before its first line is written. Those it does
// not need for its options stay closed, so that they need not be there.
struct Archivi {
    db::Database schede, conti, ditte, arrangiamenti, registro, voci, caparre, traduzioni, reparti;
};

Archivi apri(const ArgomentiConto& a, const ContestoConto& c) {
    const std::filesystem::path& dir = c.cartella;
    Archivi ar;
    ar.schede = apriArchivio(F::SchedaCliente, dir);
    ar.conti = apriArchivio(F::ContoCliente, dir);
    if (a.IntestazioneDitta) ar.ditte = apriArchivio(F::DittaIntestataria, dir);
    if (a.Arrangiamento) ar.arrangiamenti = apriArchivio(F::Arrangiamento, dir);
    if (a.NumeroConto == 1) ar.registro = apriArchivio(F::RegistroAcconti, dir);
    ar.caparre = archives::openOptional(F::CaparrePrenotazione, dir);
    if (c.CodiceAssistenza.find('T') != std::string::npos) ar.traduzioni = archives::openOptional(F::TraduzioneVoci, dir);
    if (c.TotaliReparto) {
        ar.reparti = archives::openOptional(F::Reparti, dir);
        if (ar.reparti.isOpen()) ar.voci = apriArchivio(F::VociFattura, dir);
    }
    return ar;
}

Scheda schedaOf(Archivi& ar, int16_t hotel, int32_t codice) {
    auto s = leggiScheda(ar.schede, hotel, codice);
    if (!s)
        throw StatementError("Nessuna scheda del cliente n. " + std::to_string(codice) + " nell'hotel " +
                             std::to_string(hotel) + ": l'estratto conto non è stato stampato.");
    return *s;
}

struct Addebito {
    int16_t NumeroConto = 0;
    std::string DataAddebito, Descrizione, Fatturato;
    int VoceAddebito = 0;
    Currency Unitario, Importo;
    long Quantita = 0;
};

std::vector<Addebito> addebiti(db::Database& conti, const ArgomentiConto& a) {
    std::string sql = "SELECT NumeroConto, DataAddebito, VoceAddebito, Descrizione, Unitario, Quantità, Importo, "
                      "Fatturato FROM Conto_Cliente WHERE NumeroHotel = ? AND CodiceCliente = ?";
    std::vector<db::Value> params{db::Value::integer(a.NumeroHotel), db::Value::longValue(a.CodiceCliente)};
    if (a.NumeroConto != 0) {
        sql += " AND NumeroConto = ?";
        params.push_back(db::Value::integer(a.NumeroConto));
    }
    sql += " ORDER BY NumeroConto, DataAddebito, VoceAddebito";
    db::Recordset rs = conti.openRecordset(sql, db::RecordsetType::Snapshot, params);
    auto n = [&](const char* f) { const db::Value& v = rs.value(f); return v.isNull() ? 0 : v.toLong(); };
    auto m = [&](const char* f) { const db::Value& v = rs.value(f); return v.isNull() ? Currency() : v.toCurrency(); };
    std::vector<Addebito> out;
    for (; !rs.eof(); rs.moveNext()) {
        out.push_back({static_cast<int16_t>(n("NumeroConto")), rs.value("DataAddebito").toText(),
                       rs.value("Descrizione").toText(), rs.value("Fatturato").toText(), static_cast<int>(n("VoceAddebito")),
                       m("Unitario"), m("Importo"), n("Quantità")});
    }
    return out;
}

std::string blanks(size_t n) { return std::string(n, ' '); }

void scriviConto(Archivi& ar, const Scheda& s, const ArgomentiConto& a, const ContestoConto& c) {
    const Impostazione imp = LeggiEstratto(c.cartella, 4);
    const bool u = a.ImportoUnitario;
    const std::string oggi = text::toYyyymmdd(c.oggi);
    const std::string oggiVideo = text::toDdmmyyyy(c.oggi);

    Intestazione h;
    std::optional<Recapito> ditta;
    if (a.IntestazioneDitta) ditta = leggiIntestatario(ar.ditte, a.NumeroHotel, s.NumeroProgressivo);
    h.indirizzo = bloccoIndirizzo(ditta, s.recapito());
    h.cameraSinistra =
        rigaCameraSinistra(s.NumeroCamera, ospitiCamera(ar.schede, a.NumeroHotel, s.NumeroCamera), oggiVideo);
    h.cameraDestra = rigaCameraDestra(s.NumeroCamera, oggiVideo);
    if (a.Commento) h.commento = rigaCommento(s.Commento);
    if (a.Arrangiamento)
        if (auto p = pensioneInCorso(ar.arrangiamenti, a.NumeroHotel, s.NumeroProgressivo, oggi))
            h.arrangiamento = rigaArrangiamento(p->arrangiamento, p->totale);
    h.conto = rigaConto(a.NumeroConto);
    h.soggiorno = rigaSoggiorno(s.DataArrivo, s.DataPartenza);
    h.conUnitario = u;
    const std::map<int, std::string> tradotte = traduzioni(ar.traduzioni, a.NumeroHotel, text::Trim(s.Lingua));
    const std::vector<Addebito> righe = addebiti(ar.conti, a);
    const std::vector<Reparto> perReparto = c.TotaliReparto ? reparti(ar.reparti, ar.voci) : std::vector<Reparto>{};
    const std::vector<Acconto> anticipi =
        a.NumeroConto == 1 ? acconti(ar.registro, a.NumeroHotel, s.NumeroProgressivo) : std::vector<Acconto>{};
    const Currency caparre = caparreRicevute(ar.caparre, a.NumeroHotel, s.NumeroProgressivo,
                                             a.NumeroConto == 0 ? std::nullopt : std::optional<int16_t>(a.NumeroConto));

    ReportWriter fd(a.Accoda == 0 ? ReportWriter::Mode::Replace : ReportWriter::Mode::Append, c.cartella);
    Foglio f(fd, imp);
    f.righeIniziali();
    scriviIntestazione(f, h);

    const bool soloFatturate = a.Fatturato == "S";
    int16_t corrente = 0;
    long quantitaBox = 0;
    Currency totaleBox, totale;
    std::map<int, Currency> perVoce;  // the selected lines by item, for the department totals
    for (const Addebito& r : righe) {
        const bool elencata = soloFatturate == (r.Fatturato == archives::Conto_Cliente::kFatturato);
        if (elencata) perVoce[r.VoceAddebito] += r.Importo;
        if (a.Layout != 0) continue;
        if (corrente == 0) corrente = r.NumeroConto;
        if (a.NumeroConto == 0 && r.NumeroConto != corrente) {
            // The next account's box follows at once, listed line or not.
            f.doppia(chiusura(u));
            f.doppia(rigaTotali(u, quantitaBox, totaleBox));
            f.doppia(bordoBasso(u));
            f.doppia(bordoAlto(u));
            f.doppia(intestazioneColonne(u));
            f.doppia(separatore(u));
            quantitaBox = 0;
            totaleBox = {};
            corrente = r.NumeroConto;
        }
        if (!elencata) continue;
        auto tradotta = tradotte.find(r.VoceAddebito);
        f.doppia(rigaAddebito(u, r.DataAddebito, tradotta != tradotte.end() ? tradotta->second : r.Descrizione,
                              r.Unitario, r.Quantita, r.Importo));
        totaleBox += r.Importo;
        totale += r.Importo;
        quantitaBox += r.Quantita;
        if (f.finePagina()) {
            // The box goes on over the page: no closing line at its foot.
            f.saltoPagina();
            scriviIntestazione(f, h);
        }
    }
    f.doppia(chiusura(u));
    f.doppia(rigaTotali(u, quantitaBox, totaleBox));
    f.doppia(bordoBasso(u));

    for (const Acconto& ac : anticipi) {
        f.doppia(rigaCifra(u, " Acconto " + ac.TipoDocumento + " n. " + std::to_string(ac.NDocumento) + " del " +
                                  dataVideo(ac.DataEmissione),
                           unitario(ac.Restante)));
        totale -= ac.Restante;
    }
    if (c.TotaliReparto) {
        f.unaVolta(" ");
        for (const Reparto& rep : perReparto) {
            Currency somma;
            for (int voce : rep.voci)
                if (auto it = perVoce.find(voce); it != perVoce.end()) somma += it->second;
            if (somma > Currency())
                f.doppia(rigaCifra(u, blanks(8) + "Tot " + text::fitLeft(rep.Descrizione, u ? 35 : 46) + blanks(7),
                                   importo(somma)));
        }
    }
    f.unaVolta(" ");
    f.doppia(rigaCifra(u, blanks(40) + "       Totale ", importo(totale)));
    if (a.NumeroConto == 1)
        if (auto voucher = caparraVoucher(s.NVoucher)) {
            f.vuota();
            f.doppia(rigaCifra(u, " Caparra versata ", unitario(*voucher), "-"));
            totale -= *voucher;
        }
    if (caparre > Currency()) f.doppia(rigaCifra(u, blanks(30) + " Totale caparre versate ", importo(caparre), "-"));
    f.vuota();
    f.doppia(rigaCifra(u, blanks(30) + "  Totale Netto a Pagare ", importo(totale - caparre)));
    f.vuota();
    f.chiudi();
    fd.close();
}

// The first guest of each other room of the family the guest heads, or else of the group.
std::vector<int32_t> componenti(db::Database& schede, const Scheda& s, int16_t hotel) {
    const char* campo = s.CapoFamiglia == archives::kSi ? "CodiceCapoFamiglia"
                        : s.CapoGruppo == archives::kSi ? "CodiceCapoGruppo"
                                                        : nullptr;
    std::vector<int32_t> out;
    if (!campo) return out;
    db::Recordset rs = schede.openRecordset(
        "SELECT NumeroProgressivo FROM Scheda_Cliente WHERE NumeroHotel = ? AND NumeroComponente = 1 AND " +
            std::string(campo) + " = ?",
        db::RecordsetType::Snapshot, {db::Value::integer(hotel), db::Value::longValue(s.NumeroProgressivo)});
    for (; !rs.eof(); rs.moveNext()) {
        const int32_t code = rs.value("NumeroProgressivo").toLong();
        // A head recorded as the head of its own family is not a member of it.
        if (code != s.NumeroProgressivo) out.push_back(code);
    }
    return out;
}

} // namespace

void ContoDettagliato(const ArgomentiConto& a, const ContestoConto& c, const framework::print::PrintMenu& menu) {
    Archivi ar = apri(a, c);
    const Scheda s = schedaOf(ar, a.NumeroHotel, a.CodiceCliente);
    scriviConto(ar, s, a, c);
    if (a.Accoda != 0) return;
    if (a.ComplGrpFam) {
        for (int32_t code : componenti(ar.schede, s, a.NumeroHotel)) {
            auto member = leggiScheda(ar.schede, a.NumeroHotel, code);
            if (!member) continue;
            ArgomentiConto m = a;
            m.CodiceCliente = code;
            m.Accoda = 1;
            scriviConto(ar, *member, m, c);
        }
    }
    ar = {};
    if (menu) menu();
}

} // namespace billsheet
