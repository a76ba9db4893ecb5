// The guests and their money: the advance register, the charge lines, outside and in-house
// guests with their holders and board lines, the reservations and the history of departed
// guests.
#include "programs/ArchiveMigrate/imports.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/text/vb.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace archivemigrate {

namespace {

namespace F = archives::file;
using C = Conv;

// A whole number of an old field, or none.
std::optional<std::int64_t> intero(double v) {
    // Two tests make the cast safe to define: the comparison with floor drops fractions such as
    // 12.5, and NaN too since it equals nothing. The bound of 1e15 drops infinities and values
    // that an int64 could not hold.
    if (v != std::floor(v) || std::fabs(v) > 1e15) return std::nullopt;
    return static_cast<std::int64_t>(v);
}

// A number stored in a text field (the hours): its plain decimal text.
db::Value testoNumero(const Campo& c, const Riga& r, const Impostazioni& s) {
    // The text is built from the number's value through a double, not copied from the characters
    // in the old file.
    return decimalText(valore(c, r, s).toDouble());
}

// ---------------------------------------------------------------- advance register
namespace RA = archives::Registro_Acconti;

// Codice, Contatore and Restante are missing here because riga computes them. Column 26 is not
// mapped either: riga tests it as a flag before anything is converted.
constexpr Campo kAcconti[] = {
    {RA::TipoDocumento, C::Text, 11, 1}, {RA::NDocumento, C::Number, 12, 7}, {RA::DataEmissione, C::DateYmd, 20},
    {RA::Totale, C::TimesTen, 27, 8},    {RA::Importo, C::TimesTen, 47, 8},
};

// Turns one register line into at most one row. Both reasons for skipping a line are tested before
// nuova(), so a skipped line leaves no half-filled row behind.
class Acconti : public Lavoro {
public:
    // Must run before the first riga, which uses t_ and mappa_ without testing them. The map sits
    // in an optional because it can be built only once the table is known.
    void inizia(Contesto& c) override {
        t_ = &c.tabella(RA::kTable);
        mappa_.emplace(*t_, kAcconti);
    }

    void riga(Contesto& c, const Riga& r) override {
        if (r.carattere(26) == 'S') {
            c.scarta("segnate \"S\" in colonna 26, da non convertire");
            return;
        }
        const Impostazioni& s = c.impostazioni();
        // The holder's number takes columns 2 to 7, right after the kind letter in column 1. A
        // value that is not whole ends as a missing code and takes the same way out as a number
        // that does not fit.
        const std::optional<std::int64_t> numero = intero(valore({RA::Codice, C::Number, 2, 6}, r, s).toDouble());
        // The old field is six digits wide but the code has room for five, so a holder such as
        // 123456 gets none and the line is dropped below.
        const std::optional<std::string> codice = numero ? archives::advanceCode(r.carattere(1), *numero) : std::nullopt;
        if (!codice) {
            // The register's code holds the kind and five digits: such a holder has no code.
            c.scarta("titolare che non sta nel codice di sei caratteri");
            return;
        }
        t_->nuova();
        mappa_->applica(r, s);
        t_->set(RA::Codice, *codice);
        t_->set(RA::Contatore, 1);
        // Computed from the converted fields of the open row, not from the raw line, so it has to
        // follow applica(). An Importo of 100 with a Totale of 30 leaves a Restante of 70.
        t_->set(RA::Restante, t_->valore(t_->campo(RA::Importo)) - t_->valore(t_->campo(RA::Totale)));
        c.mostra(t_->valore(t_->campo(RA::TipoDocumento)).toText() + " " +
                 decimalText(t_->valore(t_->campo(RA::NDocumento)).toDouble()));
        t_->registra();
    }

private:
    Tabella* t_ = nullptr;
    std::optional<Mappa> mappa_;
};

// ---------------------------------------------------------------- charge lines
namespace CC = archives::Conto_Cliente;

// Columns 14 and 15 fall between the date and the invoice item and are not mapped: riga reads them
// as the account letter and the sign letter.
constexpr Campo kAddebiti[] = {
    {CC::CodiceCliente, C::Number, 1, 7}, {CC::DataAddebito, C::DateYmd, 8}, {CC::VoceFattura, C::Number, 16, 4},
    {CC::VoceAddebito, C::Number, 20, 4}, {CC::NumeroCamera, C::Room, 24, 5}, {CC::Importo, C::TimesTen, 29, 8},
    {CC::Quantità, C::Number, 38, 4},     {CC::Fatturato, C::Text, 42, 1},
};

// Every card keeps its number, also one of 32768 or more: stored as 0, the generic client,
// its lines would lose their guest.
class Addebiti : public Lavoro {
public:
    void inizia(Contesto& c) override {
        t_ = &c.tabella(CC::kTable);
        mappa_.emplace(*t_, kAddebiti);
        // The item names are loaded once here, so a charge line costs a lookup in memory and no
        // query. An import that uses this class has to list VociFattura in its legge, as both of
        // them do.
        voci_.carica(c.letto(F::VociFattura));
    }

