// The master tables: regular clients, companies and agencies, rooms and room types, the
// general codes, invoice items, arrangements, rate lists and calendars.
#include "programs/ArchiveMigrate/imports.h"

#include "archives/definitions.h"
#include "platform/text/vb.h"

#include <optional>

namespace archivemigrate {

namespace {

namespace F = archives::file;
using C = Conv;

// A field and the value it gets in every row of an import, whatever the old line holds.
struct Fisso {
    const char* campo;
    db::Value valore;
};

// One record, one row: a layout, fixed values other than the empty ones, and the import's
// own rules, which run last.
class Semplice : public Lavoro {
public:
    using Regole = std::function<void(Contesto&, Tabella&, const Riga&)>;
    using Avvio = std::function<void(Contesto&)>;
    // The table name, the layout and the shown field are kept as pointers or a span, not copied.
    // They have to outlive the job, which the constants and the constexpr layouts of this file do.
    Semplice(const char* tabella, std::span<const Campo> campi, const char* mostra, std::vector<Fisso> fissi = {},
             Regole regole = {}, Avvio avvio = {})
        : tabella_(tabella), campi_(campi), mostra_(mostra), fissi_(std::move(fissi)), regole_(std::move(regole)),
          avvio_(std::move(avvio)) {}

    void inizia(Contesto& c) override {
        // The start hook runs before the first line is converted, so what it loads is ready for
        // the rules. An empty hook or rule is allowed, hence the tests here and in riga.
        if (avvio_) avvio_(c);
        t_ = &c.tabella(tabella_);
        mappa_.emplace(*t_, campi_);
        // Field positions are looked up once instead of for every row. indici_ runs parallel to
        // fissi_: entry i of one belongs to entry i of the other.
        for (const Fisso& f : fissi_) indici_.push_back(t_->campo(f.campo));
        campoMostrato_ = t_->campo(mostra_);
    }

