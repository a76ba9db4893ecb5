/*
 * Lists the rows of the Carte_Credito table and moves their amounts between open and paid. elenco
 * gives each listed row with its key and the amount shown; alterna uses both to find one row again
 * and switch it, while saldo spreads a sum over the open rows of a period. Both writers only shift
 * money between Importo and ImportoPagato, so the sum of the two stays the same for a row. Dates
 * are kept as yyyymmdd text, whose alphabetical order is the order of time.
 */
#include "programs/CardSettle/carte.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "platform/db/database.h"
#include "platform/db/jet/translate.h"
#include "platform/db/recordset.h"
#include "platform/text/vb.h"

#include <algorithm>
#include <optional>

namespace cardsettle {

namespace {

namespace C = archives::Carte_Credito;
using text::Currency;

// The period used when the typed one is not valid: every yyyymmdd date up to the end of 2999 lies
// between these two.
constexpr char kPrimoGiorno[] = "00000000";
constexpr char kUltimoGiorno[] = "29991231";

// An amount of the row; a Null (a row the front office left half-written) counts as 0.
Currency importo(db::Recordset& rs, const char* campo) {
    const db::Value& v = rs.value(campo);
    return v.isNull() ? Currency() : v.toCurrency();
}

// dd/mm/yyyy as yyyymmdd, by position.
std::string aRovescio(std::string_view data) {
    return text::Mid(data, 7, 4) + text::Mid(data, 4, 2) + text::Mid(data, 1, 2);
}

// The table in record order.
db::Recordset tabella(db::Database& carte) { return carte.openRecordset(C::kTable, db::RecordsetType::Dynaset); }

} // namespace

// Reads the record `rs` stands on, so the caller must have placed it on a row first.
ChiaveCarta ChiaveCarta::di(db::Recordset& rs) {
    ChiaveCarta k;
    k.NumeroHotel = rs.value(C::NumeroHotel).toInt();
    k.TipoDocumento = rs.value(C::TipoDocumento).toText();
    k.DataEmissione = rs.value(C::DataEmissione).toText();
    k.NDocumento = rs.value(C::NDocumento).toLong();
    k.Sigla = rs.value(C::Sigla).toText();
    return k;
}

// All five fields are joined, so that findFirst can return to the row the key was taken from.
std::string ChiaveCarta::criterio() const {
    db::jet::Criteria c;
    c.equals(C::NumeroHotel, static_cast<int>(NumeroHotel))
        .equals(C::TipoDocumento, TipoDocumento)
        .equals(C::DataEmissione, DataEmissione)
        .equals(C::NDocumento, static_cast<long long>(NDocumento))
        .equals(C::Sigla, Sigla);
    return c.text();
}

void impostaColonne(framework::Colonne& colonne) {
    framework::AzzeraColonne(colonne);
    struct Col {
        const char *titolo, *campo;
        int16_t larghezza;
        const char *tipo, *allineamento;
    };
    const Col cols[] = {
        {"T", C::TipoDocumento, 2, "S", "L"},       {" Num.", C::NDocumento, 6, "S", "R"},
        {"Data Emiss.", C::DataEmissione, 11, "S", "L"}, {"Sigla", C::Sigla, 6, "S", "L"},
        {" Importo", C::Importo, 12, "N", "R"},     {"P", C::Pagato, 2, "S", "L"},
        {" Rientro", C::ImportoPagato, 12, "N", "R"}, {"Data Rientro", C::DataPagamento, 13, "S", "L"},
    };
    int i = 0;
    // Columns are numbered from 1, in the order of the table above.
    for (const Col& c : cols) colonne(++i) = {c.titolo, c.campo, c.larghezza, c.tipo, c.allineamento};
}

// Both dates must pass ControllaData and then, as a pair, ControllaDate; if either test fails the
// whole range is used instead of an error. "05/03/2024" becomes "20240305".
Periodo periodoElenco(const std::string& dalla, const std::string& alla, framework::ProgramState& state) {
    std::string a = dalla, b = alla;
    // The checks run on copies, so the period is built from the text as typed, trimmed.
    if (state.ControllaData(a) == 1 && state.ControllaData(b) == 1) {
        std::string x = text::Trim(dalla), y = text::Trim(alla);
        if (framework::ControllaDate(x, y) == 1) return {aRovescio(x), aRovescio(y)};
    }
    return {kPrimoGiorno, kUltimoGiorno};
}

// Nothing is checked here: both dates must already be full dd/mm/yyyy, since the parts are cut out
// by position.
Periodo periodoSaldo(std::string_view dalla, std::string_view alla) { return {aRovescio(dalla), aRovescio(alla)}; }

std::string criterioElenco(const Selezione& s) {
    db::jet::Criteria c;
    c.equals(C::NumeroHotel, static_cast<int>(s.hotel));
    // An empty sigla means the cards of every sigla.
    if (!s.sigla.empty()) c.equals(C::Sigla, s.sigla);
    c.compare(C::DataEmissione, ">=", s.periodo.dal).compare(C::DataEmissione, "<=", s.periodo.al);
    // Paid or unpaid is judged by the open amount and not by the Pagato field; any other option
    // adds no condition.
    if (s.opzione == Opzione::Pagati) c.equals(C::Importo, 0);
    if (s.opzione == Opzione::NonPagati) c.compare(C::Importo, ">", 0);
    return c.text();
}

// righe[i] describes the row of lista.rows[i], and the list is built with kMaxRighe as its limit.
Elenco elenco(db::Database& carte, const Selezione& s, const framework::Colonne& colonne, bool keepDuplicates) {
    Elenco e;
    db::Recordset rs = tabella(carte);
    e.lista = framework::costruisciLista(rs, criterioElenco(s), colonne, kMaxRighe, keepDuplicates);
    e.righe.reserve(e.lista.rows.size());
    for (const db::Bookmark& b : e.lista.rows) {
        // Moves the same recordset the list was built from, so that key and amount come from that
        // row.
        rs.setBookmark(b);
        e.righe.push_back({ChiaveCarta::di(rs), importo(rs, C::Importo)});
    }
    return e;
}

// Switches the whole amount. A row with 100 open and 20 paid becomes 0 open and 120 paid, dated
// `oggi`; switched again it has 120 open, 0 paid and an empty date.
Cambio alterna(db::Database& carte, const RigaElenco& riga, std::string_view oggi) {
    db::Recordset rs = tabella(carte);
    rs.findFirst(riga.chiave.criterio());
    if (rs.noMatch()) return Cambio::Mancante;
    rs.edit();  // reads the row again under the lock
    // The direction comes from the amount the list showed: anything but zero means the row is to
    // be closed.
    const bool rientro = riga.importo != Currency();
    // What the list showed must still hold: another station may have changed the row since.
    if ((rs.value(C::Pagato).toText() == C::kAperto) != rientro) {
        // Ends the edit begun above before leaving, with nothing written.
        rs.cancelUpdate();
        return Cambio::GiaCambiata;
    }
    // Must be taken before the assignments below, which overwrite both amounts.
    const Currency totale = importo(rs, C::Importo) + importo(rs, C::ImportoPagato);
    rs[C::Pagato] = db::Value(rientro ? C::kRientrato : C::kAperto);
    rs[C::Importo] = db::Value::currency(rientro ? Currency() : totale);
    rs[C::ImportoPagato] = db::Value::currency(rientro ? totale : Currency());
    rs[C::DataPagamento] = db::Value(rientro ? std::string(oggi) : std::string(archives::kVuoto));
    rs.update();
    return rientro ? Cambio::Rientrata : Cambio::Riaperta;
}

// Pays open rows in the order they are found until the sum runs out. With 100 against rows of 60
// and 70, the first is closed, the second keeps 30 open with 40 added to its paid part, `avanzo`
// ends at 0 and `righe` at 2. Against the row of 60 alone, 40 would come back in `avanzo`.
EsitoSaldo saldo(db::Database& carte, int16_t hotel, std::string_view sigla, const Periodo& periodo, Currency da,
                 std::string_view oggi) {
    EsitoSaldo esito;
    esito.avanzo = da;
    db::jet::Criteria c;
    c.equals(C::NumeroHotel, static_cast<int>(hotel))
        .compare(C::DataEmissione, ">=", periodo.dal)
        .compare(C::DataEmissione, "<=", periodo.al)
        .equals(C::Sigla, sigla);
    // All rows are changed or none: any failure below rolls back and is passed on.
    carte.beginTrans();
    // Opened under the lock: the open rows are the ones stored now.
    std::optional<db::Recordset> tutte;
    // Opening has its own try because on failure there is no recordset yet whose edit could be
    // cancelled; the optional lets it outlive this block.
    try {
        tutte.emplace(tabella(carte));
    } catch (...) {
        carte.rollback();
        throw;
    }
    db::Recordset& rs = *tutte;
    try {
        // A sum of zero or less changes no row.
        for (rs.findFirst(c.text()); !rs.noMatch() && esito.avanzo > Currency(); rs.findNext(c.text())) {
            if (rs.value(C::Pagato).toText() != C::kAperto) continue;
            rs.edit();  // reads the row again under the lock
            const Currency aperto = importo(rs, C::Importo), rientrato = importo(rs, C::ImportoPagato);
            // Only a larger open amount is paid in part, and such a row stays marked open. An
            // equal one goes to the else branch and is closed, leaving nothing over.
            if (aperto > esito.avanzo) {
                rs[C::Importo] = db::Value::currency(aperto - esito.avanzo);
                rs[C::ImportoPagato] = db::Value::currency(rientrato + esito.avanzo);
                esito.avanzo = Currency();
            } else {
                esito.avanzo -= aperto;
                rs[C::ImportoPagato] = db::Value::currency(rientrato + aperto);
                rs[C::Importo] = db::Value::currency(Currency());
                rs[C::Pagato] = db::Value(C::kRientrato);
            }
            // Set for rows paid in part as well as for closed ones.
            rs[C::DataPagamento] = db::Value(std::string(oggi));
            rs.update();
            ++esito.righe;
        }
        carte.commitTrans();
    } catch (...) {
        // A failure between edit and update leaves the edit pending, so it is cancelled before the
        // rollback.
        if (rs.editMode() != db::EditMode::None) rs.cancelUpdate();
        carte.rollback();
        throw;
    }
    return esito;
}

// Text without a digit, such as an empty box or a lone sign, is no amount at all, which the caller
// can tell apart from a typed zero.
std::optional<Currency> importoDigitato(std::string_view testo, const framework::ProgramState& state) {
    if (std::none_of(testo.begin(), testo.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) return std::nullopt;
    return text::CCur(state.Sistema(testo, 2));
}

} // namespace cardsettle