    void riga(Contesto& c, const Riga& r) override {
        t_->nuova();
        mappa_->applica(r, c.impostazioni());
        // Just the letter N selects account 1. Any other character, a blank included, selects
        // account 2.
        t_->set(CC::NumeroConto, r.carattere(14) == 'N' ? 1 : 2);
        // The sign is kept apart from the amount: with D in column 15 an amount of 12.5 is stored
        // as -12.5. This has to come after applica(), which writes the unsigned amount.
        if (r.carattere(15) == 'D') t_->set(CC::Importo, -t_->valore(t_->campo(CC::Importo)).toDouble());
        // The lookup uses VoceAddebito, the item charged, not VoceFattura. A code without a name
        // still gives a row, with kVuoto as its description.
        const std::string* nome = voci_.trova(t_->valore(t_->campo(CC::VoceAddebito)).toDouble());
        t_->set(CC::Descrizione, nome ? *nome : std::string(archives::kVuoto));
        t_->set(CC::Unitario, 0);
        c.mostra(t_->valore(t_->campo(CC::NumeroCamera)).toText());
        t_->registra();
    }

private:
    Tabella* t_ = nullptr;
    std::optional<Mappa> mappa_;
    DescrizioniVoci voci_;
};

// ---------------------------------------------------------------- guests and their holders
namespace SC = archives::Scheda_Cliente;
namespace DI = archives::Ditta_Intestataria;
namespace AR = archives::Arrangiamento;

// The same columns as the matching entries of kCartaAlloggiati. An outside guest's card takes
// these four fields and nothing else from the line.
constexpr Campo kCartaEsterni[] = {
    {SC::NumeroProgressivo, C::Number, 1, 7}, {SC::NumeroCamera, C::Room, 8, 5},
    {SC::NomeCliente, C::Text, 13, 30},       {SC::Partito, C::Text, 355, 1},
};

// The date orders are mixed: document issue and birth dates are day first, arrival and departures
// year first. Columns 43, 425 and 443 are left to regoleAlloggiato, because their values need a
// rule and not a plain copy.
constexpr Campo kCartaAlloggiati[] = {
    {SC::NumeroProgressivo, C::Number, 1, 7},
    {SC::NumeroCamera, C::Room, 8, 5},
    {SC::NomeCliente, C::Text, 13, 30},
    {SC::Indirizzo, C::Text, 50, 30},
    {SC::Residenza, C::Text, 180, 30},
    {SC::CAP, C::Text, 210, 8},
    {SC::Provincia, C::Text, 218, 3},
    {SC::Nazione, C::Text, 224, 3},
    {SC::LuogoNascita, C::Text, 227, 30},
    {SC::TipoDocumento, C::Text, 257, 4},
    {SC::NumeroDocumento, C::Text, 261, 16},
    {SC::AutoritaRilascioDocumento, C::Text, 277, 15},
    {SC::Commento, C::Text, 292, 40},
    {SC::Lingua, C::Text, 347, 2},
    {SC::TipoCliente, C::Text, 349, 3},
    {SC::Partito, C::Text, 355, 1},
    {SC::Sesso, C::Text, 369, 1},
    {SC::AddebitoPeriodico, C::Number, 436, 2},
    {SC::DataRilascioDocumento, C::DateDmy, 446},
    {SC::DataNascita, C::DateDmy, 452},
    {SC::DataArrivo, C::DateYmd, 458},
    {SC::DataPartenza, C::DateYmd, 464},
    {SC::DataPartenzaReale, C::DateYmd, 470},
    {SC::NumeroComponente, C::Number, 488, 2},
    {SC::NumeroSchedina, C::Number, 511, 9},
    {SC::CodiceDittaAbituale, C::Number, 566, 7},
    {SC::CodiceClienteAbituale, C::Number, 573, 6},
};

// Read from the same old line as the card, for in-house and outside guests alike. The holder's
// number, room and account are not here: riga sets them so that they agree with the card.
constexpr Campo kDitta[] = {
    {DI::RagioneSociale, C::Text, 80, 30}, {DI::Indirizzo, C::Text, 112, 30}, {DI::Località, C::Text, 142, 30},
    {DI::CAP, C::Text, 172, 8},            {DI::PartitaIva, C::Text, 529, 11},
};

// A guest record of vfhall01.dat or vfhalb01.dat: its holder, then (in house) its board lines,
// then the card.
class Ospiti : public Lavoro {
public:
    // The flag decides the card layout, the extra rules and the board lines. It has to agree with
    // the archives the import declares: clientiEsterni passes false and lists neither
    // Arrangiamento nor VociFattura.
    explicit Ospiti(bool inCasa) : inCasa_(inCasa) {}