    void riga(Contesto& c, const Riga& r) override {
        t_->nuova();
        mappa_->applica(r, c.impostazioni());
        // Fixed values overwrite what the layout wrote, and the rules after them can read and
        // replace both.
        for (size_t i = 0; i < fissi_.size(); ++i) t_->set(indici_[i], fissi_[i].valore);
        if (regole_) regole_(c, *t_, r);
        // Read after the rules, because the shown field may be one that only a rule fills, as
        // Descrizione is for the rate lists.
        c.mostra(t_->valore(campoMostrato_).toText());
        t_->registra();
    }

private:
    const char* tabella_;
    std::span<const Campo> campi_;
    const char* mostra_;
    std::vector<Fisso> fissi_;
    Regole regole_;
    Avvio avvio_;
    Tabella* t_ = nullptr;
    std::optional<Mappa> mappa_;
    std::vector<int> indici_;
    int campoMostrato_ = 0;
};

// Describes an import that writes one table of one archive. It has no parameter for a start hook
// or for archives to read, so tariffari fills in its Importazione by hand.
Importazione semplice(std::string titolo, std::string vecchio, const char* archivio, const char* tabella,
                      std::span<const Campo> campi, const char* mostra, std::vector<Fisso> fissi = {},
                      Semplice::Regole regole = {}) {
    Importazione i;
    i.titolo = std::move(titolo);
    i.fileVecchio = std::move(vecchio);
    i.scrive = {{archivio, {tabella}}};
    // Everything is captured by copy, because the factory is called after this function has
    // returned. Each call gives a new Semplice with its own indici_ and map.
    i.lavoro = [=] { return std::make_unique<Semplice>(tabella, campi, mostra, fissi, regole); };
    return i;
}

// ---------------------------------------------------------------- regular clients
namespace CA = archives::ClientiAbituali;
// Birth and document dates are day first, the last arrival and the insertion date year first. The
// room is taken as plain text here, not through the Room conversion used for the guest cards.
constexpr Campo kClientiAbituali[] = {
    {CA::Codice, C::Number, 1, 7},
    {CA::CognomeNome, C::Text, 8, 30},
    {CA::Indirizzo, C::Text, 38, 30},
    {CA::CAP, C::Text, 68, 8},
    {CA::Localita, C::Text, 76, 25},
    {CA::Provincia, C::Text, 101, 2},
    {CA::Nazione, C::Text, 107, 3},
    {CA::LuogoNascita, C::Text, 110, 25},
    {CA::TipoDocumento, C::Text, 135, 4},
    {CA::NumeroDocumento, C::Text, 139, 16},
    {CA::AutoritaRilascioDocumento, C::Text, 155, 15},
    {CA::Tariffario, C::Text, 170, 5},
    {CA::TipoCliente, C::Text, 175, 3},
    {CA::Lingua, C::Text, 178, 2},
    {CA::Commento, C::Text, 180, 40},
    {CA::Fax, C::Text, 220, 10},
    {CA::Telefono1, C::Text, 230, 15},
    {CA::Accompagnatore, C::Text, 246, 20},
    {CA::Sesso, C::Text, 267, 1},
    {CA::DataUltimoArrivo, C::DateYmd, 280},
    {CA::Camera, C::Text, 295, 5},
    {CA::DataNascita, C::DateDmy, 311},
    {CA::DataRilascioDocumento, C::DateDmy, 318},
    {CA::DataInserimento, C::DateYmd, 324},
    {CA::Etichetta, C::Text, 331, 5},
};

// ---------------------------------------------------------------- regular companies
namespace DA = archives::DitteAbituali;
// The phone numbers do not follow the order of the columns: column 157 goes to Telefono3 and
// column 207 to Telefono1. The history import later looks up companies in this archive by Codice.
constexpr Campo kDitteAbituali[] = {
    {DA::Codice, C::Number, 1, 7},
    {DA::RagioneSociale, C::Text, 8, 30},
    {DA::Indirizzo, C::Text, 38, 30},
    {DA::CAP, C::Text, 68, 8},
    {DA::Localita, C::Text, 76, 25},
    {DA::Provincia, C::Text, 101, 2},
    {DA::Nazione, C::Text, 107, 3},
    {DA::Tariffario, C::Text, 110, 5},
    {DA::Lingua, C::Text, 115, 2},
    {DA::Commento, C::Text, 117, 40},
    {DA::Telefono3, C::Text, 157, 10},
    {DA::Interlocutore, C::Text, 182, 25},
    {DA::Telefono1, C::Text, 207, 15},
    {DA::Fax, C::Text, 230, 20},
    {DA::TipoDitta, C::Text, 250, 2},
    {DA::DataUltimoArrivo, C::DateYmd, 264},
    {DA::PartitaIva, C::Text, 279, 11},
    {DA::DataInserimento, C::DateYmd, 290},
    {DA::Etichetta, C::Text, 296, 5},
};

// ---------------------------------------------------------------- travel agencies
namespace AA = archives::AgenzieAbituali;
// Starts at column 6 because the old code before it is not used. Codice and Commissione are set by
// the rule in agenzieAbituali.
constexpr Campo kAgenzieAbituali[] = {
    {AA::RagioneSociale, C::Text, 6, 30},
    {AA::Indirizzo, C::Text, 36, 30},
    {AA::Localita, C::Text, 66, 30},
    {AA::CAP, C::Text, 96, 8},
    {AA::Lingua, C::Text, 104, 2},
    {AA::Interlocutore, C::Text, 106, 30},
    {AA::Provincia, C::Text, 136, 2},
    {AA::Telefono1, C::Text, 139, 12},
    {AA::Telefono2, C::Text, 151, 12},
    {AA::Telefono3, C::Text, 212, 12},
    {AA::DataContratto, C::DateYmd, 224},
};

// ---------------------------------------------------------------- rooms and room types
namespace NC = archives::NumeriCamere;
// The room's attributes are missing here because they are joined from two places in the line,
// which a layout entry cannot do; numeriCamere has the rule.
constexpr Campo kNumeriCamere[] = {
    {NC::NumeroCamera, C::Room, 1, 5},
    {NC::PostiLetto, C::Number, 22, 1},
    {NC::TipoCamera, C::Text, 33, 3},
};

namespace TC = archives::TipiCamere;
constexpr Campo kTipiCamere[] = {
    {TC::Sigla, C::Text, 1, 3},
    {TC::Descrizione, C::Text, 4, 30},
    {TC::Tipologia, C::Text, 34, 1},
    {TC::Quantita, C::Number, 39, 3},
};

// ---------------------------------------------------------------- invoice items
namespace VF = archives::VociFattura;
// The item code is four digits wide, the same width as in the charge lines, board lines,
// arrangements and rate lists that refer to it.
constexpr Campo kVociFattura[] = {
    {VF::Codice, C::Number, 1, 4},
    {VF::Descrizione, C::Text, 5, 30},
    {VF::Gruppo, C::Text, 35, 1},
    {VF::RichiestaQuantita, C::Text, 36, 1},
    {VF::TipoVoce, C::Text, 44, 1},
    {VF::GruppoFatturazione, C::Number, 62, 4},
    {VF::AliquotaIva, C::Number, 66, 2},
    {VF::Importo, C::Number, 68, 9},
    {VF::GruppoStatistico, C::Number, 90, 4},
};

// ---------------------------------------------------------------- rate lists
namespace NT = archives::NomiTariffari;
constexpr Campo kNomiTariffari[] = {
    {NT::Sigla, C::Text, 1, 5},
    {NT::Descrizione, C::Text, 6, 30},
};

namespace TA = archives::Tariffari;
// Descrizione is not in the old line: the rule in tariffari takes it from the invoice items.
constexpr Campo kTariffari[] = {
    {TA::Sigla, C::Text, 1, 5},
    {TA::CodiceVoce, C::Number, 6, 4},
    {TA::Importo, C::Number, 10, 8},
};

// ---------------------------------------------------------------- arrangements
namespace NA = archives::NomiArrangiamenti;
namespace AR = archives::Arrangiamenti;

// One old line gives one row of names and up to seven rows of items, tied together by Sigla.
class Arrangiamenti : public Lavoro {
public:
    void inizia(Contesto& c) override {
        nomi_ = &c.tabella(NA::kTable);
        voci_ = &c.tabella(AR::kTable);
    }
    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        const db::Value sigla = valore({NA::Sigla, C::Text, 1, 5}, r, s);
        const db::Value descrizione = valore({NA::Descrizione, C::Text, 97, 30}, r, s);
        nomi_->nuova();
        nomi_->set(NA::Sigla, sigla);
        nomi_->set(NA::Descrizione, descrizione);
        nomi_->set(NA::Tipo, valore({NA::Tipo, C::Text, 140, 1}, r, s));
        // The name is stored before the slots are looked at, so an arrangement without any item
        // still gets its row.
        nomi_->registra();
        c.mostra(descrizione.toText());
        for (int i = 1; i <= 7; ++i) {
            // Seven slots of 13 characters start at column 6: four for the item, nine for the
            // amount. The last covers 84 to 96 and ends just before the description at 97.
            const int p = 6 + 13 * (i - 1);
            const db::Value voce = valore({AR::CodiceVoce, C::Number, p, 4}, r, s);
            // Unused slots have no item code. They are skipped one by one, so gaps between filled
            // slots do no harm.
            if (!(voce.toDouble() > 0)) continue;
            voci_->nuova();
            voci_->set(AR::Sigla, sigla);
            voci_->set(AR::Descrizione, descrizione);
            voci_->set(AR::CodiceVoce, voce);
            voci_->set(AR::Importo, valore({AR::Importo, C::Number, p + 4, 9}, r, s));
            voci_->registra();
        }
    }

private:
    Tabella* nomi_ = nullptr;
    Tabella* voci_ = nullptr;
};

// ---------------------------------------------------------------- rate calendars
namespace CL = archives::Calendari;

// One old line holds a calendar's whole year, and it is spread into one row for each day that has
// a rate list.
class Calendari : public Lavoro {
public:
    void inizia(Contesto& c) override { t_ = &c.tabella(CL::kTable); }
    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        const db::Value sigla = valore({CL::Sigla, C::Text, 1, 5}, r, s);
        c.mostra(sigla.toText());
        std::string yy = text::Trim(r.campo(6, 2));
        while (yy.size() < 2) yy.insert(0, "0");
        // Months take 155 characters, 31 days of five, from column 8 on. 1 February is at 8 + 155
        // = 163 and 31 December at 8 + 1705 + 150 = 1863, so short months keep their unused slots.
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= 31; ++d) {
                // No check against the month's length: the old file decides which days exist.
                const std::string slot = text::Trim(r.campo(8 + 155 * (m - 1) + 5 * (d - 1), 5));
                // A blank slot gives no row, so a 30 February left blank in the old file does not
                // appear in the calendar.
                if (slot.empty()) continue;
                t_->nuova();
                t_->set(CL::Sigla, sigla);
                // No description is read from the line, so the calendar's own code serves as one.
                t_->set(CL::Descrizione, sigla);
                t_->set(CL::Data, dateText(dueCifre(d), dueCifre(m), yy, s));
                t_->set(CL::SiglaTariffario, slot);
                t_->registra();
            }
    }

