// The fiscal documents: invoices and receipts with their VAT, item and taking rows, and the
// pending credits with their payments.
#include "programs/ArchiveMigrate/imports.h"

#include "archives/definitions.h"
#include "platform/text/vb.h"

#include <cmath>
#include <optional>

namespace archivemigrate {

namespace {

namespace F = archives::file;
using C = Conv;

// The document key every row of a document carries (NumeroHotel is the frame's 1).
struct Chiave {
    db::Value data, tipo, numero, serie;
    // Only the position of the issue date varies: 18 in an invoice record, 11 in a pending credit.
    // Series is at 3, number at 4 to 9, kind at 10. Each part is converted once per record and
    // reused for all its rows, so their keys cannot differ.
    Chiave(const Riga& r, int pData, const Impostazioni& s)
        : data(valore({"DataEmissione", C::DateYmd, pData}, r, s)),
          tipo(valore({"TipoDocumento", C::DocumentKind, 10}, r, s)),
          numero(valore({"NDocumento", C::Number, 4, 6}, r, s)),
          serie(valore({"Contatore", C::Series, 3}, r, s)) {}
    // Call it after nuova(), which clears the marks of the fields already set. The table given
    // must have these four fields, or set() throws and the run stops.
    void scrivi(Tabella& t) const {
        t.set("DataEmissione", data);
        t.set("TipoDocumento", tipo);
        t.set("NDocumento", numero);
        t.set("Contatore", serie);
    }
    // What the window shows: the kind directly followed by the number.
    std::string testo() const { return tipo.toText() + decimalText(numero.toDouble()); }
};

// ---------------------------------------------------------------- invoices and receipts
namespace DF = archives::DatiFattura;
namespace DT = archives::DettaglioFattura;
namespace SF = archives::ScorporoFattura;
namespace IN = archives::Incassi;

// Fields copied from a single place in the record; those built from several places, or given a
// fixed value, are set in Fatture::riga. Dates carry no width, since their conversion takes just a
// position.
constexpr Campo kDatiFattura[] = {
    {DF::CodiceCliente, C::Number, 11, 7},
    {DF::NCamera, C::Room, 24, 5},
    {DF::Totale, C::Number, 1261, 9},
    {DF::PIva, C::Text, 1297, 11},
    {DF::CodiceDitta, C::Number, 1308, 7},
    {DF::NPersone, C::Number, 1315, 3},
    {DF::NomeDitta, C::Text, 1320, 30},
    {DF::Indirizzo, C::Text, 1350, 30},
    {DF::NomeCliente, C::Text, 1380, 30},
    {DF::Località, C::Text, 1425, 25},
    {DF::CAP, C::Text, 1450, 8},
    {DF::DataArrivo, C::DateYmd, 1462},
    {DF::DataPartenza, C::DateYmd, 1468},
    {DF::RiepAcc, C::Text, 1478, 1},
    {DF::Annullato, C::Text, 1489, 1},
};

// Turns one old record into one document row, up to four VAT rows, up to 45 item rows and up to
// three taking rows, all under the same key.
class Fatture : public Lavoro {
public:
    // The pointers refer to tables owned by the Contesto and hold until the run closes them. A
    // layout field that the table lacks throws here, before a line is read.
    void inizia(Contesto& c) override {
        dati_ = &c.tabella(DF::kTable);
        iva_ = &c.tabella(SF::kTable);
        dettaglio_ = &c.tabella(DT::kTable);
        incassi_ = &c.tabella(IN::kTable);
        mappa_.emplace(*dati_, kDatiFattura);
        voci_.carica(c.letto(F::VociFattura));
    }

    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        const Chiave k(r, 18, s);
        c.mostra(k.testo());
        dati_->nuova();
        k.scrivi(*dati_);
        mappa_->applica(r, s);
        // Read back from the row being built, so the item rows get the room already converted for
        // the document; it needs applica() to have run.
        const db::Value camera = dati_->valore(dati_->campo(DF::NCamera));

        // The three amounts paid at issue, one per payment form.
        double pagato[3];
        for (int j = 0; j < 3; ++j) pagato[j] = valore({DF::CorrPagato, C::Number, 29 + 9 * j, 9}, r, s).toDouble();
        // To the nearest whole number, a half to the even one (the current rounding mode).
        const double corrPagato = std::nearbyint(pagato[0] + pagato[1] + pagato[2]);
        // The document gets the rounded sum, whereas each taking row below keeps its amount as
        // read: 10.5 in all is stored as 10, 11.5 as 12. With a total of 100 and 60 paid, 40 stays
        // unpaid.
        dati_->set(DF::CorrPagato, corrPagato);
        dati_->set(DF::CorrNonPagato, dati_->valore(dati_->campo(DF::Totale)) - db::Value(corrPagato));
        dati_->set(DF::NConto, r.carattere(1410) == 'N' ? 1 : 2);
        std::string forme[3];
        for (int j = 0; j < 3; ++j) forme[j] = valore({DF::FormaPagamento, C::Text, 1411 + 3 * j, 3}, r, s).toText();
        dati_->set(DF::FormaPagamento, forme[0] + " " + forme[1] + " " + forme[2]);
        // Not Null: the statistics select the documents whose NVoucher is not "*".
        dati_->set(DF::NVoucher, archives::kVuoto);