    void inizia(Contesto& c) override {
        carta_ = &c.tabella(SC::kTable);
        ditta_ = &c.tabella(DI::kTable);
        // The two layouts are arrays of different lengths, so both are turned into spans to give
        // the conditional one common type.
        mappaCarta_.emplace(*carta_, inCasa_ ? std::span<const Campo>(kCartaAlloggiati) : std::span<const Campo>(kCartaEsterni));
        mappaDitta_.emplace(*ditta_, kDitta);
        // For outside guests righe_ stays null and voci_ empty. That holds because riga tests the
        // same flag before it calls righeArrangiamento, the one place that uses them.
        if (inCasa_) {
            righe_ = &c.tabella(AR::kTable);
            voci_.carica(c.letto(F::VociFattura));
        }
    }

    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        carta_->nuova();
        mappaCarta_->applica(r, s);
        // Number and room are taken from the converted card, not read from the line again, so the
        // holder and the board lines carry the same keys as the card they belong to.
        const db::Value numero = carta_->valore(carta_->campo(SC::NumeroProgressivo));
        const db::Value camera = carta_->valore(carta_->campo(SC::NumeroCamera));
        if (inCasa_) regoleAlloggiato(r, s, numero);

        ditta_->nuova();
        mappaDitta_->applica(r, s);
        ditta_->set(DI::CodiceCliente, numero);
        ditta_->set(DI::NumeroCamera, camera);
        // The outside layout does not fill the card's company code, so the holder gets 0 there
        // instead of a value read from the card.
        ditta_->set(DI::CodiceDittaAbituale,
                    inCasa_ ? carta_->valore(carta_->campo(SC::CodiceDittaAbituale)) : db::Value(0));
        ditta_->set(DI::NumeroConto, 1);
        ditta_->registra();

