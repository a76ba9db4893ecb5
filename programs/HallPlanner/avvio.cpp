#include "programs/HallPlanner/avvio.h"

#include "programs/HallPlanner/transazione.h"

#include "archives/create.h"
#include "archives/hall_planner.h"
#include "framework/input_normaliser.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/shell/program_folder.h"
#include "platform/shell/settings.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

#include <climits>
#include <exception>
#include <utility>

namespace hallplanner {

namespace H = archives::SaleCongressi;

namespace {

std::string predefinito(std::string_view chiave) {
    namespace I = impostazione;
    static const std::pair<const char*, const char*> valori[] = {
        {I::STAMPANTE, ""},   {I::SINGLE_PAGE, "FALSE"}, {I::ALTEZZA, ""},
        {I::fasciaora, "TRUE"}, {I::ore, "TRUE"},        {I::fascesale, "TRUE"},
        {I::backcolor, "-2147483633"}, {I::PeriodiFatturati, "FALSE"},
    };
    if (text::equalsNoCase(chiave, I::ARCHIVI)) return files::fromPath(shell::programFolder(kSezione));
    for (const auto& [nome, valore] : valori)
        if (text::equalsNoCase(chiave, nome)) return valore;
    return "";
}

} // namespace

std::string leggiImpostazione(std::string_view chiave) {
    return shell::getSetting(shell::kApplication, kSezione, chiave, predefinito(chiave));
}

bool impostazioneVera(std::string_view chiave) {
    return shell::settingIsTrue(leggiImpostazione(chiave), shell::settingIsTrue(predefinito(chiave)));
}

std::string Avvio::percorsoDatabase() const { return CartellaArchivi + "\\" + H::kFile; }

db::Database Avvio::apriDatabase() const { return db::Database::open(percorsoDatabase()); }

bool DatabaseMancante(const std::string& percorso) {
    try {
        db::Database::open(percorso).close();
        return false;
    } catch (const db::Error& e) {
        return e.number() == db::err::kFileNotFoundDb;
    } catch (const std::exception&) {
        return false;
    }
}

void PreparaDatabase(const Avvio& avvio) {
    if (!DatabaseMancante(avvio.percorsoDatabase())) return;
    // Made aside and put in place whole: a failure leaves no half-made file behind. A folder
    // that does not exist is not made: the counter repair then says the file is missing.
    try {
        const std::filesystem::path file = files::filePath(avvio.percorsoDatabase());
        archives::createArchive(archives::archive(H::kFile), file.parent_path()).close();
    } catch (const std::exception&) {
    }
}

void RiparaContatore(const Avvio& avvio) {
    namespace U = H::UltimaPrenotazione;
    db::Database db = avvio.apriDatabase();
    inTransazione(db, [&] {
        db::Recordset contatore = db.openRecordset(U::kTable);
        if (contatore.eof()) {
            contatore.addNew();
            contatore[U::UltimaPr] = db::Value::longValue(0);
            contatore.update();
            contatore = db.openRecordset(U::kTable);
        }
        // Read again under the row's lock: a booking stored meanwhile has moved it on.
        contatore.edit();
        const db::Value& letto = contatore.value(U::UltimaPr);
        std::int64_t n = letto.isNull() ? 0 : letto.toLong();
        db::Recordset prenotazioni = db.openRecordset(H::Prenotazioni::kTable);
        if (!prenotazioni.eof()) {
            while (n < INT32_MAX) {
                prenotazioni.findFirst(std::string(H::Prenotazioni::Progr) + "=" + std::to_string(n + 1));
                if (prenotazioni.noMatch()) break;
                ++n;
            }
        }
        contatore[U::UltimaPr] = db::Value::longValue(static_cast<std::int32_t>(n));
        contatore.update();
    });
}

bool SalaLibera(db::Database& db, text::Date da, text::Date a, std::string_view sala, std::optional<Periodo> escluso) {
    // An open period of the room meets the span when one of them starts within the other.
    // A Chiuso the engine left empty reads as false, as a new row does.
    std::string sql =
        "SELECT * FROM Sale WHERE NOT EXISTS (SELECT * FROM Periodi WHERE Sala = ? AND (Chiuso = False OR Chiuso Is "
        "Null) AND (Da Between ? And ? OR A Between ? And ? OR ? Between Da And A)";
    const db::Value S = db::Value::date(da.serial()), E = db::Value::date(a.serial());
    std::vector<db::Value> valori{db::Value(std::string(sala)), S, E, S, E, S};
    if (escluso) {
        sql += " AND NOT (Progr = ? AND NP = ?)";
        valori.push_back(db::Value::longValue(escluso->Progr));
        valori.push_back(db::Value::integer(escluso->NP));
    }
    sql += ")";
    db::Recordset sale = db.openRecordset(sql, db::RecordsetType::Snapshot, valori);
    return !sale.eof();
}

std::int16_t IndiceSala(const Avvio& avvio, std::string_view sala) {
    for (size_t i = 1; i < avvio.NomiSale.size() && i <= INT16_MAX; ++i)
        if (avvio.NomiSale[i] == sala) return static_cast<std::int16_t>(i);
    return 0;
}

std::string NormalizzaTesto(std::string_view testo) {
    std::string out = text::upper(testo);
    for (char& c : out)
        if (c == '\'') c = '`';
    return out;
}

std::string NormalizzaImporto(std::string_view testo) {
    // The normaliser's amount form: digits, "-" and ","; a "." with two characters after it
    // is the decimal comma; "##,###,##0.00".
    return text::Trim(framework::Sistema(testo, 2));
}

} // namespace hallplanner
