#pragma once
// A small hotel for the voucher tests: room types, rooms and the guests' cards, with a
// departed guest, a second guest of a room, a card without room and one arriving later.
#include "testing/archives/archive_folder.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>

namespace breakfastslips_test {

inline void fillHotel(const testing_support::ArchivesFolder& archives) {
    archives.add("TipiCamere.mdb", "TipiCamere", {"Sigla", "Descrizione", "Tipologia"},
                 {{"SGL", "Singola", "C"},
                  {"DBL", "Doppia", "C"},
                  {"SAL", "Sala riunioni", "F"},
                  {" ", "Senza sigla", "C"},
                  {"DUS", "Doppia uso singola", "C"}});
    archives.add("NumeriCamere.mdb", "NumeriCamere", {"NumeroCamera", "TipoCamera"},
                 {{"2", "DUS"}, {"101", "DBL"}, {"10", "DBL"}, {"12", "DBL"}, {"3", "SGL"}});
    archives.add("Scheda_Cliente.mdb", "Scheda_Cliente",
                 {"NumeroProgressivo", "NumeroCamera", "NomeCliente", "NumeroComponente", "Partito", "DataArrivo"},
                 {{1, "2", "Bianchi Anna", 1, "N", "20240301"},
                  {2, "101", "Rossi Mario", 1, "N", "20240302"},
                  {3, "101", "Rossi Lucia", 2, "N", "20240302"},
                  {4, "10", "Verdi Carlo", 1, "N", "20240228"},
                  {5, "12", "Neri Paolo", 1, "S", "20240220"},
                  {6, " ", "Senza Camera", 1, "N", "20240301"},
                  {7, "3", "Gallo Ugo", 1, "N", "20301231"}});
}

// A small picture saved as a JPEG.
inline void writeJpeg(const std::filesystem::path& file, QColor colour) {
    QImage image(60, 30, QImage::Format_RGB32);
    image.fill(colour);
    image.save(QString::fromStdString(file.string()), "JPEG");
}

} // namespace breakfastslips_test