        if (inCasa_) righeArrangiamento(r, s, numero, camera);
        c.mostra(carta_->valore(carta_->campo(SC::NomeCliente)).toText());
        // The card's row stays open while the holder and the board lines are written and is stored
        // last, since its fields are still read for the holder and for the name shown.
        carta_->registra();
    }

private:
    // Adds to the open card what the layout cannot express. It needs the card's number, so it runs
    // after applica().
    void regoleAlloggiato(const Riga& r, const Impostazioni& s, const db::Value& numero) {
        carta_->set(SC::OraArrivo, testoNumero({SC::OraArrivo, C::Number, 443, 2}, r, s));
        // As with the other letters of this file, one value is tested and the rest share a result:
        // N gives 1, a blank or any other character gives 2.
        carta_->set(SC::ContoAutomatico, r.carattere(425) == 'N' ? 1 : 2);
        carta_->set(SC::CapoFamiglia, "N");
        carta_->set(SC::ContoExtra, 1);
        carta_->set(SC::ConsensoPrivacy, "S");
        const double gruppo = valore({SC::CodiceCapoGruppo, C::Number, 43, 7}, r, s).toDouble();
        // A guest heads a group when the group number is the guest's own. Card 120 with group 120
        // becomes "S" with code 0; card 121 with group 120 becomes "N" with code 120; a group of 0
        // gives "N" and 0.
        const bool capo = gruppo > 0 && gruppo == numero.toDouble();
        carta_->set(SC::CapoGruppo, capo ? "S" : "N");
        carta_->set(SC::CodiceCapoGruppo, gruppo > 0 && !capo ? gruppo : 0.0);
    }

    void righeArrangiamento(const Riga& r, const Impostazioni& s, const db::Value& numero, const db::Value& camera) {
        for (int i = 0; i < 7; ++i) {
            // Seven slots of 12 characters start at column 580: four for the item, eight for the
            // amount. The first covers 580 to 591, the last 652 to 663.
            const int p = 580 + 12 * i;
            const db::Value voce = valore({AR::VoceAddebito, C::Number, p, 4}, r, s);
            // An empty slot is passed over without ending the loop, so a filled slot after a gap
            // is still converted.
            if (!(voce.toDouble() > 0)) continue;
            const std::string* nome = voci_.trova(voce.toDouble());
            righe_->nuova();
            righe_->set(AR::CodiceCliente, numero);
            righe_->set(AR::NumeroCamera, camera);
            // The old record keeps no calendar: the board line's stays empty.
            righe_->set(AR::Tariffario, valore({AR::Tariffario, C::Text, 337, 5}, r, s));
            // Rate list and arrangement stand once in the record, outside the slots, so the board
            // lines of one guest share them.
            righe_->set(AR::Arrangiamento, valore({AR::Arrangiamento, C::Text, 342, 5}, r, s));
            righe_->set(AR::VoceAddebito, voce);
            righe_->set(AR::Descrizione, nome ? *nome : std::string(archives::kVuoto));
            // Quantities are in a block of their own, two digits per slot from column 370. For i =
            // 2 the quantity is at 374, while the item is at 604 and the amount at 608. A quantity
            // of zero does not drop the line.
            righe_->set(AR::Quantità, valore({AR::Quantità, C::Number, 370 + 2 * i, 2}, r, s));
            righe_->set(AR::ImportoTotale, valore({AR::ImportoTotale, C::Number, p + 4, 8}, r, s));
            righe_->set(AR::NumeroConto, 1);
            righe_->registra();
        }
    }

    bool inCasa_;
    Tabella *carta_ = nullptr, *ditta_ = nullptr, *righe_ = nullptr;
    std::optional<Mappa> mappaCarta_, mappaDitta_;
    DescrizioniVoci voci_;
};

// ---------------------------------------------------------------- history of departed guests
namespace DA = archives::DitteAbituali;