private:
    // Meant for days and months, 1 to 31: a single digit gets a leading zero, so that 7 becomes
    // "07".
    static std::string dueCifre(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }
    Tabella* t_ = nullptr;
};

// ---------------------------------------------------------------- general codes
namespace CV = archives::CodiciVari;

// One old file mixes several kinds of code, told apart by a type in the first two columns. This
// job maps that type to the new one and drops the lines whose type has no counterpart.
class CodiciVari : public Lavoro {
public:
    void inizia(Contesto& c) override { t_ = &c.tabella(CV::kTable); }
    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        const double tipo = asNumber(r, 1, 2);
        // Stays -1 for any type not tested below, and the check after the description turns that
        // into a discarded line.
        int nuovo = -1;
        // Old type 3 covers both regions and provinces, so regione() has to look at the code
        // itself to choose between them.
        if (tipo == 1) nuovo = CV::kNazioni;
        else if (tipo == 3) nuovo = regione(r) ? CV::kRegioni : CV::kProvince;
        else if (tipo == 5) nuovo = CV::kFormePagamento;
        else if (tipo == 6) nuovo = CV::kSoloImport;
        else if (tipo == 7) nuovo = CV::kOperatori;
        // Converted and shown before the type is checked, so that the description of a discarded
        // line appears too.
        const db::Value descrizione = valore({CV::Descrizione, C::Text, 6, 30}, r, s);
        c.mostra(descrizione.toText());
        if (nuovo < 0) {
            // The type is part of the reason, so lines dropped for different types give different
            // reasons.
            c.scarta("codici di tipo " + decimalText(tipo));
            return;
        }
        t_->nuova();
        t_->set(CV::Tipo, nuovo);
        t_->set(CV::Sigla, valore({CV::Sigla, C::Text, 3, 3}, r, s));
        t_->set(CV::Descrizione, descrizione);
        // Tests the old type and not the new one, so that regions and provinces both get Italy as
        // their nation.
        if (tipo == 3) t_->set(CV::Nazione, archives::kItalia);
        // Region and postal code are read for provinces alone; for a region these columns are left
        // aside.
        if (nuovo == CV::kProvince) {
            t_->set(CV::Regione, valore({CV::Regione, C::Text, 64, 2}, r, s));
            t_->set(CV::CAP, valore({CV::CAP, C::Text, 66, 5}, r, s));
        }
        // Payment forms reuse two fields for other content: CAP takes a number from column 59 and
        // Nazione a letter from column 36. Code that reads these fields has to look at Tipo first.
        if (nuovo == CV::kFormePagamento) {
            // The class is the old file's one letter, not one of the classes the takings read.
            t_->set(CV::CAP, valore({CV::CAP, C::Number, 59, 5}, r, s));
            t_->set(CV::Nazione, valore({CV::Nazione, C::Text, 36, 1}, r, s));
        }
        t_->registra();
    }

