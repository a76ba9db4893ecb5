#pragma once
// What the turnover reports read of the guest accounts: the charge lines of a period in the
// history and in-house account archives, the companies' invoice holders and the agencies'
// guest cards. Each archive is selected once per run; every company, agency and guest then
// finds its rows in memory. Every bound, name and code enters a selection as a bound value.
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace turnover {

// The two account archives, in the order the reports walk them.
enum class Archivio { Storico, InCasa };
inline constexpr Archivio kArchivi[] = {Archivio::Storico, Archivio::InCasa};

// The archive date yyyymmdd of a typed dd/mm/yyyy: characters 7-10, 4-5 and 1-2 (those
// a shorter text has).
std::string chiaveData(std::string_view ddmmyyyy);

struct RigaConto {
    int16_t NumeroHotel = 0;
    int32_t CodiceCliente = 0;
    std::string DataAddebito;
    int16_t VoceAddebito = 0;
    text::Currency Importo;
    int16_t Quantita = 0;
};

// The guests a report reads the lines of: `codici`, as read beforehand. When `sql` is given, it
// selects their codes again (one field, `parametri` bound in order, the selection may keep
// fewer) in `archivi`, attached beside the account archive, so the archive itself leaves out
// the lines of other guests and they never reach memory; every line kept is of `codici`.
struct ClientiScelti {
    std::unordered_set<int32_t> codici;
    std::vector<std::string> archivi;
    std::string sql;
    std::vector<db::Value> parametri;
};

// The charge lines of one account archive (Conto_Cliente) whose DataAddebito lies between
// two archive dates, both included; each guest's lines ordered by DataAddebito and then
// VoceAddebito (lines alike in both keep their table order).
class RigheConto {
public:
    RigheConto() = default;
    RigheConto(const RigheConto&) = delete;  // the guests' lists point into the lines
    RigheConto& operator=(const RigheConto&) = delete;
    RigheConto(RigheConto&&) noexcept = default;
    RigheConto& operator=(RigheConto&&) noexcept = default;

    // `clienti`, when given, keeps only the lines of those guests (of any hotel): a report that
    // knows its guests holds no other line in memory.
    static RigheConto leggi(const std::filesystem::path& folder, Archivio archivio, std::string_view dal,
                            std::string_view al, const ClientiScelti* clienti = nullptr);

    // Every line kept, in table order.
    const std::vector<RigaConto>& tutte() const { return righe_; }
    // The lines of one guest of one hotel, whatever their account, in the order above.
    const std::vector<const RigaConto*>& diCliente(int hotel, int32_t cliente) const;

private:
    std::vector<RigaConto> righe_;
    std::unordered_map<int64_t, std::vector<const RigaConto*>> perCliente_;
};

// The invoice holders (Ditta_Intestataria) of one hotel whose RagioneSociale lies between
// two names, both included, ordered by RagioneSociale (ties in table order).
class TitolariDitte {
public:
    static TitolariDitte leggi(const std::filesystem::path& folder, Archivio archivio, int hotel,
                               std::string_view dalNome, std::string_view alNome);

    // The guests whose holder row has this RagioneSociale and this Località (as the archives
    // compare texts: case never counts), in the order above. A guest that several of those
    // rows name is listed once, so its lines count once for the company.
    std::vector<int32_t> clienti(std::string_view ragioneSociale, std::string_view localita) const;
    size_t righe() const { return righe_; }
    // Every guest that some holder row names; the selection keeps those of the holder rows that
    // bear, case apart, the name of a regular company (DitteAbituali) of the hotel in the range
    // with a town: the only ones a report per company asks for.
    const ClientiScelti& tuttiClienti() const { return tutti_; }

private:
    size_t righe_ = 0;
    std::unordered_map<std::string, std::vector<int32_t>> perDitta_;
    ClientiScelti tutti_;
};

// The guest cards (Scheda_Cliente) of one hotel whose CodiceAgenzia is the Codice of a
// regular agency (of any hotel) whose RagioneSociale lies between two names, both included.
class SchedeAgenzie {
public:
    static SchedeAgenzie leggi(const std::filesystem::path& folder, Archivio archivio, int hotel,
                               std::string_view dalNome, std::string_view alNome);

    // The guests (NumeroProgressivo) of an agency, each once, in table order.
    const std::vector<int32_t>& clienti(int32_t codiceAgenzia) const;
    size_t righe() const { return righe_; }
    // Every guest of a card selected.
    const ClientiScelti& tuttiClienti() const { return tutti_; }

private:
    size_t righe_ = 0;
    std::unordered_map<int32_t, std::vector<int32_t>> perAgenzia_;
    ClientiScelti tutti_;
};

// The regular agencies of every hotel (AgenzieAbituali): the name of each Codice, from its
// first row in table order, and the codes of the agencies whose RagioneSociale lies between
// two names, both included, compared as whole texts.
class ElencoAgenzie {
public:
    static ElencoAgenzie leggi(const std::filesystem::path& folder, std::string_view dalNome, std::string_view alNome);

    // The RagioneSociale of an agency code; nullptr when no agency has that code.
    const std::string* nome(int32_t codice) const;
    const std::unordered_set<int32_t>& scelte() const { return scelte_; }

private:
    friend class SchedePeriodo;
    std::string dalNome_, alNome_;
    std::unordered_map<int32_t, std::string> nomi_;
    std::unordered_set<int32_t> scelte_;
};

struct RigaDescritta : RigaConto {
    std::string Descrizione;
};

// The guest cards of one archive, of every hotel, whose stay touches a period: arrived on or
// before the last date and leaving after the first (DataPartenza in house, DataPartenzaReale
// in the history), with a CodiceAgenzia among the agencies chosen.
class SchedePeriodo {
public:
    static SchedePeriodo leggi(const std::filesystem::path& folder, Archivio archivio, const ElencoAgenzie& agenzie,
                               std::string_view dal, std::string_view al);

    // The CodiceAgenzia of the first such card (in table order) of a guest; nullptr when none.
    const int32_t* agenzia(int32_t cliente) const;
    size_t righe() const { return agenzie_.size(); }

    // The charge lines of these guests in the account archive beside the cards, of every hotel
    // (NumeroHotel above 0), whose VoceAddebito lies between two codes and whose DataAddebito
    // lies in the period, all bounds included, in table order. The archive itself leaves out
    // the lines of other guests, so they never reach memory.
    std::vector<RigaDescritta> addebiti(const std::filesystem::path& folder, double dallaVoce, int16_t allaVoce) const;

private:
    Archivio archivio_ = Archivio::InCasa;
    std::string dal_, al_, dalNome_, alNome_;
    std::unordered_map<int32_t, int32_t> agenzie_;
};

} // namespace turnover