// Planned and real departure both come from column 8, because the history record is read for one
// departure date. The progressive number and the province are left out: riga has to rework them
// first.
constexpr Campo kCartaStorico[] = {
    {SC::DataPartenza, C::DateYmd, 8},
    {SC::DataPartenzaReale, C::DateYmd, 8},
    {SC::CodiceDittaAbituale, C::Number, 14, 7},
    {SC::NomeCliente, C::Text, 21, 30},
    {SC::Indirizzo, C::Text, 63, 30},
    {SC::Residenza, C::Text, 93, 30},
    {SC::CAP, C::Text, 123, 5},
    {SC::Nazione, C::Text, 131, 3},
    {SC::TipoDocumento, C::Text, 134, 4},
    {SC::NumeroDocumento, C::Text, 138, 16},
    {SC::AutoritaRilascioDocumento, C::Text, 154, 15},
    {SC::Sesso, C::Text, 169, 1},
    {SC::NumeroCamera, C::Room, 170, 5},
    {SC::DataArrivo, C::DateYmd, 207},
};

// Writes a card for each line, a holder when the regular company is found, and one board line when
// there is both an amount and an arrangement.
class Storico : public Lavoro {
public:
    void inizia(Contesto& c) override {
        carta_ = &c.tabella(SC::kTable);
        ditta_ = &c.tabella(DI::kTable);
        riga_ = &c.tabella(AR::kTable);
        mappa_.emplace(*carta_, kCartaStorico);
        // The company table is read whole into memory, so a history line needs no query of its
        // own.
        db::Recordset rs = c.letto(F::DitteAbituali).openRecordset("SELECT * FROM DitteAbituali", db::RecordsetType::Snapshot);
        for (; !rs.eof(); rs.moveNext()) {
            const db::Value& codice = rs.value(DA::Codice);
            // A row without a code could not be matched by any guest, and a null has no number to
            // serve as a key.
            if (codice.isNull()) continue;
            Ditta d;
            for (int i = 0; i < 7; ++i) d.valori[i] = rs.value(kDaDitta[i]);
            // try_emplace keeps the entry already there, so when a code appears twice the first
            // row returned wins.
            ditte_.try_emplace(codice.toLong(), d);
        }
    }

    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        carta_->nuova();
        mappa_->applica(r, s);
        const std::string provincia = valore({SC::Provincia, C::Text, 128, 3}, r, s).toText();
        // The old field has three characters and at most the first two are kept: "ROM" becomes
        // "RO".
        carta_->set(SC::Provincia, provincia.size() > 2 ? provincia.substr(0, 2) : provincia);
        const double vecchio = valore({SC::NumeroProgressivo, C::Number, 2, 6}, r, s).toDouble();
        // The new number is derived from the old one and the arrival date, so applica() must have
        // filled DataArrivo first. The old field's six digits fit an int32. A failure is thrown
        // again as ErroreCampo, which adds the name of the field.
        try {
            carta_->set(SC::NumeroProgressivo,
                        archives::historyNumber(static_cast<std::int32_t>(vecchio),
                                                carta_->valore(carta_->campo(SC::DataArrivo)).toText()));
        } catch (const std::exception& e) {
            throw ErroreCampo(SC::NumeroProgressivo, e.what());
        }
        for (const auto& [campo, v] : kFissiStorico) carta_->set(campo, v);
        // Read after the renumbering, so that the holder and the board line are tied to the new
        // history number and not to the old one.
        const db::Value numero = carta_->valore(carta_->campo(SC::NumeroProgressivo));
        const db::Value camera = carta_->valore(carta_->campo(SC::NumeroCamera));

