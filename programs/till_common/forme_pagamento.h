#pragma once
// The payment forms: the CodiciVari rows of Tipo 4, each a code (`Sigla`, what a payment
// carries) and its class (`Nazione`: "CONTA" cash, "CARTA" card, "CREDI", "EXTRA", "BUONO").
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace db {
class Database;
}

namespace till {

class FormePagamento {
public:
    struct Forma {
        std::string Sigla;
        std::string Nazione;  // as stored
    };

    // The payment forms of an open CodiciVari.mdb in table order: of every hotel, or of `hotel`
    // alone when given.
    static FormePagamento leggi(db::Database& codiciVari, std::optional<int> hotel = std::nullopt);
    // The same, opening CodiciVari.mdb read-only in `folder` (empty: the archives folder).
    static FormePagamento leggi(const std::filesystem::path& folder, std::optional<int> hotel = std::nullopt);

    FormePagamento() = default;
    explicit FormePagamento(std::vector<Forma> forme) : forme_(std::move(forme)) {}

    // The first form of that code (without regard to case, as the archives compare); none when
    // the code is no payment form.
    const Forma* trova(std::string_view sigla) const;
    // The code's class as stored; none when the code is no payment form.
    std::optional<std::string> classe(std::string_view sigla) const;
    // The code's class, trimmed, is `cls`; false for a code that is no payment form.
    bool diClasse(std::string_view sigla, std::string_view cls) const;

    const std::vector<Forma>& forme() const { return forme_; }

private:
    std::vector<Forma> forme_;
};

} // namespace till
