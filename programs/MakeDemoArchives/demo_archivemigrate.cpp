/*
 * Writes the old system's fixed-width .dat files with made-up hotel data, and a folder where they
 * lie beside newly created archives. Each writer builds its records with Tracciato, which places
 * fields by column, and hands them to a FileVecchio, whose chiudi() comes after the last add().
 * makeConversionFolder prepares the folder and the archives first, then calls writeOldFiles, which
 * runs the writers one after another. Shared values tie the files together: item codes from kVoci,
 * company numbers counted from 500 in kDitte order, room types and payment codes. A change in one
 * writer may have to be followed in others.
 */
#include "programs/MakeDemoArchives/demo_archivemigrate.h"

#include "archives/create.h"
#include "archives/definitions.h"
#include "platform/files/line_file.h"
#include "platform/text/codepage.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace demo {

namespace {

namespace F = archives::file;

// One old record, built by 1-based position.
class Tracciato {
public:
    // Columns that no later call writes stay blank in the finished record.
    explicit Tracciato(size_t length = 0) : s_(length, ' ') {}
    // Left-aligned in w characters (cut when longer).
    Tracciato& testo(int p, std::string_view t, int w) {
        // Padding to the full width also wipes what the columns held before, so a field set twice
        // keeps no remains of a longer first text. An empty text gives w blanks.
        std::string v(t.substr(0, static_cast<size_t>(w)));
        v.resize(static_cast<size_t>(w), ' ');
        return put(p, v);
    }
    // A whole number with leading zeros.
    Tracciato& numero(int p, long n, int w) {
        std::string v = std::to_string(n);
        if (v.size() < static_cast<size_t>(w)) v.insert(0, static_cast<size_t>(w) - v.size(), '0');
        // A number that is too long keeps its last w digits: 1234567 in 5 columns gives 34567. A
        // short one is already padded here, 7 in 4 columns being 0007, so the subtraction cannot
        // go below zero.
        return put(p, v.substr(v.size() - static_cast<size_t>(w)));
    }
    // An amount in hundredths, as the old files write it: right-aligned with a point.
    Tracciato& importo(int p, long centesimi, int w) {
        char b[32];
        // The point and two decimals take 3 of the w columns, the whole part gets the rest: 9000
        // in 9 columns becomes four blanks and 90.00. Working on whole hundredths keeps
        // floating-point rounding out.
        std::snprintf(b, sizeof b, "%*ld.%02ld", w - 3, centesimi / 100, centesimi % 100);
        return put(p, std::string(b).substr(0, static_cast<size_t>(w)));
    }
    const std::string& riga() const { return s_; }

private:
    // p counts from 1, hence p - 1 as string index, and must not be 0. The text replaces as many
    // characters as it has, so the columns after it do not move. A field ending beyond the record
    // lengthens it with blanks instead of failing.
    Tracciato& put(int p, const std::string& v) {
        const size_t end = static_cast<size_t>(p - 1) + v.size();
        if (s_.size() < end) s_.resize(end, ' ');
        s_.replace(static_cast<size_t>(p - 1), v.size(), v);
        return *this;
    }
    std::string s_;
};

// The old system wrote code page 850 and CR LF. The file is in place once chiudi() returns.
class FileVecchio {
public:
    explicit FileVecchio(const std::filesystem::path& p) : out_(p) {}
    // Fields are laid out first and the whole record is converted afterwards. Both code pages use
    // one byte per character, so the columns stay where they were put.
    void add(const Tracciato& t) { out_.writeLine(text::cp1252ToOem(t.riga(), 850)); }
    void chiudi() { out_.commit(); }

private:
    files::AtomicFile out_;
};

struct Voce {
    int codice;
    const char* nome;
    int gruppo, stat;
    long prezzo;  // hundredths
};
// Codes 1 to 4 have a list price; 5 to 8 have 0, and the invoices and charges draw an amount for
// them. writeOldCharges depends on this order, because it picks from index 4 onwards. Items 7 and
// 8 share stat 6, so a statistics file gets two "01" rows with that detail.
const Voce kVoci[] = {{1, "Pernottamento", 0, 1, 9000},  {2, "Colazione", 1, 2, 1000},   {3, "Mezza pensione", 0, 3, 2500},
                      {4, "Pensione completa", 0, 3, 4000}, {5, "Bar", 0, 4, 0},        {6, "Ristorante", 0, 5, 0},
                      {7, "Telefono", 0, 6, 0},          {8, "Lavanderia", 0, 6, 0}};

// clienti runs through all 20 surnames without a modulo, so a shorter table would be read past its
// end there.
const char* const kCognomi[] = {"Rossi", "Bianchi", "Esposito", "Colombo", "Ricci", "Marino", "Greco", "Bruno",
                                "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi",
                                "Moretti", "Barbieri", "Fontana", "D'Angelo"};
const char* const kNomi[] = {"Mario", "Luca", "Giulia", "Francesca", "Marco", "Sara", "Andrea", "Chiara", "Nicolò", "Elena"};
const char* const kCitta[][2] = {{"Milano", "MI"}, {"Roma", "RM"}, {"Torino", "TO"}, {"Forlì", "FC"},
                                 {"Napoli", "NA"}, {"Cantù", "CO"}, {"Bologna", "BO"}, {"Genova", "GE"}};
// Entry i is company 500 + i: guests, open items and invoices that take a name from here write
// that number in the same record, which is how they match vfhdab01.dat.
const char* const kDitte[] = {"Alfa Viaggi Srl", "Beta Forniture Spa", "Gamma Consulting", "Delta Eventi",
                              "Epsilon Trasporti", "Zeta Informatica"};
const char* const kAgenzie[] = {"Viaggi del Sole", "Mare Blu Tour", "Città d'Arte Viaggi", "Neve e Monti"};

std::string yymmdd(int y, int m, int d) {
    char b[32];
    // The remainders hold each part to two digits, so 2002, 1, 5 gives 020105.
    std::snprintf(b, sizeof b, "%02d%02d%02d", y % 100, m % 100, d % 100);
    return b;
}

// Exchanging day and year is enough, since yymmdd only cuts each part to two digits: 1940, 1, 10
// gives 100140.
std::string ddmmyy(int y, int m, int d) { return yymmdd(d, m, y % 100); }

void clienti(const std::filesystem::path& folder) {
    FileVecchio f(folder / "vfhabi01.dat");
    // Guests 100 to 119. The day 10 + i climbs to 29, but February comes up only with the 11th and
    // the 23rd, so each date at column 311 exists in the calendar.
    for (int i = 0; i < 20; ++i) {
        const auto& citta = kCitta[i % 8];
        Tracciato t(335);
        t.numero(1, 100 + i, 7).testo(8, std::string(kCognomi[i]) + " " + kNomi[i % 10], 30)
            .testo(38, "Via Garibaldi " + std::to_string(i + 1), 30).testo(68, "20100", 8).testo(76, citta[0], 25)
            .testo(101, citta[1], 2).testo(107, "I", 3).testo(110, citta[0], 25).testo(135, "CI", 4)
            .testo(139, "AB" + std::to_string(100000 + i * 37), 16).testo(155, "Comune", 15).testo(170, "BASE", 5)
            .testo(175, i % 4 ? "IND" : "VIP", 3).testo(178, "IT", 2).testo(230, "02 55" + std::to_string(1000 + i), 15)
            .testo(246, i % 3 ? "" : "familiare", 20).testo(267, i % 2 ? "F" : "M", 1).testo(280, yymmdd(2002, 1 + i % 12, 5), 6)
            .testo(295, std::to_string(101 + i), 5).testo(311, ddmmyy(1940 + i * 2, 1 + i % 12, 10 + i), 6)
            .testo(324, yymmdd(1998, 1 + i % 12, 1), 6).testo(331, i % 2 ? "SIG.A" : "SIG.", 5);
        f.add(t);
    }
    f.chiudi();
}

// The inner braces end the companies' file before the agencies' file is opened under the same
// variable name.
void ditteAgenzie(const std::filesystem::path& folder) {
    {
        FileVecchio f(folder / "vfhdab01.dat");
        for (int i = 0; i < 6; ++i)
            f.add(Tracciato(300).numero(1, 500 + i, 7).testo(8, kDitte[i], 30).testo(38, "Viale Europa " + std::to_string(i + 1), 30)
                      .testo(68, "00100", 8).testo(76, kCitta[i][0], 25).testo(101, kCitta[i][1], 2).testo(107, "I", 3)
                      .testo(110, "AZI", 5).testo(115, "IT", 2).testo(182, "Ufficio viaggi", 25).testo(207, "06 4400" + std::to_string(i), 15)
                      .testo(250, "AZ", 2).testo(264, yymmdd(2002, 3 + i, 1), 6).numero(279, 1234567890 + i, 11)
                      .testo(290, yymmdd(1999, 6, 1), 6).testo(296, "SPETT", 5));
        f.chiudi();
    }
    FileVecchio f(folder / "vfhage01.dat");
    // Towns are taken from the end of kCitta, so the first agency is in Genova and the fourth in
    // Napoli. The number at column 230 runs 0800, 1050, 1300, 1550.
    for (int i = 0; i < 4; ++i)
        f.add(Tracciato(233).numero(1, 10 + i, 5).testo(6, kAgenzie[i], 30).testo(36, "Piazza Duomo " + std::to_string(i + 1), 30)
                  .testo(66, kCitta[7 - i][0], 30).testo(96, "16100", 8).testo(104, "IT", 2).testo(106, "Agente", 30)
                  .testo(136, kCitta[7 - i][1], 2).testo(139, "010 2000" + std::to_string(i), 12).testo(224, yymmdd(2001, 1, 15), 6)
                  .numero(230, 800 + 250 * i, 4));
    f.chiudi();
}

void camere(const std::filesystem::path& folder) {
    {
        // The counts at column 39 agree with the rooms written below: 5 singles, 12 doubles and 3
        // suites make the 20 rooms. Changing the limits 5 and 17 in the loop means changing these
        // too.
        FileVecchio f(folder / "vfhtip01.dat");
        f.add(Tracciato(41).testo(1, "SGL", 3).testo(4, "Camera singola", 30).testo(34, "C", 1).numero(39, 5, 3));
        f.add(Tracciato(41).testo(1, "DBL", 3).testo(4, "Camera doppia", 30).testo(34, "C", 1).numero(39, 12, 3));
        f.add(Tracciato(41).testo(1, "SUI", 3).testo(4, "Suite", 30).testo(34, "C", 1).numero(39, 3, 3));
        f.add(Tracciato(41).testo(1, "SAL", 3).testo(4, "Sala riunioni", 30).testo(34, "F", 1).numero(39, 1, 3));
        f.chiudi();
    }
    FileVecchio f(folder / "vfhcam01.dat");
    for (int i = 0; i < 20; ++i) {
        const char* tipo = i < 5 ? "SGL" : i < 17 ? "DBL" : "SUI";
        // Ten rooms to a floor: i = 0 to 9 gives 101 to 110, and i = 10 to 19 gives 201 to 210.
        f.add(Tracciato(42).numero(1, 101 + (i / 10) * 100 + i % 10, 5).testo(6, i % 2 ? "VM" : "", 3)
                  .numero(22, i < 5 ? 1 : i < 17 ? 2 : 4, 1).testo(33, tipo, 3).testo(40, i >= 17 ? "JAC" : "", 3));
    }
    f.chiudi();
}

void codici(const std::filesystem::path& folder) {
    FileVecchio f(folder / "vfhcod01.dat");
    // Returns the record by value, so that a caller can chain the fields peculiar to its kind
    // before add() takes it. A code is unique only together with its kind in columns 1 and 2.
    auto codice = [&](const char* tipo, const char* sigla, const char* nome) {
        Tracciato t(70);
        t.testo(1, tipo, 2).testo(3, sigla, 3).testo(6, nome, 30);
        return t;
    };
    f.add(codice("01", "I", "Italia"));
    f.add(codice("01", "D", "Germania"));
    f.add(codice("03", "08", "Emilia Romagna"));
    // The "08" at column 64 is the code of the Emilia Romagna row above, which links the province
    // to its region.
    f.add(codice("03", "FC", "Forlì-Cesena").testo(64, "08", 2).testo(66, "47121", 5));
    f.add(codice("03", "BO", "Bologna").testo(64, "08", 2).testo(66, "40100", 5));
    // CON, CAR and ASS are the payment codes that sospesi and writeOldInvoices put in their
    // documents, so they have to be defined here.
    f.add(codice("05", "CON", "Contanti").testo(36, "C", 1).numero(59, 0, 5));
    f.add(codice("05", "CAR", "Carta di credito").testo(36, "K", 1).numero(59, 3, 5));
    f.add(codice("05", "ASS", "Assegno").testo(36, "A", 1).numero(59, 0, 5));
    f.add(codice("02", "XX", "Codice di tipo due"));  // a kind the conversion leaves out
    f.add(codice("07", "MR", "Mario"));
    f.add(codice("07", "LB", "Laura"));
    f.chiudi();
}

void listini(const std::filesystem::path& folder) {
    {
        FileVecchio f(folder / "vfhvof01.dat");
        for (const Voce& v : kVoci)
            f.add(Tracciato(93).numero(1, v.codice, 4).testo(5, v.nome, 30).testo(35, v.codice <= 4 ? "S" : "", 1)
                      .testo(36, v.codice >= 5 ? "S" : "N", 1).numero(62, v.gruppo, 4).numero(66, 10, 2)
                      .importo(68, v.prezzo, 9).numero(90, v.stat, 4));
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhpen01.dat");
        // An arrangement lists its items as pairs of 13 columns, a kVoci code in 4 and an amount
        // in 9, starting at column 6. BB is item 1 at 80.00 and item 2 at 10.00, 90.00 in all; MP
        // comes to 110.00 and PC to 125.00.
        f.add(Tracciato(140).testo(1, "BB", 5).numero(6, 1, 4).importo(10, 8000, 9).numero(19, 2, 4).importo(23, 1000, 9)
                  .testo(97, "Camera e colazione", 30).testo(140, "C", 1));
        f.add(Tracciato(140).testo(1, "MP", 5).numero(6, 1, 4).importo(10, 8000, 9).numero(19, 3, 4).importo(23, 3000, 9)
                  .testo(97, "Mezza pensione", 30).testo(140, "M", 1));
        f.add(Tracciato(140).testo(1, "PC", 5).numero(6, 1, 4).importo(10, 8000, 9).numero(19, 4, 4).importo(23, 4500, 9)
                  .testo(97, "Pensione completa", 30).testo(140, "P", 1));
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhtpt01.dat");
        f.add(Tracciato(35).testo(1, "BASE", 5).testo(6, "Bassa stagione", 30));
        f.add(Tracciato(35).testo(1, "ALTA", 5).testo(6, "Alta stagione", 30));
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhtar01.dat");
        for (const Voce& v : kVoci) {
            // Items without a list price get no tariff row, which leaves codes 1 to 4 with two
            // rows each.
            if (!v.prezzo) continue;
            f.add(Tracciato(17).testo(1, "BASE", 5).numero(6, v.codice, 4).importo(10, v.prezzo, 8));
            // High season costs three tenths more. Multiplying before dividing keeps the
            // hundredths: 2500 becomes 3250, whereas 13 / 10 alone would be 1.
            f.add(Tracciato(17).testo(1, "ALTA", 5).numero(6, v.codice, 4).importo(10, v.prezzo * 13 / 10, 8));
        }
        f.chiudi();
    }
    FileVecchio f(folder / "vfhtan01.dat");
    for (int anno : {2001, 2002}) {
        // After the code and year in columns 1 to 7 come 12 months of 31 slots, each 5 wide: 7 +
        // 12 * 155 = 1867.
        Tracciato t(1867);
        t.testo(1, "STD", 5).numero(6, anno % 100, 2);
        // High season from June to September, the low list the rest of the year.
        static const int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        // Each month takes 155 columns whatever its length, so 1 June starts at 8 + 155 * 5 = 783,
        // and the slots of days that do not exist stay blank. February has 28 days in the table,
        // which is right for 2001 and 2002 but not for a leap year.
        for (int m = 1; m <= 12; ++m)
            for (int d = 1; d <= giorni[m - 1]; ++d)
                t.testo(8 + 155 * (m - 1) + 5 * (d - 1), m >= 6 && m <= 9 ? "ALTA" : "BASE", 5);
        f.add(t);
    }
    f.chiudi();
}

void sospesi(const std::filesystem::path& folder) {
    FileVecchio f(folder / "vfhsos01.dat");
    for (int i = 0; i < 5; ++i) {
        Tracciato t(274);
        t.testo(3, "1", 1).numero(4, 9000 + i, 6).testo(10, "F", 1).testo(11, yymmdd(2002, 10 + i % 3, 3 + i), 6)
            .importo(29, i < 3 ? 15000 : 0, 9).importo(38, i < 3 ? 5000 : 20000, 9).testo(125, kDitte[i], 30)
            .testo(155, std::string(kCognomi[i]) + " " + kNomi[i], 30).numero(268, 500 + i, 7);
        // The payments at column 47 add up to the amount at column 38: one of 50.00 for the first
        // three documents, two of 100.00 for the others. Amounts, dates and codes of payment j sit
        // in three separate runs, 9, 6 and 3 columns apart.
        const int pagamenti = i < 3 ? 1 : 2;
        for (int j = 0; j < pagamenti; ++j)
            t.importo(47 + 9 * j, pagamenti == 1 ? 5000 : 10000, 9).testo(107 + 6 * j, yymmdd(2002, 11, 10 + j), 6)
                .testo(186 + 3 * j, j ? "ASS" : "CON", 3);
        f.add(t);
    }
    f.chiudi();
}

// A guest of the old vfhall01.dat (and vfhalb01.dat): card, room, group, company, board items.
Tracciato ospite(long carta, long camera, long gruppo, int i, int arrivo, bool pensione) {
    // i only varies the made-up data and must not be negative, as it indexes the tables. arrivo is
    // a day of May and the departure is three days later with no carry into June, so it may be 28
    // at most; the callers stay within 20.
    const auto& citta = kCitta[i % 8];
    Tracciato t(663);
    t.numero(1, carta, 7).numero(8, camera, 5).testo(13, std::string(kCognomi[i % 20]) + " " + kNomi[i % 10], 30)
        .numero(43, gruppo, 7).testo(50, "Via Manzoni " + std::to_string(i % 90 + 1), 30).testo(180, citta[0], 30)
        .testo(210, "20100", 8).testo(218, citta[1], 3).testo(224, "I", 3).testo(227, citta[0], 30)
        .testo(257, "CI", 4).testo(261, "AX" + std::to_string(100000 + i), 16).testo(277, "Comune", 15)
        .testo(337, "BASE", 5).testo(342, pensione ? "MP" : "BB", 5).testo(347, "IT", 2).testo(349, "IND", 3)
        .testo(355, "N", 1).testo(369, i % 2 ? "F" : "M", 1).testo(425, "N", 1).numero(436, 1, 2).numero(443, 14, 2)
        .testo(446, ddmmyy(2000, 3, 1 + i % 28), 6).testo(452, ddmmyy(1950 + i % 40, 1 + i % 12, 1 + i % 28), 6)
        .testo(458, yymmdd(2003, 5, arrivo), 6).testo(464, yymmdd(2003, 5, arrivo + 3), 6).numero(488, 1, 2)
        .numero(511, 1000 + i, 9);
    // Every third guest comes with a company. When i is a multiple of 3, i % 6 is 0 or 3, so only
    // companies 500 and 503 turn up here.
    if (i % 3 == 0)
        t.testo(80, kDitte[i % 6], 30).testo(112, "Viale Europa 1", 30).testo(142, kCitta[i % 6][0], 30)
            .testo(172, "00100", 8).numero(529, 1234567890 + i % 6, 11).numero(566, 500 + i % 6, 7);
    // Item code and price take 12 columns per item from column 580, and the price goes in as bare
    // digits, 9000 as 00009000, unlike the amounts importo writes. Half board adds item 3 in the
    // next 12 columns; both prices repeat those in kVoci.
    t.numero(370, 1, 2).numero(580, 1, 4).numero(584, 9000, 8);
    if (pensione) t.numero(372, 2, 2).numero(592, 3, 4).numero(596, 2500, 8);
    return t;
}

// A charge line of vfhadd01.dat or vfhadb01.dat, in lire of the old system.
Tracciato addebito(long carta, long camera, int i, int voce, long importo) {
    Tracciato t(42);
    t.numero(1, carta, 7).testo(8, yymmdd(2003, 5, 1 + i % 28), 6).testo(14, i % 7 ? "N" : "S", 1)
        .testo(15, i % 29 == 28 ? "D" : "A", 1).numero(16, voce, 4).numero(20, voce, 4).numero(24, camera, 5)
        .numero(29, importo, 8).numero(38, 1, 4).testo(42, "N", 1);
    return t;
}

void ospitiEAddebiti(const std::filesystem::path& folder) {
    {
        FileVecchio f(folder / "vfhalb01.dat");
        // Cards 500 to 503 with room and group 0. The charges in the next block go round the same
        // four cards, two lines on each.
        for (int i = 0; i < 4; ++i) f.add(ospite(500 + i, 0, 0, i + 5, 10, false));
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhadb01.dat");
        for (int i = 0; i < 8; ++i) f.add(addebito(500 + i % 4, 0, i, 6, 3000 + 500 * i));
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhacc01.dat");
        for (int i = 0; i < 6; ++i) {
            Tracciato t(54);
            // Rows 0 and 3 are of kind 2 with numbers 500 and 503; the other four are of kind 1
            // with numbers from 1001 to 1005.
            t.numero(1, i % 3 ? 1 : 2, 1).numero(2, i % 3 ? 1000 + i : 500 + i % 6, 6).testo(11, "F", 1)
                .numero(12, 7000 + i, 7).testo(20, yymmdd(2003, 4, 10 + i), 6).testo(26, i == 5 ? "S" : " ", 1)
                .numero(27, i % 2 ? 10000 : 0, 8).numero(47, 20000 + 1000 * i, 8);
            f.add(t);
        }
        f.chiudi();
    }
    {
        FileVecchio f(folder / "vfhcup01.dat");
        // One letter per reservation, so the string must be as long as the loop below runs.
        const char* lettere = "NSALN*C";
        for (int i = 0; i < 7; ++i) {
            Tracciato t(305);
            // The first date at column 40 is written year first and the one three days later at
            // column 218 day first: reservation 0 has 030601 and 040603.
            t.numero(1, 2000 + i, 7).testo(8, std::string(kCognomi[(i + 7) % 20]) + " " + kNomi[i % 10], 30)
                .numero(38, 1, 2).testo(40, yymmdd(2003, 6, 1 + 3 * i), 6).testo(46, i % 2 ? "Vista mare" : "", 40)
                .testo(126, i % 2 ? "MP" : "BB", 5).testo(139, "BASE", 5).testo(144, i == 2 ? kDitte[1] : "", 30)
                .testo(189, "02 55501" + std::to_string(i), 15).testo(204, std::string(1, lettere[i]), 1)
                .numero(207, 90000 + 10000 * i, 9).numero(216, 9 + i, 2).testo(218, ddmmyy(2003, 6, 4 + 3 * i), 6)
                .numero(224, 16, 2).numero(226, 20, 2).numero(228, 2, 3).testo(231, yymmdd(2003, 4, 1 + i), 6)
                .testo(237, yymmdd(2003, 5, 1 + i), 6).testo(252, "DBL", 3).numero(255, 1, 3);
            // A second room type follows the first one 6 columns on, for reservations 0, 3 and 6.
            if (i % 3 == 0) t.testo(258, "SGL", 3).numero(261, 1, 3);
            f.add(t);
        }
        f.chiudi();
    }
    FileVecchio f(folder / "vfhnw201.dat");
    for (int i = 0; i < 10; ++i) {
        // Five rows fall in 2002 and five in 1999. Two of the older ones are special cases: row 8
        // has an amount of 0 and row 9 a blank arrangement.
        const int anno = i < 5 ? 2002 : 1999;
        Tracciato t(229);
        t.numero(2, 300 + i, 6).testo(8, yymmdd(anno, 8, 12 + i), 6).numero(14, i % 2 ? 500 + i % 6 : 0, 7)
            .testo(21, std::string(kCognomi[(i + 3) % 20]) + " " + kNomi[(i + 3) % 10], 30).testo(53, "BASE", 5)
            .testo(58, i == 9 ? "" : "MP", 5).testo(63, "Via Verdi " + std::to_string(i + 1), 30)
            .testo(93, kCitta[i % 8][0], 30).testo(123, "20100", 5).testo(128, kCitta[i % 8][1], 3)
            .testo(131, "I", 3).testo(134, "CI", 4).testo(138, "BX" + std::to_string(200 + i), 16)
            .testo(154, "Comune", 15).testo(169, i % 2 ? "F" : "M", 1).numero(170, 101 + i, 5)
            .testo(207, yymmdd(anno, 8, 8 + i), 6).numero(222, i == 8 ? 0 : 360000 + 10000 * i, 8);
        f.add(t);
    }
    f.chiudi();
}

} // namespace

