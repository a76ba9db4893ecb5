/*
 * Takes a raw call line to a fixed-width transfer record. lineaAccettata judges the line as
 * received, tagliaCampi cuts it at the positions in the settings, and aLarghezza pads or cuts the
 * pieces; dataValida and recordTrasferimento expect the fields after that step. Nothing is kept
 * between calls, so the order is up to the caller.
 */
#include "programs/telephony_common/chiamata.h"

#include "platform/text/errors.h"
#include "platform/text/layout.h"

namespace telefonia {

namespace {

// Indexed by Campo, not by place in the record. The widths add up to 67, and the 13 characters of
// kCodaRecord make the 80.
constexpr std::array<size_t, kCampi> kLarghezze = {6, 2, 2, 2, 2, 2, 2, 2, 4, 18, 25};

// Blanks around digits are allowed, as the old numeric test took them; anything else is not a number.
bool intero(const std::string& s, int& out) {
    size_t a = s.find_first_not_of(' '), z = s.find_last_not_of(' ');
    if (a == std::string::npos) return false;
    out = 0;
    for (size_t i = a; i <= z; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        // The sum stays small because the fields tested here are two characters wide once brought
        // to width.
        out = out * 10 + (s[i] - '0');
    }
    return true;
}

} // namespace

Campi tagliaCampi(std::string_view riga, const Impostazioni& s) {
    Campi c;
    for (size_t i = 0; i < kCampi; ++i) {
        const PosizioneCampo& p = s.campi[i];
        if (p.inizio < 1 || p.lunghezza < 0) throw text::InvalidCallError();
        const size_t da = static_cast<size_t>(p.inizio) - 1;
        // substr throws for a start beyond the end, hence the test; an overlong length it shortens
        // by itself.
        if (da < riga.size()) c[i] = std::string(riga.substr(da, static_cast<size_t>(p.lunghezza)));
    }
    return c;
}

Campi aLarghezza(const Campi& t) {
    Campi c;
    for (size_t i = 0; i < kCampi; ++i)
        c[i] = i == Scatti ? text::fitRight(t[i], kLarghezze[i]) : text::fitLeft(t[i], kLarghezze[i]);
    return c;
}

std::string recordTrasferimento(const Campi& c) {
    return c[Interno] + c[Anno] + c[Mese] + c[Giorno] + c[Scatti] + c[Ora] + c[Minuti] + c[DurataMinuti] +
           c[DurataSecondi] + c[Chiamato] + c[Importo] + kCodaRecord;
}

bool dataValida(const Campi& c) {
    int g, m, a, h, mi, dm, ds;
    if (!intero(c[Giorno], g) || !intero(c[Mese], m) || !intero(c[Anno], a) || !intero(c[Ora], h) ||
        !intero(c[Minuti], mi) || !intero(c[DurataMinuti], dm) || !intero(c[DurataSecondi], ds))
        return false;
    // 29 becomes 2029 and 30 becomes 1930.
    const int anno = a < 30 ? 2000 + a : 1900 + a;  // the two-digit window of the old dates
    static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (m < 1 || m > 12 || g < 1) return false;
    const bool bisestile = (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0;
    const int ultimo = giorni[m - 1] + (m == 2 && bisestile ? 1 : 0);
    return g <= ultimo && h <= 23 && mi <= 59 && dm <= 59 && ds <= 59;
}

bool lineaAccettata(std::string_view riga, const Impostazioni& s) {
    if (s.is_stringa) {
        if (s.posizione < 1) throw text::InvalidCallError();
        const size_t da = static_cast<size_t>(s.posizione) - 1;
        // A line that ends inside the searched text gives a shorter piece and fails; an empty
        // stringa matches at any position from 1.
        const std::string_view pezzo = da < riga.size() ? riga.substr(da, s.stringa.size()) : std::string_view();
        if (pezzo != s.stringa) return false;
    }
    if (s.is_linea && static_cast<long long>(riga.size()) != s.lunghezza) return false;
    return true;
}

} // namespace telefonia
