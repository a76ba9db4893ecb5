#pragma once
// What the police guest file programs share: the text cleaner, the name splitter, the code
// lookups, the guest cards of the tableau-1 rooms, the guest type and member number, and the
// fixed-width fields of the records.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace guestwire {

namespace fs = std::filesystem;

// `PulisciTesto`: trimmed and upper-cased (accented letters too), then mode 0: "'" and "´"
// become a blank; 4: the police transliteration (È É -> E', Ò -> O', Æ -> C, ...); 5: only
// A-Z and 0-9 kept; 6: "'" becomes "´". Nothing left: one blank in mode 0, "0" otherwise.
std::string PulisciTesto(std::string_view testo, int modo);

// `ParteNomePulita`: ParteNome's part (0 last word, 1 what precedes it, 2 the word before the
// last, 3 what precedes that) without its comma step, through mode 4; a blank text gives "".
std::string ParteNomePulita(std::string_view testo, int parte);

// The code lookups of a police office: each opens its database at the call and closes it;
// values are bound, never part of the SQL; the comparison ignores case.
struct OpzioniCodici {
    std::string archivioCitta = "PSWebAll.mdb";  // Comuni, Stati (and TipoDocumenti for the full variant)
    bool codiceComunePulito = true;   // a found municipality code through mode 4; none found: ""
    bool siglaStatoPulita = true;     // the sigla through mode 0, and only nation rows (Tipo 0)
};

class Codici {
public:
    Codici(fs::path folder, OpzioniCodici opzioni = {});
    std::string CodiceComune(std::string_view nome) const;        // "" or 9 blanks when not found
    std::string CodiceStatoDaNome(std::string_view nome) const;   // 9 blanks when not found
    std::string CodiceStato(std::string_view sigla) const;        // 9 blanks when not found
    std::string SiglaDocumento(std::string_view sigla) const;     // "" when not found
    // The name of the nation (Tipo 0 of Comuni.mdb) of `sigla` as given; one blank when none.
    std::string DescrizioneNazione(std::string_view sigla) const;
    bool trovato(std::string_view codice) const { return !codice.empty() && codice != std::string(9, ' '); }

private:
    std::optional<std::string> primo(const char* file, const std::string& sql, std::vector<std::string> values) const;
    std::optional<std::string> nomeNazione(std::string_view sigla) const;
    fs::path folder_;
    OpzioniCodici opzioni_;
};

// A guest card, as the police files read it.
struct Scheda {
    int32_t NumeroProgressivo = 0;
    int16_t NumeroHotel = 0;
    int32_t NumeroSchedina = 0;
    int16_t NumeroComponente = 0;
    std::string NumeroCamera, CapoFamiglia, CapoGruppo, NomeCliente, Sesso, DataArrivo, DataPartenza, DataNascita,
        LuogoNascita, Nazione, Stato, Residenza, Provincia, Indirizzo, TipoDocumento, NumeroDocumento,
        AutoritaRilascioDocumento, Commento, Lingua;
    int32_t CodiceCapoFamiglia = 0, CodiceCapoGruppo = 0;
};

// The cards of `file` (Scheda_Cliente.mdb or SchedaStoricoClienti.mdb) whose room is a room of
// tableau 1 in NumeriCamere.mdb, in the order asked.
enum class Ordine {
    SchedinaProgressivo,  // by NumeroSchedina then NumeroProgressivo
    Progressivo,          // by NumeroProgressivo alone
    Tabella,              // as the table holds them
};
std::vector<Scheda> schedeTableau1(const fs::path& folder, std::string_view file,
                                   Ordine ordine = Ordine::SchedinaProgressivo);
// A card of hotel 1 that arrived from `dal` to `al` (yyyymmdd), compared as text.
bool nelPeriodo(const Scheda& s, std::string_view dal, std::string_view al);

// The guest type code "16" to "20", and the member number it leaves when `numero` is the
// running count (`contato`): heads are 1, members counted 1 become 2.
struct TipoOspite {
    std::string codice;
    int16_t numero;
};
TipoOspite tipoOspite(const Scheda& s, int16_t numero, bool contato);

// Line 1 of a settings file of the folder; nothing when the file is missing.
std::optional<std::string> primaRiga(const fs::path& folder, std::string_view file);

// A run that stops for the clerk: the reason, in Italian.
struct Errore : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The police file named by line 1 of the settings file `setup`: a file of this computer in a
// folder that exists; an Errore naming `setup` otherwise.
fs::path filePolizia(const fs::path& folder, const std::string& riga, std::string_view setup);

// How a run of a police file ended.
struct Esito {
    enum class Tipo { Fatto, SenzaSetup, Errore } tipo = Tipo::Fatto;
    std::string messaggio;  // of Errore, for the clerk
    long record = 0;
};

// A value in a field of `width`: cut to it and padded with blanks.
std::string campo(std::string_view value, size_t width);
// A card date yyyymmdd as dd/mm/yyyy; nothing when it is not 8 characters.
std::optional<std::string> dataScheda(std::string_view yyyymmdd);

} // namespace guestwire