void writeOldInvoices(const std::filesystem::path& folder, long count, int items, std::uint64_t seed) {
    if (items < 1 || items > 45) throw std::invalid_argument("da 1 a 45 righe per documento");
    // The standard fixes this generator's output, and plain remainders are used in place of
    // library distributions, so the same seed gives the same file. Adding, dropping or moving a
    // draw changes the values that come after it.
    std::mt19937_64 rng(seed);
    FileVecchio f(folder / "vfhfat01.dat");
    for (long n = 0; n < count; ++n) {
        // Spreads the documents over days 0 to 364 in the order of their numbers.
        const int giorno = static_cast<int>(n * 365 / std::max(count, 1L));
        // For document 60 of 120 giorno is 182, which gives month 6 and day 15. Days stop at 28 so
        // that they suit February too; the price is that dates can step back, giorno 27 being 28
        // January and 28 being 1 January.
        const int mese = 1 + giorno / 31 % 12, dd = 1 + giorno % 28;
        const bool fattura = n % 3 != 2;
        Tracciato t(1489);
        t.testo(3, "1", 1).numero(4, n + 1, 6).testo(10, fattura ? "F" : "R", 1).numero(11, 1 + static_cast<long>(rng() % 5000), 7)
            .testo(18, yymmdd(2002, mese, dd), 6).numero(24, 101 + static_cast<long>(rng() % 20), 5);
        long totale = 0;
        for (int j = 0; j < items; ++j) {
            const Voce& v = kVoci[rng() % (sizeof kVoci / sizeof kVoci[0])];
            // Items without a list price cost between 5.00 and 54.99. Only they use a second draw,
            // so the number of draws depends on the items picked.
            const long importo = v.prezzo ? v.prezzo : 500 + static_cast<long>(rng() % 5000);
            totale += importo;
            // Each line takes 24 columns from 172 on: the code first, the amount 13 columns in and
            // the tax rate in the last two.
            const int p = 172 + 24 * j;
            t.numero(p, v.codice, 4).importo(p + 13, importo, 9).numero(p + 22, 10, 2);
        }
        // Prices include 10% tax. The net is rounded down and the tax is what remains, so the two
        // always add up to the total: 10000 splits into 9090 and 910.
        const long imponibile = totale * 100 / 110;
        t.numero(92, 10, 2).importo(94, imponibile, 9).importo(103, totale - imponibile, 9);
        // Most documents are paid at once, in cash or by card; every tenth is left open.
        const bool aperto = n % 10 == 9;
        // Drawn for open documents as well, where it goes unused, so that being open does not
        // shift the draws that follow.
        const bool carta = rng() % 2;
        // An open document differs in two places: this amount stays blank, and so does the payment
        // code at column 1411.
        if (!aperto) t.importo(29, totale, 9);
        t.importo(1261, totale, 9).numero(1315, 1 + static_cast<long>(rng() % 3), 3)
            .numero(1318, 8 + static_cast<long>(rng() % 12), 2)
            .testo(1380, std::string(kCognomi[n % 20]) + " " + kNomi[n % 10], 30).testo(1410, "N", 1)
            .testo(1411, aperto ? "" : carta ? "CAR" : "CON", 3).testo(1462, yymmdd(2002, mese, dd), 6)
            .testo(1468, yymmdd(2002, mese, dd), 6);
        // Receipts leave the company columns blank.
        if (fattura)
            t.numero(1297, 1234567890 + static_cast<long>(n % 6), 11).numero(1308, 500 + n % 6, 7).testo(1320, kDitte[n % 6], 30)
                .testo(1350, "Viale Europa 1", 30).testo(1425, kCitta[n % 6][0], 25).testo(1450, "00100", 8);
        f.add(t);
    }
    f.chiudi();
}

