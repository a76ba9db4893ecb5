/*
 * Prepares the call logger's folder from a single fixed description of the exchange. The settings
 * are built in memory, written beside the link's state file, and the access password is then added
 * to a settings file in another folder. That second file may already hold other sections, so it is
 * read and extended, not replaced.
 */
#include "programs/MakeDemoArchives/demo_zidirurovo.h"

#include "programs/MakeDemoArchives/demo_barcharges.h"
#include "programs/telephony_common/file_telefonia.h"
#include "programs/telephony_common/impostazioni.h"

#include "platform/files/files.h"

#include <string>

namespace demo {

telefonia::Impostazioni impostazioniCentralino() {
    telefonia::Impostazioni s;
    s.porta = "COM2";
    s.indicePorta = 1;
    s.velocita = "9600";
    s.indiceVelocita = 6;
    s.parita = "None";
    s.indiceParita = 2;
    s.bitDati = "8";
    s.indiceBitDati = 4;
    s.bitStop = "1";
    s.handshake = "Nessuno";
    s.is_stringa = true;
    s.stringa = "T,";
    s.posizione = 1;
    s.lunghezza = 46;
    // Pairs of start, counted from 1, and length. They follow the settings' field order, not the
    // line's: the date is listed as day (13), month (11), year (9), though the year comes first in
    // the line. The last pair ends at 42 + 5 - 1 = 46, the value of `lunghezza`, so the two must
    // change together.
    const telefonia::PosizioneCampo campi[telefonia::kCampi] = {{3, 6},   {13, 2},  {11, 2}, {9, 2},
                                                                 {15, 2},  {17, 2},  {19, 2}, {21, 2},
                                                                 {23, 4},  {28, 14}, {42, 5}};
    for (size_t i = 0; i < telefonia::kCampi; ++i) s.campi[i] = campi[i];
    s.righeDati = "1";
    s.is_fineriga = true;
    // The character codes in decimal, written as text: CR and LF.
    s.c_fineriga = "13 10";
    s.is_timeout = true;
    s.s_timeout = 2000;
    s.bufferRicezione = 1024;
    s.telefonate = true;
    s.connessioni = true;
    s.interruzioni = true;
    s.controllaData = true;
    return s;
}

void writeZidirurovo(const std::filesystem::path& folder) {
    const std::filesystem::path cartella = folder / "Zidirurovo";
    std::filesystem::create_directories(cartella);
    telefonia::scriviImpostazioni(cartella / "ZIDIRUROVO.INI", impostazioniCentralino());
    telefonia::scriviStato(cartella / "ZIDIRUROVO.CHK", false);

    const std::filesystem::path settings = folder / kCartellaImpostazioni;
    std::filesystem::create_directories(settings);
    const std::filesystem::path ini = settings / "OSTRIVO.ini";
    std::string testo = files::exists(ini) ? files::readFile(ini) : std::string();
    // Without this line break a file whose last line is not ended would run into the section
    // heading and hide it.
    if (!testo.empty() && testo.back() != '\n') testo += '\n';
    testo += std::string("[") + telefonia::kSezionePassword + "]\n" + telefonia::kChiavePassword + "=centralino\n";
    files::writeFile(ini, testo);
}

} // namespace demo
