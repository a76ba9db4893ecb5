/*
 * Loads the payment codes into memory once and answers lookups from that list. The class queries
 * go through trova, so they share its first-match rule.
 */
#include "programs/till_common/forme_pagamento.h"

#include "archives/definitions.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/text/casefold.h"
#include "platform/text/vb.h"

namespace till {

FormePagamento FormePagamento::leggi(db::Database& codiciVari, std::optional<int> hotel) {
    std::string sql = "SELECT Sigla, Nazione FROM CodiciVari WHERE Tipo = ?";
    std::vector<db::Value> params{db::Value(archives::CodiciVari::kFormePagamento)};
    // Condition and value are added together because placeholders are bound by position. Without a
    // hotel, codes of several hotels share one list and the first row read wins.
    if (hotel) {
        sql += " AND NumeroHotel = ?";
        params.emplace_back(*hotel);
    }
    std::vector<Forma> forme;
    db::Recordset rs = codiciVari.openRecordset(sql, db::RecordsetType::Snapshot, params);
    for (; !rs.eof(); rs.moveNext()) forme.push_back({rs.value("Sigla").toText(), rs.value("Nazione").toText()});
    return FormePagamento(std::move(forme));
}

FormePagamento FormePagamento::leggi(const std::filesystem::path& folder, std::optional<int> hotel) {
    db::Database d = db::Database::open(archives::file::CodiciVari, folder, true);
    return leggi(d, hotel);
}

// The pointer leads into this object's own list, so it must not outlive the object.
const FormePagamento::Forma* FormePagamento::trova(std::string_view sigla) const {
    for (const Forma& f : forme_)
        if (text::equalsNoCase(f.Sigla, sigla)) return &f;
    return nullptr;
}

std::optional<std::string> FormePagamento::classe(std::string_view sigla) const {
    const Forma* f = trova(sigla);
    if (!f) return std::nullopt;
    return f->Nazione;
}

bool FormePagamento::diClasse(std::string_view sigla, std::string_view cls) const {
    const Forma* f = trova(sigla);
    // Only the stored class is trimmed; `cls` must match exactly, case included.
    return f && text::Trim(f->Nazione) == cls;
}

} // namespace till
