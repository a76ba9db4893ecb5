/*
 * Turns typed texts into the form the fields hold, and that form into numbers and back: a text is
 * first normalised with Sistema, then read by pezzi or valoreImporto, and results return through
 * testoImporto.
 */
#include "programs/TillClose/prelievo.h"

#include "platform/text/vb.h"

#include <exception>

namespace tillclose {

std::string normalizzaImporto(const framework::ProgramState& state, std::string_view typed) {
    return state.Sistema(typed, 2);
}

std::string normalizzaPezzi(const framework::ProgramState& state, std::string_view typed) {
    return state.Sistema(typed, 1);
}

std::optional<long> pezzi(std::string_view t) {
    const bool negativo = t.starts_with('-');
    std::string_view cifre = negativo ? t.substr(1) : t;
    // The sign is taken off before the length is tested, so "-99" passes while "123" and a lone
    // "-" give none.
    if (cifre.empty() || cifre.size() > 2) return std::nullopt;
    long n = 0;
    for (char c : cifre) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return negativo ? -n : n;
}

std::string importoPezzi(const framework::ProgramState& state, long n, int taglio) {
    // Widened before multiplying, so the product has 64 bits even where long has 32.
    return testoImporto(state, text::Currency::fromUnits(static_cast<std::int64_t>(n) * taglio));
}

std::string testoImporto(const framework::ProgramState& state, text::Currency value) {
    return state.Sistema(text::CStr(value), 2);
}

text::Currency valoreImporto(std::string_view shown) {
    try {
        return text::CCur(shown);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace tillclose