private:
    // A code of digits sorts before "A" (or after "ZZ"): a region; letters are a province.
    static bool regione(const Riga& r) {
        // This is a plain text comparison: "01" sorts before "A" and is a region, "MI" lies
        // between the bounds and is a province. An empty code and lower-case letters fall outside
        // the bounds and also count as regions.
        const std::string code = text::Trim(r.campo(3, 3));
        return code < "A" || code > "ZZ";
    }
    Tabella* t_ = nullptr;
};

// For jobs with a class of their own and no constructor arguments. Unlike semplice it accepts
// several archives and tables, which Arrangiamenti needs for its two.
template <class L>
Importazione conLavoro(std::string titolo, std::string vecchio, std::vector<Archivio> scrive,
                       std::vector<std::string> legge = {}) {
    Importazione i;
    i.titolo = std::move(titolo);
    i.fileVecchio = std::move(vecchio);
    i.scrive = std::move(scrive);
    i.legge = std::move(legge);
    i.lavoro = [] { return std::make_unique<L>(); };
    return i;
}

} // namespace

Importazione clientiAbituali() {
    return semplice("Clienti Abituali", "vfhabi01.dat", F::ClientiAbituali, CA::kTable, kClientiAbituali,
                    CA::CognomeNome, {{CA::ConsensoPrivacy, archives::kSi}},
                    [](Contesto&, Tabella& t, const Riga&) {
                        // A companion field that is exactly one blank means that nobody is named,
                        // and the client is then marked as head of family. The test depends on how
                        // the layout stores an empty text, so the two have to change together.
                        const bool accompagnato = t.valore(t.campo(CA::Accompagnatore)).toText() != " ";
                        t.set(CA::CapoFamiglia, accompagnato ? archives::kNo : archives::kSi);
                    });
}

