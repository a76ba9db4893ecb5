/*
 * Looks up the invoice item a charge belongs to and accumulates charges into open client lines.
 * The two functions share no state: the caller takes the item's codes from voceAddebito and hands
 * them over in an Addebito. addebitaRigaAperta then looks for a matching open line and either
 * grows it or adds one.
 */
#include "programs/dining_common/addebito.h"

#include "archives/definitions.h"
#include "platform/db/recordset.h"

namespace dining {

namespace C = archives::Conto_Cliente;

std::optional<VoceAddebito> voceAddebito(db::Database& voci, std::int16_t codice) {
    db::Recordset rs = voci.openRecordset("SELECT Codice, GruppoFatturazione, Descrizione FROM VociFattura WHERE "
                                          "NumeroHotel = 1 AND Codice = ?",
                                          db::RecordsetType::Snapshot, {db::Value::integer(codice)});
    if (rs.eof()) return std::nullopt;
    // A null number reads as 0, so an item without an invoice group still gives a usable row.
    auto n = [&](const char* f) { return rs.value(f).isNull() ? std::int16_t(0) : rs.value(f).toInt(); };
    return VoceAddebito{n("Codice"), n("GruppoFatturazione"), rs.value("Descrizione").toText()};
}

void addebitaRigaAperta(db::Database& db, std::string_view archivio, const Addebito& a, ChiaveRiga chiave) {
    std::string sql = "SELECT * FROM Conto_Cliente";
    if (!archivio.empty()) sql += " IN '" + std::string(archivio) + "'";
    // Only open lines match: once a line is invoiced, a further charge with the same key starts a
    // new one.
    sql += " WHERE NumeroHotel = 1 AND CodiceCliente = ? AND DataAddebito = ? AND Fatturato = 'N'";
    std::vector<db::Value> p{db::Value::longValue(a.CodiceCliente), db::Value(a.DataAddebito)};
    if (chiave.perDescrizione) {
        sql += " AND Descrizione = ?";
        p.emplace_back(a.Descrizione);
    } else {
        sql += " AND VoceAddebito = ?";
        p.push_back(db::Value::integer(a.VoceAddebito));
    }
    if (chiave.perConto) {
        sql += " AND NumeroConto = ?";
        p.push_back(db::Value::integer(a.NumeroConto));
    }
    db::Recordset rs = db.openRecordset(sql, db::RecordsetType::Dynaset, p);
    text::Currency importo;
    int quantita = 0;
    // For a new line importo and quantita stay at zero, so the same assignments below serve both
    // cases.
    if (rs.eof()) {
        rs.addNew();
    } else {
        rs.edit();
        const db::Value& i = rs.value(C::Importo);
        const db::Value& q = rs.value(C::Quantità);
        importo = i.isNull() ? text::Currency() : i.toCurrency();
        quantita = q.isNull() ? 0 : q.toInt();
    }
    rs[C::NumeroHotel] = db::Value::integer(1);
    rs[C::CodiceCliente] = db::Value::longValue(a.CodiceCliente);
    rs[C::NumeroCamera] = db::Value(a.NumeroCamera);
    rs[C::DataAddebito] = db::Value(a.DataAddebito);
    // A field left out of the key is overwritten on a found line: without perConto, the line takes
    // the account number of the latest charge.
    rs[C::NumeroConto] = db::Value::integer(a.NumeroConto);
    rs[C::VoceFattura] = db::Value::integer(a.VoceFattura);
    rs[C::VoceAddebito] = db::Value::integer(a.VoceAddebito);
    rs[C::Descrizione] = db::Value(a.Descrizione);
    // A charge of 9000 followed by one of 4500 leaves Importo 13500, Quantità 2 and Unitario 4500.
    rs[C::Importo] = db::Value(importo + a.importo);
    rs[C::Unitario] = db::Value(a.importo);
    rs[C::Quantità] = db::Value(quantita + 1);
    rs[C::Fatturato] = db::Value(C::kAperto);
    rs[C::DataFattura] = db::Value(archives::kVuoto);
    rs.update();
}

} // namespace dining
