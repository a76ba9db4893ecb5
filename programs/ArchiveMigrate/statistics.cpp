// The monthly statistics of the old system: one file a year, consumed by the import.
#include "programs/ArchiveMigrate/imports.h"

#include "archives/definitions.h"
#include "platform/text/vb.h"

#include <cctype>
#include <stdexcept>

namespace archivemigrate {

namespace {

namespace F = archives::file;
namespace RI = archives::Riepiloghi;
namespace ST = archives::Statistiche;

// Spreads each old statistics line over twelve monthly rows: riga() picks the family and the
// detail from the line's type, then writes January to December. It depends on state set earlier,
// t_ from inizia() and anno_ from file(), so both must have run before the first line. The import
// description at the end ties this job to its file pattern and target table, with a new job object
// for every run.
class Statistiche : public Lavoro {
public:
    void inizia(Contesto& c) override { t_ = &c.tabella(RI::kTable); }

    // The 7th and 8th characters of the name are the file's year.
    void file(Contesto& c, std::string_view nome) override {
        const std::string_view yy = nome.size() >= 8 ? nome.substr(6, 2) : std::string_view();
        // A name shorter than eight characters leaves yy empty and is refused here too, so anno_
        // is built from two digits only: "vfhpro03.dat" gives "03", then "2003".
        if (yy.size() != 2 || !std::isdigit(static_cast<unsigned char>(yy[0])) ||
            !std::isdigit(static_cast<unsigned char>(yy[1])))
            throw std::invalid_argument("il nome del file non porta l'anno in due cifre (vfhproAA.dat)");
        anno_ = fullYear(yy, c.impostazioni());
    }

    void riga(Contesto& c, const Riga& r) override {
        const double tipo = asNumber(r, 1, 2);
        const std::string codice = text::Trim(r.campo(3, 3));
        const char* famiglia = nullptr;
        std::string dettaglio;
        if (tipo == 1 || tipo == 7 || tipo == 8) {
            famiglia = tipo == 1 ? ST::kProduzione : tipo == 7 ? ST::kArrivi : ST::kPartenze;
            dettaglio = decimalText(asNumber(r, 6, 6));
        } else if (tipo == 6 || tipo == 10 || tipo == 11) {
            famiglia = tipo == 6 ? ST::kPresenzeNC : tipo == 10 ? ST::kPresenzeNaz : ST::kPresenzeTip;
            dettaglio = codice.empty() ? std::string(archives::kVuoto) : codice;
        } else if (tipo == 9) {
            if (!codice.empty()) {
                // Returning before the loop leaves out the whole line, so none of its twelve
                // months is stored.
                c.scarta("presenze con un codice di dettaglio");
                return;
            }
            famiglia = ST::kPresenze;
            dettaglio = ST::kGenerale;
        } else {
            c.scarta("tipo " + decimalText(tipo));
            return;
        }
        for (int m = 1; m <= 12; ++m) {
            t_->nuova();
            t_->set(RI::Tipo, famiglia);
            t_->set(RI::Dettaglio, dettaglio);
            t_->set(RI::AnnoMese, anno_ + (m < 10 ? "0" : "") + std::to_string(m));
            // Amounts are nine characters wide and start 18 apart: January at column 38, December
            // at 236. A month without digits still gets its row, with 0.
            t_->set(RI::Valore, valore({RI::Valore, Conv::Digits, 38 + 18 * (m - 1), 9}, r, c.impostazioni()));
            t_->registra();
        }
    }

private:
    Tabella* t_ = nullptr;
    std::string anno_;
};

} // namespace

Importazione statistiche() {
    Importazione i;
    i.titolo = "Statistiche";
    // The two wildcards stand where file() looks for the year, so the pattern and that offset must
    // change together.
    i.fileVecchio = "vfhpro??.dat";
    i.consuma = true;
    i.scrive = {{F::Riepiloghi, {RI::kTable}}};
    i.lavoro = [] { return std::make_unique<Statistiche>(); };
    return i;
}

} // namespace archivemigrate