Importazione ditteAbituali() {
    return semplice("Ditte Abituali", "vfhdab01.dat", F::DitteAbituali, DA::kTable, kDitteAbituali,
                    DA::RagioneSociale);
}

// Because the rule numbers agencies by their line, the codes depend on the order of the old file:
// adding or removing a line in the middle shifts the codes after it.
Importazione agenzieAbituali() {
    return semplice("Agenzie Abituali", "vfhage01.dat", F::AgenzieAbituali, AA::kTable, kAgenzieAbituali,
                    AA::RagioneSociale, {}, [](Contesto& c, Tabella& t, const Riga& r) {
                        // The old code at 1-5 is not read: an agency is numbered by its line.
                        t.set(AA::Codice, static_cast<int>(r.numero()));
                        // The old field holds the commission in hundredths without a decimal
                        // point: 1250 becomes 12.5.
                        t.set(AA::Commissione, valore({AA::Commissione, C::Number, 230, 4}, r, c.impostazioni()) / 100);
                    });
}

Importazione numeriCamere() {
    return semplice("Numeri Camere", "vfhcam01.dat", F::NumeriCamere, NC::kTable, kNumeriCamere, NC::NumeroCamera,
                    {{NC::Agibile, archives::NumeriCamere::kAgibile}, {NC::NumeroTableau, 1}},
                    [](Contesto& c, Tabella& t, const Riga& r) {
                        const Impostazioni& s = c.impostazioni();
                        // Columns 6 to 8 and 40 to 42 are joined with a blank between them, so
                        // that the two groups of attributes stay apart in one field.
                        t.set(NC::Attributi, valore({NC::Attributi, C::Text, 6, 3}, r, s) + db::Value(" ") +
                                                 valore({NC::Attributi, C::Text, 40, 3}, r, s));
                    });
}

Importazione tipiCamere() {
    return semplice("Tipi Camere", "vfhtip01.dat", F::TipiCamere, TC::kTable, kTipiCamere, TC::Descrizione);
}

Importazione codiciVari() {
    return conLavoro<CodiciVari>("Codici Vari", "vfhcod01.dat", {{F::CodiciVari, {CV::kTable}}});
}

Importazione vociFattura() {
    return semplice("Voci Fattura", "vfhvof01.dat", F::VociFattura, VF::kTable, kVociFattura, VF::Descrizione, {},
                    [](Contesto&, Tabella& t, const Riga&) {
                        const int gruppo = t.campo(VF::GruppoFatturazione);
                        // An item without a billing group becomes its own group: item 120 with
                        // group 0 is stored with group 120. The layout has already filled both
                        // fields when this runs.
                        if (t.valore(gruppo).toDouble() == 0) t.set(gruppo, t.valore(t.campo(VF::Codice)));
                    });
}

Importazione arrangiamenti() {
    return conLavoro<Arrangiamenti>("Arrangiamenti", "vfhpen01.dat", {{F::Arrangiamenti, {NA::kTable, AR::kTable}}});
}

// Writes to the same archive as tariffari but to another table, so the names of the lists and
// their prices stay side by side.
Importazione nomiTariffari() {
    return semplice("Nomi Tariffari", "vfhtpt01.dat", F::Tariffari, NT::kTable, kNomiTariffari, NT::Descrizione);
}

Importazione tariffari() {
    Importazione i;
    i.titolo = "Tariffari";
    i.fileVecchio = "vfhtar01.dat";
    i.scrive = {{F::Tariffari, {TA::kTable}}};
    i.legge = {F::VociFattura};
    i.lavoro = [] {
        // The start hook fills this map and the rule reads it, and both lambdas hold the same one
        // through the shared pointer. It is made inside the factory, so a new job starts with an
        // empty map and loads the names again.
        auto voci = std::make_shared<DescrizioniVoci>();
        return std::make_unique<Semplice>(
            TA::kTable, kTariffari, TA::Descrizione, std::vector<Fisso>{},
            [voci](Contesto&, Tabella& t, const Riga& r) {
                // The item's name, or one blank when VociFattura lacks it.
                const std::string* nome = voci->trova(asNumber(r, 6, 4));
                t.set(TA::Descrizione, nome ? *nome : std::string(" "));
            },
            [voci](Contesto& c) { voci->carica(c.letto(F::VociFattura)); });
    };
    return i;
}

Importazione calendari() {
    return conLavoro<Calendari>("Calendari", "vfhtan01.dat", {{F::Calendari, {CL::kTable}}});
}

} // namespace archivemigrate