void writeOldStatistics(const std::filesystem::path& folder, int firstYear, int years) {
    for (int y = firstYear; y < firstYear + years; ++y) {
        char name[16];
        // Only the last two digits of the year go into the name, 2001 giving vfhpro01.dat, so
        // years a century apart would share a file.
        std::snprintf(name, sizeof name, "vfhpro%02d.dat", y % 100);
        FileVecchio f(folder / name);
        auto riga = [&](const char* tipo, const char* codice, long dettaglio, long base) {
            Tracciato t(38 + 18 * 11 + 9);
            t.testo(1, tipo, 2).testo(3, codice, 3).numero(6, dettaglio, 6);
            for (int m = 1; m <= 12; ++m) {
                // The summer months count three times the base; month and year add a little so
                // that the figures differ. Item 1 has base 2900, which in 2001 gives 2908 for
                // January and 8743 for June.
                const long v = base * (m >= 6 && m <= 9 ? 3 : 1) + m * 7 + (y % 100);
                // Amounts the old way, with thousands points and decimals after a comma.
                char b[40];
                std::snprintf(b, sizeof b, "%ld.%03ld,00", v / 1000, v % 1000);
                // Months are 18 columns apart and only the first 9 are filled. 8743 is written as
                // 8.743,00, while a value under 1000 goes in as plain digits, such as 48. The
                // largest figures, around 17000, fill the 9 columns exactly, so a higher base
                // would be cut.
                t.testo(38 + 18 * (m - 1), v >= 1000 ? b : std::to_string(v), 9);
            }
            f.add(t);
        };
        for (const Voce& v : kVoci) riga("01", "", v.stat, 2500 + v.codice * 400);
        for (const char* tipo : {"SGL", "DBL", "SUI"}) riga("06", tipo, 0, 40);
        riga("07", "", 1, 90);
        riga("08", "", 1, 88);
        riga("09", "", 0, 420);
        for (const char* naz : {"I", "D"}) riga("10", naz, 0, 150);
        for (const char* cat : {"IND", "VIP"}) riga("11", cat, 0, 200);
        f.chiudi();
    }
}

