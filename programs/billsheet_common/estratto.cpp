/*
 * Turns one guest's charges into a printed statement, with a Modello's switches deciding which
 * archives, rows and trailer lines take part. The public entry opens the archives, finds the
 * guest's card and hands both to the writing routine, which first gathers its data and then sends
 * lines to the report through a Foglio. Charge rows feed three running results: the framed box,
 * the statement total and the sums by item behind the department totals. At the top level the same
 * open archives then serve the members of the family or group, each appended to the report before
 * the menu is shown.
 */
#include "programs/billsheet_common/estratto.h"

#include "programs/billsheet_common/statement_data.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "platform/db/recordset.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <map>
#include <tuple>

namespace billsheet {

namespace {

namespace F = archives::file;
using framework::print::ReportWriter;
using text::Currency;

// ContoUno needs account 1 itself: a statement of all accounts (conto 0) does not qualify. Opening
// an archive and reading it both go through this test, so the two cannot disagree.
bool applies(Modello::Quando q, int16_t conto) {
    return q == Modello::Quando::Sempre || (q == Modello::Quando::ContoUno && conto == 1);
}
bool riepilogata(Righe r) { return r == Righe::PerDataVoce || r == Righe::PerVoce || r == Righe::PerDettaglio; }

// The archives one statement reads, opened before its first line is written. Those it does
// not need for its options stay closed, so that they need not be there.
struct Archivi {
    // A member left default-constructed is a closed database. Readers of the conditional ones must
    // therefore repeat the condition used in apri.
    db::Database schede, conti, ditte, arrangiamenti, registro, voci, caparre, traduzioni, reparti;
};

Archivi apri(const ArgomentiConto& a, const ContestoConto& c, const Modello& m) {
    const std::filesystem::path& dir = c.cartella;
    // Picks one of three file names by the source. The history files go through apriStorico, which
    // also needs the option letters; the other two open straight from the folder.
    auto guest = [&](const char* inHouse, const char* history, const char* outside) {
        if (m.fonte == Fonte::Storico) return apriStorico(history, c.CodiceAssistenza, dir);
        return apriArchivio(m.fonte == Fonte::Esterni ? outside : inHouse, dir);
    };
    Archivi ar;
    ar.schede = guest(F::SchedaCliente, F::SchedaStoricoClienti, F::ClientiEsterni);
    ar.conti = guest(F::ContoCliente, F::ContoStoricoClienti, F::ContoEsterni);
    if (a.IntestazioneDitta) ar.ditte = guest(F::DittaIntestataria, F::DittaStoricoClienti, F::DittaEsterni);
    // The outside customers' board lines are the hotel's own archive.
    if (a.Arrangiamento && m.testata.pensione)
        ar.arrangiamenti = guest(F::Arrangiamento, F::ArrangiamentoStoricoClienti, F::Arrangiamento);
    // The account number decides this, and the members' statements keep the same number, so
    // archives opened once here suit them too.
    if (applies(m.acconti, a.NumeroConto)) ar.registro = apriArchivio(F::RegistroAcconti, dir);
    if (riepilogata(m.righe)) ar.voci = apriArchivio(F::VociFattura, dir);
    ar.caparre = archives::openOptional(F::CaparrePrenotazione, dir);
    if (m.traduce && c.CodiceAssistenza.find('T') != std::string::npos) ar.traduzioni = archives::openOptional(F::TraduzioneVoci, dir);
    if (m.reparti) {
        ar.reparti = archives::openOptional(F::Reparti, dir);
        // Departments are sums over items, so they need the items archive as well. It may already
        // be open for summarised rows, and it is not required when there is no departments
        // archive.
        if (ar.reparti.isOpen() && !ar.voci.isOpen()) ar.voci = apriArchivio(F::VociFattura, dir);
    }
    return ar;
}

// Turns a missing card into an error for the guest asked for. Members of the group do not pass
// through here: theirs are skipped instead.
Scheda schedaOf(Archivi& ar, int16_t hotel, int32_t codice) {
    auto s = leggiScheda(ar.schede, hotel, codice);
    if (!s)
        throw StatementError("Nessuna scheda del cliente n. " + std::to_string(codice) + " nell'hotel " +
                             std::to_string(hotel) + ": l'estratto conto non è stato stampato.");
    return *s;
}

// Returns invoiced and open lines alike; the choice between them is left to scriviEstratto, since
// an unlisted line can still start a new account's box. Account 0 drops the account filter.
std::vector<Addebito> addebiti(db::Database& conti, const ArgomentiConto& a) {
    std::string sql = "SELECT NumeroConto, DataAddebito, VoceAddebito, VoceFattura, Descrizione, Unitario, Quantità, "
                      "Importo, Fatturato FROM Conto_Cliente WHERE NumeroHotel = ? AND CodiceCliente = ?";
    std::vector<db::Value> params{db::Value::integer(a.NumeroHotel), db::Value::longValue(a.CodiceCliente)};
    if (a.NumeroConto != 0) {
        sql += " AND NumeroConto = ?";
        params.push_back(db::Value::integer(a.NumeroConto));
    }
    // The account must come first in the order: the writing loop starts a new box whenever the
    // number changes, so mixed accounts would split into repeated boxes. The dates also fix the
    // order of the summarised rows.
    sql += " ORDER BY NumeroConto, DataAddebito, VoceAddebito";
    db::Recordset rs = conti.openRecordset(sql, db::RecordsetType::Snapshot, params);
    // Null numbers become 0 and Null amounts a zero Currency, so an incomplete line still takes
    // part in the sums.
    auto n = [&](const char* f) { const db::Value& v = rs.value(f); return v.isNull() ? 0 : v.toLong(); };
    auto m = [&](const char* f) { const db::Value& v = rs.value(f); return v.isNull() ? Currency() : v.toCurrency(); };
    std::vector<Addebito> out;
    for (; !rs.eof(); rs.moveNext()) {
        // The values follow the field order of Addebito, not that of the SELECT; a field added or
        // moved there must be moved here too.
        out.push_back({static_cast<int16_t>(n("NumeroConto")), rs.value("DataAddebito").toText(),
                       rs.value("Descrizione").toText(), rs.value("Fatturato").toText(), static_cast<int>(n("VoceAddebito")),
                       static_cast<int>(n("VoceFattura")), m("Unitario"), m("Importo"), n("Quantità")});
    }
    return out;
}

std::string blanks(size_t n) { return std::string(n, ' '); }

std::string descrizione(const std::map<int, std::string>& tradotte, int codice, const std::string& propria) {
    auto it = tradotte.find(codice);
    return it != tradotte.end() ? it->second : propria;
}

// The box's running values and the statement's total.
struct Somme {
    // quantitaBox and totaleBox restart with each account's box, while totale runs on: boxes of
    // 100 and 50 leave totaleBox at 50 and totale at 150.
    long quantitaBox = 0;
    Currency totaleBox, totale;
    void add(long quantita, Currency importo) {
        quantitaBox += quantita;
        totaleBox += importo;
        totale += importo;
    }
};

void scriviEstratto(Archivi& ar, const Scheda& s, const ArgomentiConto& a, const ContestoConto& c, const Modello& m) {
    Impostazione imp;
    if (m.dueCopie) imp = LeggiEstratto(c.cartella, m.righeEstratto);
    else imp.F = 0;  // one copy, no set-up: no top lines and no page breaks
    const Tabella& t = m.tabella;
    // The yyyymmdd form goes to the board lookup, the other to the room lines.
    const std::string oggi = text::toYyyymmdd(c.oggi);
    const std::string oggiVideo = text::toDdmmyyyy(c.oggi);

    Intestazione h;
    std::optional<Recapito> ditta;
    if (a.IntestazioneDitta) ditta = leggiIntestatario(ar.ditte, a.NumeroHotel, s.NumeroProgressivo);
    const Testata& testata = m.testata;
    h.indirizzo = bloccoIndirizzo(ditta, s.recapito(), testata.soloNome);
    if (m.righeIntere)
        for (std::string& riga : h.indirizzo) riga = text::fitLeft(riga, 80);
    h.cameraDestra = rigaCameraDestra(s.NumeroCamera, oggiVideo, testata.camera);
    h.cameraSinistra = m.persone ? rigaCameraSinistra(s.NumeroCamera, ospitiCamera(ar.schede, a.NumeroHotel, s.NumeroCamera),
                                                      oggiVideo)
                                 : h.cameraDestra;
    if (a.Commento && testata.commento) h.commento = rigaCommento(s.Commento);
    if (a.Arrangiamento && testata.pensione)
        if (auto p = pensioneInCorso(ar.arrangiamenti, a.NumeroHotel, s.NumeroProgressivo, oggi))
            h.arrangiamento = rigaArrangiamento(p->arrangiamento, p->totale);
    if (testata.conto) h.conto = rigaConto(a.NumeroConto);
    if (testata.soggiorno) h.soggiorno = rigaSoggiorno(s.DataArrivo, s.DataPartenza);
    h.tabella = t;
    const std::map<int, std::string> tradotte = traduzioni(ar.traduzioni, a.NumeroHotel, text::Trim(s.Lingua));
    const std::map<int, std::string> voci =
        riepilogata(m.righe) ? descrizioniVoci(ar.voci, a.NumeroHotel) : std::map<int, std::string>{};
    const std::vector<Addebito> righe = addebiti(ar.conti, a);
    const std::vector<Reparto> perReparto = m.reparti ? reparti(ar.reparti, ar.voci) : std::vector<Reparto>{};
    const std::vector<Acconto> anticipi = applies(m.acconti, a.NumeroConto)
                                              ? acconti(ar.registro, a.NumeroHotel, s.NumeroProgressivo)
                                              : std::vector<Acconto>{};
    // With DelConto, account 2 counts its own deposits and account 0 those of all accounts. With
    // ContoUno, accounts 0 and 2 both leave this at zero, so no deposit line is printed and
    // nothing is deducted.
    Currency caparre;
    if (m.caparre == Modello::Caparre::DelConto)
        caparre = caparreRicevute(ar.caparre, a.NumeroHotel, s.NumeroProgressivo,
                                  a.NumeroConto == 0 ? std::nullopt : std::optional<int16_t>(a.NumeroConto));
    else if (m.caparre == Modello::Caparre::Tutte || a.NumeroConto == 1)
        caparre = caparreRicevute(ar.caparre, a.NumeroHotel, s.NumeroProgressivo, std::nullopt);

    // Keep the reads above this line: one that throws does so before the report is opened for
    // writing.
    ReportWriter fd(a.Accoda == 0 ? ReportWriter::Mode::Replace : ReportWriter::Mode::Append, c.cartella);
    Foglio f(fd, imp, m.dueCopie ? 2 : 1);
    f.righeIniziali();
    scriviIntestazione(f, h);
    // Called after a charge or summary row, not after the lines that close one box and open the
    // next, so those stay together as far as this check goes.
    auto rigaScritta = [&] {
        if (!f.finePagina()) return;
        // The box goes on over the page: no closing line at its foot.
        f.saltoPagina();
        if (m.testataOgniPagina) scriviIntestazione(f, h);
    };

    Somme somme;
    std::map<int, Currency> perVoce;  // the listed lines by item, for the department totals
    std::vector<Addebito> elencate;
    int16_t corrente = 0;
    for (const Addebito& r : righe) {
        // True when both sides agree: with soloFatturate the line must carry the invoiced mark,
        // without it the line must not.
        const bool elencata = m.soloFatturate == (r.Fatturato == archives::Conto_Cliente::kFatturato);
        if (elencata) {
            perVoce[r.VoceAddebito] += r.Importo;
            elencate.push_back(r);
        }
        // The other row kinds use this loop just to collect. With Nessuna the box stays empty and
        // the total starts at zero, yet perVoce still feeds the department totals.
        if (m.righe != Righe::Conti) continue;
        if (corrente == 0) corrente = r.NumeroConto;
        // This comes before the elencata test, so an account whose lines are all unlisted still
        // gets a box, empty and with zero totals.
        if (a.NumeroConto == 0 && r.NumeroConto != corrente) {
            // The next account's box follows at once, listed line or not.
            f.doppia(chiusura(t));
            f.doppia(rigaTotali(t, somme.quantitaBox, somme.totaleBox));
            f.doppia(bordoBasso(t));
            f.doppia(bordoAlto(t));
            f.doppia(intestazioneColonne(t));
            f.doppia(separatore(t));
            somme.quantitaBox = 0;
            somme.totaleBox = {};
            corrente = r.NumeroConto;
        }
        if (!elencata) continue;
        f.doppia(rigaAddebito(t, r.DataAddebito, descrizione(tradotte, r.VoceAddebito, r.Descrizione), r.Unitario,
                              r.Quantita, r.Importo));
        somme.add(r.Quantita, r.Importo);
        rigaScritta();
    }
    // Summarised rows share a single box even when all accounts are printed, because the account
    // change above is never reached for them.
    if (riepilogata(m.righe)) {
        for (const RigaRiepilogo& r : raggruppa(elencate, m.righe)) {
            auto voce = voci.find(r.codice);
            // A code the items lack shows its number.
            const std::string propria = voce != voci.end() ? voce->second : std::to_string(r.codice);
            f.doppia(rigaAddebito(t, r.data, descrizione(tradotte, r.codice, propria), r.unitario, r.quantita, r.importo));
            somme.add(r.quantita, r.importo);
            rigaScritta();
        }
    }
    f.doppia(chiusura(t));
    f.doppia(rigaTotali(t, somme.quantitaBox, somme.totaleBox));
    f.doppia(bordoBasso(t));

    // Advances come off before "Totale" is printed, the voucher and deposits after it. Charges of
    // 500 with an advance of 100 print 400; a voucher of 50 and deposits of 80 then give a net of
    // 270.
    Currency totale = somme.totale;
    for (const Acconto& ac : anticipi) {
        const std::string etichetta =
            " Acconto " + ac.TipoDocumento + " n. " + std::to_string(ac.NDocumento) + " del " + dataVideo(ac.DataEmissione);
        f.doppia(m.accontiInteri ? rigaCifra(t, etichetta, text::Format(ac.Restante, "###,###,###"))
                                 : rigaImporto(t, etichetta, ac.Restante));
        totale -= ac.Restante;
    }
    if (m.reparti) {
        f.unaVolta(" ");
        // The name between "Tot " and the 7 blanks before the figure: 35, or 46 without the unit price.
        const size_t nome = t.colonnaCifre() - 19;
        // The label's parts fill the width up to the figure column: 8 + 4 + 35 + 7 = 54 with a
        // name of 35. An item named by two departments counts in both.
        for (const Reparto& rep : perReparto) {
            Currency somma;
            for (int voce : rep.voci)
                if (auto it = perVoce.find(voce); it != perVoce.end()) somma += it->second;
            // A department whose sum is zero or negative gets no line.
            if (somma > Currency())
                f.doppia(rigaImporto(t, blanks(8) + "Tot " + text::fitLeft(rep.Descrizione, nome) + blanks(7), somma));
        }
    }
    f.unaVolta(" ");
    f.doppia(rigaImporto(t, blanks(40) + "       Totale ", totale));
    if (applies(m.voucher, a.NumeroConto))
        if (auto voucher = caparraVoucher(s.NVoucher)) {
            f.vuota();
            f.doppia(rigaImporto(t, " Caparra versata ", *voucher, "-"));
            totale -= *voucher;
        }
    if (caparre > Currency()) f.doppia(rigaImporto(t, blanks(30) + " Totale caparre versate ", caparre, "-"));
    f.vuota();
    f.doppia(rigaImporto(t, blanks(30) + "  Totale Netto a Pagare ", totale - caparre));
    f.vuota();
    // The sheet writes through fd, so it is finished first. The report must be closed on return
    // because a member's statement opens it again to append.
    f.chiudi();
    fd.close();
}

} // namespace

Righe righeRiepilogo(int16_t layout) {
    return layout == 1 ? Righe::PerDataVoce : layout == 2 ? Righe::PerVoce : Righe::PerDettaglio;
}

std::vector<RigaRiepilogo> raggruppa(const std::vector<Addebito>& elencate, Righe righe) {
    std::vector<RigaRiepilogo> out;
    std::map<std::tuple<std::string, int>, size_t> dove;
    for (const Addebito& r : elencate) {
        const bool perData = righe == Righe::PerDataVoce;
        const int codice = righe == Righe::PerDettaglio ? r.VoceAddebito : r.VoceFattura;
        // A constant date leaves the code alone to tell keys apart.
        const std::string data = perData ? r.DataAddebito : "00000000";
        // out.size() is the position the new row is about to take. For a known key emplace changes
        // nothing and returns the stored position.
        auto [it, nuova] = dove.emplace(std::tuple{data, codice}, out.size());
        // Sums start at zero because the first line is added below like the rest. The unit price
        // stays that of the first line, even if later ones differ.
        if (nuova) out.push_back({data, codice, 0, {}, r.Unitario});
        RigaRiepilogo& riga = out[it->second];
        riga.quantita += r.Quantita;
        riga.importo += r.Importo;
    }
    return out;
}

void stampaEstratto(const ArgomentiConto& a, const ContestoConto& c, const Modello& m,
                    const framework::print::PrintMenu& menu) {
    Archivi ar = apri(a, c, m);
    const Scheda s = schedaOf(ar, a.NumeroHotel, a.CodiceCliente);
    scriviEstratto(ar, s, a, c, m);
    // A caller that appends gets the one statement, without members or menu.
    if (a.Accoda != 0) return;
    if (a.ComplGrpFam && m.componenti) {
        for (int32_t code : componenti(ar.schede, s, a.NumeroHotel)) {
            auto member = leggiScheda(ar.schede, a.NumeroHotel, code);
            if (!member) continue;
            // The copy keeps the account and options and changes the guest. Calling scriviEstratto
            // directly, not this function, reuses the open archives and keeps a member from
            // bringing in members of its own.
            ArgomentiConto membro = a;
            membro.CodiceCliente = code;
            membro.Accoda = 1;
            scriviEstratto(ar, *member, membro, c, m);
        }
    }
    // Lets go of the archives before the menu runs, so they are not held while the clerk is in it.
    ar = {};
    if (menu) menu();
}

} // namespace billsheet