        const db::Value dittaAbituale = carta_->valore(carta_->campo(SC::CodiceDittaAbituale));
        // A code of zero means that no regular company was given: no holder is written and no
        // warning is raised.
        if (dittaAbituale.toDouble() > 0) {
            const std::optional<std::int64_t> codice = intero(dittaAbituale.toDouble());
            // A code that is not whole is treated as not found, which also keeps the cast to the
            // map's key type exact.
            const auto it = codice ? ditte_.find(static_cast<long>(*codice)) : ditte_.end();
            if (it == ditte_.end()) {
                // The guest is not lost when the company is missing: the card and the board line
                // below are still written, and only the holder is left out.
                c.avvisa("ditta abituale non trovata in DitteAbituali: scheda senza ditta intestataria");
            } else {
                ditta_->nuova();
                ditta_->set(DI::CodiceCliente, numero);
                ditta_->set(DI::NumeroCamera, camera);
                ditta_->set(DI::NumeroConto, 1);
                ditta_->set(DI::CodiceDittaAbituale, dittaAbituale);
                // Null fields of the company are not copied, so the holder keeps there whatever
                // its new row started with.
                for (int i = 0; i < 7; ++i)
                    if (!it->second.valori[i].isNull()) ditta_->set(kInDitta[i], it->second.valori[i]);
                ditta_->registra();
            }
        }

        const db::Value importo = valore({AR::ImportoTotale, C::Number, 222, 8}, r, s);
        const db::Value arrangiamento = valore({AR::Arrangiamento, C::Text, 58, 5}, r, s);
        // Both are needed: an amount without an arrangement, or an arrangement without an amount,
        // gives no board line.
        if (importo.toDouble() > 0 && !archives::isBlank(arrangiamento.toText())) {
            riga_->nuova();
            riga_->set(AR::CodiceCliente, numero);
            riga_->set(AR::NumeroCamera, camera);
            riga_->set(AR::Tariffario, valore({AR::Tariffario, C::Text, 53, 5}, r, s));
            riga_->set(AR::Arrangiamento, arrangiamento);
            // The history line is converted as a single stay charge, with a fixed item, a fixed
            // name and a quantity of 1 for the whole amount. That is why this import does not need
            // VociFattura.
            riga_->set(AR::VoceAddebito, 1);
            riga_->set(AR::Descrizione, "SOGGIORNO");
            riga_->set(AR::Quantità, 1);
            riga_->set(AR::ImportoTotale, importo);
            riga_->set(AR::NumeroConto, 1);
            riga_->registra();
        }
        c.mostra(carta_->valore(carta_->campo(SC::NomeCliente)).toText());
        carta_->registra();
    }

private:
    // The regular company's fields and the holder's they are copied to.
    static constexpr const char* kDaDitta[7] = {DA::RagioneSociale, DA::Indirizzo,     DA::CAP,      DA::Provincia,
                                                DA::PartitaIva,     DA::CodiceFiscale, DA::Localita};
    // Paired by position with kDaDitta, and both loops run to 7. A field added or moved in one
    // list has to change in the other, and in Ditta and the loops if the length changes.
    static constexpr const char* kInDitta[7] = {DI::RagioneSociale, DI::Indirizzo,     DI::CAP,      DI::Provincia,
                                                DI::PartitaIva,     DI::CodiceFiscale, DI::Località};
    // Set after the layout, so a field listed here would overwrite a value mapped by
    // kCartaStorico. At present the two lists share no field.
    inline static const std::pair<const char*, db::Value> kFissiStorico[] = {
        {SC::NumeroComponente, 1}, {SC::Partito, "S"},    {SC::ContoAutomatico, 1},   {SC::CapoFamiglia, "N"},
        {SC::CapoGruppo, "N"},     {SC::AddebitoPeriodico, 1}, {SC::ContoExtra, 1}, {SC::ConsensoPrivacy, "S"},
    };
    // Holds the company's values in the order of kDaDitta, nulls included; riga filters the nulls
    // when it copies them.
    struct Ditta {
        db::Value valori[7];
    };
    Tabella *carta_ = nullptr, *ditta_ = nullptr, *riga_ = nullptr;
    std::optional<Mappa> mappa_;
    std::map<long, Ditta> ditte_;
};

// ---------------------------------------------------------------- reservations
namespace SP = archives::Scheda_Prenotazione;
namespace CP = archives::Camere_Prenotazione;