        // Four slots of 20 characters, at 92, 112, 132 and 152: rate (2), taxable amount (9), tax
        // (9). The last ends at 171, just before the item slots. A rate not above zero marks an
        // empty slot.
        for (int j = 0; j < 4; ++j) {
            const int p = 92 + 20 * j;
            const db::Value aliquota = valore({SF::CodiceIva, C::Number, p, 2}, r, s);
            if (!(aliquota.toDouble() > 0)) continue;
            iva_->nuova();
            k.scrivi(*iva_);
            iva_->set(SF::CodiceIva, aliquota);
            iva_->set(SF::DescrizioneIva, "Iva al " + decimalText(aliquota.toDouble()) + "%");
            iva_->set(SF::Imponibile, valore({SF::Imponibile, C::Number, p + 2, 9}, r, s));
            iva_->set(SF::Imposta, valore({SF::Imposta, C::Number, p + 11, 9}, r, s));
            iva_->registra();
        }
        // 45 slots of 24 characters, from 172 to 1251. For j = 1 the slot starts at 196, with its
        // code there, its amount at 209 and its rate at 218.
        for (int j = 0; j < 45; ++j) {
            const int p = 172 + 24 * j;
            const db::Value voce = valore({DT::CodiceVoce, C::Number, p, 4}, r, s);
            if (!(voce.toDouble() > 0)) continue;
            const std::string* nome = voci_.trova(voce.toDouble());
            dettaglio_->nuova();
            k.scrivi(*dettaglio_);
            dettaglio_->set(DT::NumeroCamera, camera);
            dettaglio_->set(DT::DataAddebito, k.data);
            dettaglio_->set(DT::CodiceVoce, voce);
            dettaglio_->set(DT::Descrizione, nome ? *nome : std::string("???"));
            dettaglio_->set(DT::Quantità, 1);
            dettaglio_->set(DT::Importo, valore({DT::Importo, C::Number, p + 13, 9}, r, s));
            dettaglio_->set(DT::Iva, valore({DT::Iva, C::Number, p + 22, 2}, r, s));
            dettaglio_->registra();
        }
        const std::string orario = text::Trim(r.campo(1318, 2)) + "00";
        for (int j = 0; j < 3; ++j) {
            // The form code decides, not the amount: a form with a zero amount still gets a row.
            if (text::Trim(r.campo(1411 + 3 * j, 3)).empty()) continue;
            incassi_->nuova();
            k.scrivi(*incassi_);
            incassi_->set(IN::Sigla, forme[j]);
            incassi_->set(IN::Importo, pagato[j]);
            incassi_->set(IN::Orario, orario);
            incassi_->registra();
        }
        // Stored last: the document's row stays open while the others are written through their
        // own recordsets. If one of them fails, the whole run is rolled back and no document is
        // left half stored.
        dati_->registra();
    }

private:
    Tabella *dati_ = nullptr, *iva_ = nullptr, *dettaglio_ = nullptr, *incassi_ = nullptr;
    std::optional<Mappa> mappa_;
    DescrizioniVoci voci_;
};

// ---------------------------------------------------------------- pending credits
namespace SO = archives::Sospesi;
namespace PA = archives::Pagamenti;

constexpr Campo kSospesi[] = {
    {SO::ImportoDaPagare, C::Number, 29, 9},
    {SO::ImportoPagato, C::Number, 38, 9},
    {SO::NomeDitta, C::Text, 125, 30},
    {SO::NomeCliente, C::Text, 155, 30},
    {SO::CodiceDitta, C::Number, 268, 7},
};

class Sospesi : public Lavoro {
public:
    void inizia(Contesto& c) override {
        sospesi_ = &c.tabella(SO::kTable);
        pagamenti_ = &c.tabella(PA::kTable);
        mappa_.emplace(*sospesi_, kSospesi);
    }

    void riga(Contesto& c, const Riga& r) override {
        const Impostazioni& s = c.impostazioni();
        const Chiave k(r, 11, s);
        c.mostra(k.testo());
        sospesi_->nuova();
        k.scrivi(*sospesi_);
        mappa_->applica(r, s);
        for (int j = 0; j < 3; ++j) {
            // The parts of a payment lie in three separate runs, not side by side. For j = 1: date
            // at 113, amount at 56, form at 189.
            const int giorno = 107 + 6 * j;
            // The date is read as a number first, just to see whether there is a payment: a value
            // of zero means none.
            if (!(valore({PA::DataPagamento, C::Number, giorno, 6}, r, s).toDouble() > 0)) continue;
            pagamenti_->nuova();
            k.scrivi(*pagamenti_);
            pagamenti_->set(PA::DataPagamento, valore({PA::DataPagamento, C::DateYmd, giorno}, r, s));
            pagamenti_->set(PA::OrarioPagamento, "0000");
            pagamenti_->set(PA::FormaPagamento, valore({PA::FormaPagamento, C::Text, 186 + 3 * j, 3}, r, s));
            pagamenti_->set(PA::ImportoPagamento, valore({PA::ImportoPagamento, C::Number, 47 + 9 * j, 9}, r, s));
            pagamenti_->registra();
        }
        sospesi_->registra();
    }

private:
    Tabella *sospesi_ = nullptr, *pagamenti_ = nullptr;
    std::optional<Mappa> mappa_;
};

} // namespace

Importazione documentiFiscali() {
    Importazione i;
    i.titolo = "Documenti Fisc.";
    // With `consuma` left false this is one exact name, and the old file stays in the folder after
    // the run.
    i.fileVecchio = "vfhfat01.dat";
    i.scrive = {{F::Fatture, {DF::kTable, SF::kTable, DT::kTable, IN::kTable}}};
    i.legge = {F::VociFattura};
    i.lavoro = [] { return std::make_unique<Fatture>(); };
    return i;
}

Importazione creditiSospesi() {
    Importazione i;
    i.titolo = "Crediti Sospesi";
    i.fileVecchio = "vfhsos01.dat";
    i.scrive = {{F::Sospesi, {SO::kTable, PA::kTable}}};
    i.lavoro = [] { return std::make_unique<Sospesi>(); };
    return i;
}

} // namespace archivemigrate