void writeOldGuests(const std::filesystem::path& folder, long count) {
    FileVecchio f(folder / "vfhall01.dat");
    for (long n = 0; n < count; ++n) {
        // Families of three: the first of each is the group's leader.
        const long carta = n + 1;
        // n % 3 is the distance back to the leader: cards 1, 2 and 3 all have group 1, card 4
        // starts group 4. A count that is not a multiple of 3 leaves the last family short.
        f.add(ospite(carta, 101 + n % 40, n % 3 ? carta - n % 3 : carta, static_cast<int>(n % 1000), 1 + static_cast<int>(n % 20), n % 2));
    }
    f.chiudi();
}

void writeOldCharges(const std::filesystem::path& folder, long count, long guests, std::uint64_t seed) {
    std::mt19937_64 rng(seed);
    FileVecchio f(folder / "vfhadd01.dat");
    for (long n = 0; n < count; ++n) {
        // The lower limit of 1 avoids a remainder by zero when guests is 0; the lines then all go
        // to card 1.
        const long carta = 1 + static_cast<long>(rng() % static_cast<std::uint64_t>(std::max(guests, 1L)));
        // Only items 5 to 8, the ones without a list price, are charged.
        const Voce& v = kVoci[4 + rng() % 4];
        f.add(addebito(carta, 101 + carta % 40, static_cast<int>(n % 1000), v.codice, 500 + static_cast<long>(rng() % 20000)));
    }
    f.chiudi();
}