// Fields of the reservation's head. Arrival, departure, registration hour, status letter and room
// slots are read in riga, because they go to the room rows as well or need a rule of their own.
constexpr Campo kPrenotazione[] = {
    {SP::NumeroPrenotazione, C::Number, 1, 7}, {SP::NomeCliente, C::Text, 8, 30},
    {SP::NumeroHotel, C::Number, 38, 2},       {SP::Commento, C::Text, 46, 40},
    {SP::Trattamento, C::Text, 126, 5},        {SP::Listino, C::Text, 139, 5},
    {SP::Ditta, C::Text, 144, 30},             {SP::Telefono, C::Text, 189, 15},
    {SP::Prezzo, C::Number, 207, 9},           {SP::OraArrivo, C::Number, 224, 2},
    {SP::TimeLimit, C::Number, 226, 2},        {SP::NumeroPersone, C::Number, 228, 3},
    {SP::DataRegistrazione, C::DateYmd, 231},  {SP::DataScadenza, C::DateYmd, 237},
};

// The old status letter as the reservation's kind; "A" is a cancelled one; none is unknown.
std::optional<std::string> tipoPrenotazione(const Riga& r) {
    // Trimming and upper-casing let "s" pass as "S". A blank becomes an empty string, matches
    // nothing below and so counts as unknown.
    const std::string l = text::UCase(text::Trim(r.campo(204, 1)));
    if (l == "S" || l == "C") return "C";
    if (l == "N") return "O";
    if (l == "L") return "W";
    // Old and new letters overlap: an old "A" becomes "R", while the new "A", which riga discards,
    // comes from "*" or "-". Test the result of this function, never the raw letter.
    if (l == "A") return "R";
    if (l == "*" || l == "-") return "A";
    return std::nullopt;
}

class Prenotazioni : public Lavoro {
public:
    void inizia(Contesto& c) override {
        testa_ = &c.tabella(SP::kTable);
        camere_ = &c.tabella(CP::kTable);
        mappa_.emplace(*testa_, kPrenotazione);
    }

    void riga(Contesto& c, const Riga& r) override {
        // The kind is settled before any row is begun, so unknown and cancelled reservations leave
        // neither a head nor room rows.
        const std::optional<std::string> tipo = tipoPrenotazione(r);
        if (!tipo) {
            c.scarta("lettera di stato sconosciuta");
            return;
        }
        if (*tipo == "A") {
            c.scarta("prenotazioni annullate");
            return;
        }
        const Impostazioni& s = c.impostazioni();
        testa_->nuova();
        mappa_->applica(r, s);
        testa_->set(SP::TipoPrenotazione, *tipo);
        // The hour alone, as the old file keeps it.
        const db::Value ora = testoNumero({SP::OraRegistrazione, C::Number, 216, 2}, r, s);
        testa_->set(SP::OraRegistrazione, ora);
        // Arrival is stored year first and departure day first within the same line. Both are read
        // once and repeated on the room rows.
        const db::Value arrivo = valore({CP::DataArrivo, C::DateYmd, 40}, r, s);
        const db::Value partenza = valore({CP::DataPartenza, C::DateDmy, 218}, r, s);
        for (int i = 0; i < 9; ++i) {
            // Nine slots of six characters start at column 252: three for the room type, three for
            // the quantity. The first covers 252 to 257, the last 300 to 305.
            const int p = 252 + 6 * i;
            const db::Value quante = valore({CP::QuantitàCamere, C::Number, p + 3, 3}, r, s);
            if (!(quante.toDouble() > 0)) continue;
            camere_->nuova();
            // The head's field names are used on the room table too, so these four fields must
            // have the same name in both. The values come from the converted head, which is still
            // open at this point.
            for (const char* f : {SP::NumeroHotel, SP::NumeroPrenotazione, SP::DataRegistrazione, SP::NumeroPersone})
                camere_->set(f, testa_->valore(testa_->campo(f)));
            camere_->set(CP::OraRegistrazione, ora);
            camere_->set(CP::TipoPrenotazione, *tipo);
            camere_->set(CP::DataArrivo, arrivo);
            camere_->set(CP::DataPartenza, partenza);
            camere_->set(CP::TipoCamera, valore({CP::TipoCamera, C::Text, p, 3}, r, s));
            camere_->set(CP::QuantitàCamere, quante);
            camere_->registra();
        }
        c.mostra(testa_->valore(testa_->campo(SP::NomeCliente)).toText());
        // The head is stored after its rooms, and also when no slot held a quantity.
        testa_->registra();
    }

private:
    Tabella *testa_ = nullptr, *camere_ = nullptr;
    std::optional<Mappa> mappa_;
};