void writeOldFiles(const std::filesystem::path& folder) {
    clienti(folder);
    ditteAgenzie(folder);
    camere(folder);
    codici(folder);
    listini(folder);
    writeOldInvoices(folder, 120, 4);
    sospesi(folder);
    writeOldStatistics(folder, 2001, 2);
    writeOldGuests(folder, 24);
    // The 24 repeats the number of guests written just before; a higher one would charge cards
    // that vfhall01.dat does not have.
    writeOldCharges(folder, 60, 24);
    ospitiEAddebiti(folder);
}

void makeConversionFolder(const std::filesystem::path& folder) {
    const std::filesystem::path sub = folder / kCartellaConversione;
    // Creates this one level only, so the hotel's folder must exist already. A folder left from an
    // earlier run is accepted.
    std::filesystem::create_directory(sub);
    for (const char* f : {F::ClientiAbituali, F::DitteAbituali, F::AgenzieAbituali, F::NumeriCamere, F::TipiCamere,
                          F::CodiciVari, F::VociFattura, F::Arrangiamenti, F::Tariffari, F::Calendari, F::Fatture,
                          F::Sospesi, F::Riepiloghi, F::RegistroAcconti, F::ContoCliente, F::ContoEsterni,
                          F::ClientiEsterni, F::DittaEsterni, F::SchedaCliente, F::DittaIntestataria, F::Arrangiamento,
                          F::SchedaPrenotazione, F::CamerePrenotazione, F::SchedaStoricoClienti,
                          F::DittaStoricoClienti, F::ArrangiamentoStoricoClienti})
        archives::createArchive(archives::archive(f), sub);
    writeOldFiles(sub);
}

} // namespace demo