// Shared by the seven guest imports. It sets creaMancanti for them, which the helpers for the
// master tables leave at its default. The job is passed as a factory, so its state is made when
// the factory is called and not when the import is described.
Importazione importa(std::string titolo, std::string vecchio, std::vector<Archivio> scrive, std::vector<std::string> legge,
                     std::function<std::unique_ptr<Lavoro>()> lavoro) {
    Importazione i;
    i.titolo = std::move(titolo);
    i.fileVecchio = std::move(vecchio);
    i.scrive = std::move(scrive);
    i.legge = std::move(legge);
    i.creaMancanti = true;
    i.lavoro = std::move(lavoro);
    return i;
}

} // namespace

Importazione acconti() {
    return importa("Acconti", "vfhacc01.dat", {{F::RegistroAcconti, {RA::kTable}}}, {},
                   [] { return std::make_unique<Acconti>(); });
}

// Runs the same job as addebitiHotel; the two differ in title, old file and the archive they write
// to.
Importazione addebitiEsterni() {
    return importa("Add. Esterni", "vfhadb01.dat", {{F::ContoEsterni, {CC::kTable}}}, {F::VociFattura},
                   [] { return std::make_unique<Addebiti>(); });
}

Importazione addebitiHotel() {
    return importa("Add. Hotel", "vfhadd01.dat", {{F::ContoCliente, {CC::kTable}}}, {F::VociFattura},
                   [] { return std::make_unique<Addebiti>(); });
}

Importazione clientiEsterni() {
    return importa("Clienti Esterni", "vfhalb01.dat", {{F::ClientiEsterni, {SC::kTable}}, {F::DittaEsterni, {DI::kTable}}},
                   {}, [] { return std::make_unique<Ospiti>(false); });
}

// The true given to Ospiti goes together with the third archive and with VociFattura in the read
// list: without them inizia would ask for a table and a database the import has not declared.
Importazione clientiHotel() {
    return importa("Clienti Hotel", "vfhall01.dat",
                   {{F::SchedaCliente, {SC::kTable}}, {F::DittaIntestataria, {DI::kTable}}, {F::Arrangiamento, {AR::kTable}}},
                   {F::VociFattura}, [] { return std::make_unique<Ospiti>(true); });
}

Importazione prenotazioni() {
    return importa("Prenotazioni", "vfhcup01.dat",
                   {{F::SchedaPrenotazione, {SP::kTable}}, {F::CamerePrenotazione, {CP::kTable}}}, {},
                   [] { return std::make_unique<Prenotazioni>(); });
}

// The table names are those of clientiHotel, but in the history archives, so Storico can use the
// same field names as Ospiti.
Importazione storicoClienti() {
    return importa("Storico Clienti", "vfhnw201.dat",
                   {{F::SchedaStoricoClienti, {SC::kTable}},
                    {F::DittaStoricoClienti, {DI::kTable}},
                    {F::ArrangiamentoStoricoClienti, {AR::kTable}}},
                   {F::DitteAbituali}, [] { return std::make_unique<Storico>(); });
}

} // namespace archivemigrate
