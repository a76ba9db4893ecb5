/*
 * Generates the rows of an invented hotel and hands each one to a Sink: master data first, then
 * stays with their cards, charges, documents and credits, then restaurant customers, statistics
 * and counters. One Builder does the work in a single pass, and its members carry the lists and
 * last numbers that later steps refer to. Random choices derive from the seed in the options, and
 * each stay draws from a generator of its own. Prices are kept in whole cents and days as day
 * numbers until a row is written. The two date helpers at the top serve the other steps as well.
 */
#include "programs/MakeDemoArchives/demo_hotel.h"
#include "programs/MakeDemoArchives/demo_bookingsheet.h"
#include "programs/MakeDemoArchives/demo_daylists.h"

#include "archives/definitions.h"
#include "archives/rules.h"
#include "platform/text/casefold.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <unordered_map>

namespace demo {

using text::Currency;
namespace A = archives;
namespace F = archives::file;

// ------------------------------------------------------------------ days
long dayNumber(std::string_view d) {
    // Counts days from 1 January 1970, so that spans are plain subtraction. The text is read as
    // YYYYMMDD by position, and std::stoi throws when a part has no digits. A day beyond the
    // month's end is not refused but runs on: 30 February 2023 gives the number of 2 March 2023.
    int y = std::stoi(std::string(d.substr(0, 4)));
    unsigned m = std::stoi(std::string(d.substr(4, 2)));
    unsigned dd = std::stoi(std::string(d.substr(6, 2)));
    // The year is taken to begin in March, which puts the leap day at its very end; January and
    // February belong to the year before.
    y -= m <= 2;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Days since 1 March, the term with 153 adding up month lengths of 31 and 30 days. For
    // 20240301 doy is 0, yoe 24 and era 5, so doe is 8766 and the result 5 * 146097 + 8766 -
    // 719468 = 19783. Adding -3 to the unsigned m wraps round to the right value.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + dd - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long>(doe) - 719468;
}

std::string dayText(long z) {
    // The inverse of dayNumber: 19783 becomes 739251, which is era 5 and day 8766 of it, then year
    // 24 and day 0 of the March year, hence 20240301. For years 0 to 9999 the text has eight
    // characters, so comparing texts orders the days too.
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365; without that, days late in the
    // era would slip into a following year.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    // mp counts from March: 0 to 9 are March to December, 10 and 11 are January and February, and
    // for those two the next line raises the year by one again.
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    const long y = static_cast<long>(yoe) + era * 400 + (m <= 2);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04ld%02u%02u", y, m, d);
    return buf;
}

namespace {

// ------------------------------------------------------------------ fixed data
struct Town { const char* name; const char* cap; const char* prov; const char* region; };
// Guests, companies and agencies take town, postcode and province from one row here, so the three
// fit together. A new town needs a region listed in kRegions and a province no other town uses,
// since the province is written as the sigla of a code.
const Town kTowns[] = {
    {"Milano", "20121", "MI", "LO"}, {"Como", "22100", "CO", "LO"},    {"Lecco", "23900", "LC", "LO"},
    {"Bergamo", "24121", "BG", "LO"}, {"Monza", "20900", "MB", "LO"},  {"Varese", "21100", "VA", "LO"},
    {"Brescia", "25121", "BS", "LO"}, {"Torino", "10121", "TO", "PI"}, {"Genova", "16121", "GE", "LI"},
    {"Bologna", "40121", "BO", "ER"}, {"Parma", "43121", "PR", "ER"},  {"Firenze", "50122", "FI", "TO"},
    {"Roma", "00184", "RM", "LA"},    {"Napoli", "80133", "NA", "CA"}, {"Verona", "37121", "VR", "VE"},
    {"Padova", "35122", "PD", "VE"},  {"Venezia", "30121", "VE", "VE"}, {"Bari", "70121", "BA", "PU"},
    {"Palermo", "90133", "PA", "SI"}, {"Trento", "38122", "TN", "TA"},
};
struct Region { const char* sigla; const char* name; };
const Region kRegions[] = {{"LO", "Lombardia"}, {"PI", "Piemonte"}, {"LI", "Liguria"}, {"ER", "Emilia Romagna"},
                           {"TO", "Toscana"},   {"LA", "Lazio"},    {"CA", "Campania"}, {"VE", "Veneto"},
                           {"PU", "Puglia"},    {"SI", "Sicilia"},  {"TA", "Trentino Alto Adige"}};
struct Nation { const char* sigla; const char* name; const char* lingua; const char* police; int weight; };
// The weights add up to 100 to match the draw from 1 to 100 in person(): 1 to 72 is Italy, 73 to
// 82 Germany, 83 to 86 France. Italy must stay first, being the fallback when no weight reaches
// the draw.
const Nation kNations[] = {
    {"I", "Italia", "I", "100000100", 72}, {"D", "Germania", "DE", "100000216", 10},
    {"F", "Francia", "FR", "100000215", 4}, {"GB", "Regno Unito", "EN", "100000219", 4},
    {"CH", "Svizzera", "DE", "100000241", 4}, {"A", "Austria", "DE", "100000203", 2},
    {"USA", "Stati Uniti d'America", "EN", "100000536", 2}, {"E", "Spagna", "ES", "100000239", 1},
    {"NL", "Paesi Bassi", "EN", "100000232", 1},
};
const char* kSurnames[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco",
    "Bruno", "Gallo", "Conti", "De Luca", "Mancini", "Costa", "Giordano", "Rizzo", "Lombardi", "Moretti",
    "Barbieri", "Fontana", "Santoro", "Mariani", "Rinaldi", "Caruso", "Ferrara", "Galli", "Martini", "Leone",
    "Longo", "Gentile", "Martinelli", "Vitale", "Serra", "Coppola", "De Santis", "D'Angelo", "Marchetti",
    "Parisi", "Villa", "Conte", "Fabbri", "Marini", "Dell'Orto", "Valentini", "Sciarrà", "Canè", "Pellegrini",
    "Farina", "Riva", "Monti", "Cattaneo", "Morelli", "Amato", "Testa", "Nicolò", "Pagano", "Sartori"};
const char* kForeignSurnames[] = {"Müller", "Jääskeläinen", "Schneider", "Lööf", "Müürsepp", "Dupont", "Martin",
                                  "Bernard", "Smith", "Jones", "Taylor", "Brown", "García", "Éluard", "Hébert",
                                  "De Vries", "Johnson", "Wagner"};
const char* kMaleNames[] = {"Marco", "Luca", "Giuseppe", "Andrea", "Francesco", "Alessandro", "Matteo", "Lorenzo",
                            "Davide", "Stefano", "Paolo", "Roberto", "Giovanni", "Nicolò", "Fabio", "Simone"};
const char* kFemaleNames[] = {"Giulia", "Francesca", "Chiara", "Sara", "Elena", "Anna", "Maria", "Laura",
                              "Silvia", "Valentina", "Alessia", "Federica", "Martina", "Elisa", "Paola", "Irene"};
const char* kForeignMale[] = {"Hans", "Klaus", "Peter", "Pierre", "Jean", "John", "David", "Michael", "Thomas"};
const char* kForeignFemale[] = {"Petra", "Ursula", "Marie", "Claire", "Emma", "Sarah", "Laura", "Julia"};
const char* kStreets[] = {"Via Roma", "Corso Italia", "Via Garibaldi", "Via Mazzini", "Piazza Duomo",
                          "Via Manzoni", "Viale Lombardia", "Via Dante", "Via Cavour", "Via Verdi",
                          "Via Volta", "Lungolago Trento"};
const char* kFirmWords[] = {"Meccanica", "Tessitura", "Officine", "Costruzioni", "Farmaceutica", "Logistica",
                            "Alimentari", "Serramenti", "Elettronica", "Caffè", "Città Studi", "Assicurazioni"};
const char* kFirmPlaces[] = {"Lariana", "Brianzola", "Lombarda", "del Lago", "Padana", "Alpina",
                             "Insubrica", "Ticinese", "dell'Adriatico", "Tirrenica"};
const char* kFirmForms[] = {"S.p.A.", "S.r.l.", "S.n.c.", "& C. S.a.s."};
// The ninth to eleventh names are foreign firms. parties() gives exactly these positions a foreign
// address, so an agency inserted before them would shift the match.
const char* kAgencies[] = {"Viaggi Lariani", "Lago Tours", "Italiatour Incoming", "Bell'Italia Viaggi",
                           "Comolago Travel", "Stella Alpina Viaggi", "Gran Tour Italia", "Primavera Viaggi",
                           "Alpen Reisen GmbH", "Voyages Soleil", "Lakeside Holidays Ltd", "Orizzonti Viaggi"};

// cents is a fixed unit price; 0 leaves the price to kListPrices, for items 1 to 4, or to the code
// that makes the charge. Several items may share a stat group, as Bar and Minibar do with 10.
struct Item { int code; const char* name; int vat; int stat; const char* dept; int cents; const char* kind; };
const Item kItems[] = {
    {1, "Pernottamento", 10, 1, "ARR", 0, " "},       {2, "Prima colazione", 10, 2, "ARR", 0, " "},
    {3, "Mezza pensione", 10, 3, "ARR", 0, " "},      {4, "Pensione completa", 10, 4, "ARR", 0, " "},
    {5, "Supplemento singola", 10, 1, "ARR", 1500, " "},
    {10, "Bar", 22, 10, "BAR", 0, " "},               {11, "Ristorante", 10, 11, "RIS", 0, " "},
    {12, "Minibar", 22, 10, "BAR", 0, " "},           {13, "Telefono", 22, 13, "VAR", 0, " "},
    {14, "Lavanderia", 22, 14, "VAR", 0, " "},        {15, "Garage", 22, 15, "VAR", 1500, " "},
    {16, "Centro benessere", 22, 16, "VAR", 2500, " "},
    {20, "Imposta di soggiorno", 0, 20, "VAR", 200, " "},
    {30, "Sconto", 10, 1, "ARR", 0, "D"},             {32766, "Note di credito", 0, 32766, "VAR", 0, " "},
};
// An unknown code gives the first item, the overnight stay, and no error, so a mistyped code would
// be booked as one.
const Item& item(int code) {
    for (const auto& i : kItems)
        if (i.code == code) return i;
    return kItems[0];
}

struct Board { const char* sigla; const char* name; const char* letter; int boardItem; };
// Stay::board indexes this table and kBoardNames alike, so both must keep the same order.
// boardItem is the item charged beside the room, 0 for none.
const Board kBoards[] = {{"RO", "Solo pernottamento", "S", 0}, {"BB", "Pernottamento e colazione", "C", 2},
                         {"HB", "Mezza pensione", "M", 3},    {"FB", "Pensione completa", "P", 4},
                         {"AI", "All inclusive", "A", 4}};
const char* kBoardNames[] = {"Solo Pernottamento", "Camera e Colazione", "Mezza Pensione", "Pensione Completa",
                             "All Inclusive"};
constexpr int kAllInclusive = 4;  // a suite's full board is all inclusive

// Prices in cents per person and night: lists BASSA, MEDIA, ALTA, AZIEN.
const char* kLists[] = {"BASSA", "MEDIA", "ALTA", "AZIEN"};
const char* kListNames[] = {"Bassa stagione", "Media stagione", "Alta stagione", "Convenzione aziende"};
// Rows follow kLists, columns are the item code minus 1: room, breakfast, half board, full board.
// A guest on half board at MEDIA pays item 1 at 6000 and item 3 at 3000, together 90.00 a night.
// season() and listOf() return the row, so the order of the lists is fixed.
const int kListPrices[4][5] = {{4500, 1000, 2500, 4000, 0}, {6000, 1200, 3000, 4800, 0},
                               {8000, 1500, 3500, 5500, 0}, {5500, 1000, 2800, 4500, 0}};

struct RoomType { const char* sigla; const char* name; int beds; int percent; };
// The percentages divide the twenty rooms of a floor and must add up to 100. A full floor has 4
// SGL, 11 DBL, 3 TRP and 2 SUI.
const RoomType kRoomTypes[] = {{"SGL", "Camera singola", 1, 20}, {"DBL", "Camera doppia", 2, 55},
                               {"TRP", "Camera tripla", 3, 15}, {"SUI", "Suite", 2, 10}};

struct PayForm { const char* sigla; const char* name; const char* cls; const char* commission; };
const PayForm kPayForms[] = {{"CON", "Contanti", "CONTA", " "},    {"CAR", "Carta di credito", "CARTA", "3"},
                             {"BAN", "Bancomat", "CARTA", "1"},    {"ASS", "Assegno", "ASSEG", " "},
                             {"BON", "Bonifico bancario", "CREDI", " "}, {"BUO", "Buono agenzia", "BUONO", " "},
                             {"EXT", "Addebito extra", "EXTRA", " "}};

// Gives generated names the form that typed ones have. Texts that went through already may be
// passed again, as happens with a guest's town on the card.
std::string up(std::string_view s) {
    std::string u = text::upper(s);
    for (char& c : u)
        if (c == '\'') c = '\xB4';  // the input normaliser's acute accent
    return u;
}

// Pads with zeros on the left but does not cut: digits(7, 3) is 007, digits(1234, 3) stays 1234.
// It expects n of zero or more, since a minus sign would land behind the zeros.
std::string digits(long n, int width) {
    std::string s = std::to_string(n);
    return s.size() >= static_cast<size_t>(width) ? s : std::string(width - s.size(), '0') + s;
}

std::string ddmmyyyy(const std::string& d) { return d.substr(6, 2) + "/" + d.substr(4, 2) + "/" + d.substr(0, 4); }

// Currency counts in ten-thousandths, hence the factor 100: 1500 cents become raw 150000, which is
// 15.00.
Currency cents(std::int64_t c) { return Currency::fromRaw(c * 100); }

// ------------------------------------------------------------------ randomness
class Rng {
public:
    // Seeds one apart must not give streams one step apart: the seed goes through the mix first.
    explicit Rng(std::uint64_t seed) : s_(seed) { s_ = next() ^ 0x5DEECE66Dull; }
    // The SplitMix64 generator: the state is a counter moved by a fixed step, and the result is a
    // mix of it. Being plain 64-bit arithmetic, it gives the same numbers for a seed with every
    // compiler and library, which the distributions of the standard library do not promise.
    std::uint64_t next() {
        std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Both ends are included, so range(1, 3) gives 1, 2 or 3. hi must not be below lo; with hi at
    // lo - 1 the divisor would be 0. A call takes exactly one number from the stream, so adding,
    // dropping or moving a call changes whatever is drawn after it.
    int range(int lo, int hi) { return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1)); }
    // The roll is 1 to 100, so 0 is never true and 100 always is; one number is used up in either
    // case.
    bool chance(int percent) { return range(1, 100) <= percent; }
    template <class T, size_t N> const T& pick(const T (&a)[N]) { return a[next() % N]; }

private:
    std::uint64_t s_;
};

// ------------------------------------------------------------------ the people
struct Person {
    // nation is a sigla of kNations and birthDay is YYYYMMDD. lingua may end in an asterisk, which
    // keeps the guest out of the presence figures.
    std::string name, sex, nation, lingua, birthPlace, birthDay, town, cap, prov, street, docType, docNo;
};

// A company or an agency. code is its position in the Builder's vector plus 1.
struct Party { int code; std::string name, street, cap, town, prov, nation, phone, vat, list; };

// One planned stay, drawn up in stays() before its rows are written. room, company, agency and
// regular are positions in the Builder's vectors, -1 meaning none for the last three, whose codes
// in the archives are one higher. Company and agency are not set together. The departure day is
// not a night of the stay. booking stays 0 for a walk-in, firstCard for guests who have not
// arrived.
struct Stay {
    int room = 0;
    long arrival = 0, departure = 0;
    int persons = 1;
    int board = 1;
    int company = -1, agency = -1, regular = -1;
    bool family = false;
    bool reserved = true;
    bool deposit = false;
    bool toCome = false;  // booked for today, the guests not arrived yet
    long firstCard = 0;
    long booking = 0;
    // Starts the stay's own generator, so that a change in what one stay draws leaves the choices
    // of the others alone.
    std::uint64_t seed = 0;
};

class Builder {
public:
    // The span includes both ends: with days at 1, first_ equals last_, the demonstration's today.
    // Options and sink are held by reference and must outlive the Builder.
    Builder(const Options& o, Sink& sink) : o_(o), sink_(sink), rng_(o.seed) {
        last_ = dayNumber(o.lastDay);
        first_ = last_ - o.days + 1;
    }

    // The order matters. Rooms, companies, agencies and regular guests must exist before stays()
    // picks among them; stays() collects the figures that statistics() writes; counters() closes
    // because it records the last card and booking numbers.
    Totals run() {
        masters();
        for (const Row& r : offerteSpeciali(last_)) add(F::OfferteSpeciali, r);
        stays();
        outsideCustomers();
        statistics();
        counters();
        return totals_;
    }

private:
    // -------------------------------------------------------------- writing
    void add(std::string_view file, const Row& r) {
        // The Builder's rows reach the sink only through here, which keeps the row total equal to
        // what was handed over.
        sink_.add(file, r);
        ++totals_.rows;
    }
    // Sums values by kind, detail and day; calls that agree in all three add to one entry. Tabs
    // separate the key, so neither kind nor detail may contain one, and statistics() splits it
    // again at the first and the last tab. The detail is cut at 20 characters, so two that agree
    // that far share an entry.
    void stat(const char* tipo, const std::string& detail, long day, Currency v) {
        std::string key = std::string(tipo) + '\t' + detail.substr(0, 20) + '\t' + dayText(day);
        stats_[key] += v.raw();
    }
    void count(const char* tipo, const std::string& detail, long day, int n) { stat(tipo, detail, day, Currency::fromUnits(n)); }

    Person person(Rng& r, const std::string& surname = {}, const std::string& nation = {}) {
        // Without the optional arguments everything is drawn. Relatives are made by passing the
        // leader's surname and nation; the given nation replaces the drawn one after the roll, and
        // the name lists then follow it.
        Person p;
        int w = r.range(1, 100), acc = 0;
        const Nation* n = &kNations[0];
        for (const auto& x : kNations) { acc += x.weight; if (w <= acc) { n = &x; break; } }
        if (!nation.empty())
            for (const auto& x : kNations) if (nation == x.sigla) n = &x;
        bool italian = std::string(n->sigla) == "I";
        p.sex = r.chance(50) ? "M" : "F";
        std::string last = !surname.empty() ? surname : italian ? r.pick(kSurnames) : r.pick(kForeignSurnames);
        std::string firstName = italian ? (p.sex == "M" ? r.pick(kMaleNames) : r.pick(kFemaleNames))
                                        : (p.sex == "M" ? r.pick(kForeignMale) : r.pick(kForeignFemale));
        p.name = up(last + " " + firstName);
        p.nation = n->sigla;
        // About one guest in a hundred gets the mark that presences() looks for.
        p.lingua = r.chance(1) ? std::string(n->lingua) + "*" : n->lingua;
        const Town& t = r.pick(kTowns);
        p.town = up(italian ? t.name : n->name);
        p.cap = italian ? t.cap : " ";
        p.prov = italian ? t.prov : " ";
        p.street = up(std::string(r.pick(kStreets)) + " " + std::to_string(r.range(1, 120)));
        const Town& b = r.pick(kTowns);
        p.birthPlace = italian ? up(std::string(b.name) + " " + b.prov + " I") : up(std::string(n->name) + " " + n->sigla);
        // Birthdays run from 1 January 1940 to 21900 days later, in December 1999.
        p.birthDay = dayText(dayNumber("19400101") + r.range(0, 60 * 365));
        p.docType = italian ? (r.chance(70) ? "CI" : "PAT") : "PA";
        p.docNo = (italian ? "A" : "X") + digits(r.range(1000000, 9999999), 7);
        return p;
    }

    // -------------------------------------------------------------- masters
    void masters() {
        {
            Row r(A::AnagraficaHotels::def());
            r.set("Numero", 1).set("NumeroHotel", 1).set("RagioneSociale", "HOTEL BELLAVISTA")
                .set("CodiceAssistenza", " ").set("Indirizzo", "LUNGOLAGO TRENTO 12").set("CAP", "22100")
                .set("Localita", "COMO").set("Provincia", "CO").set("Nazione", "ITALIA")
                .set("Telefono1", "031 271500").set("Fax", "031 271501").set("Modem", "01234560139")
                .set("Riferimento", "ALBERGO").set("Categoria", "4 STELLE");
            add(F::AnagraficaHotels, r);
        }
        struct Dest { int n; const char* name; const char* line; int type; };
        for (const Dest& d : {Dest{1, "Ufficio", "Ufficio", 1}, Dest{2, "Ricevimento", "RICEVIMENTO.TXT", 2},
                              Dest{3, "Cassa", "CASSA.TXT", 2}}) {
            Row r(A::Stampanti::def());
            r.set("NumeroHotel", 1).set("Numero", d.n).set("Destinazione", d.name).set("Linea", d.line)
                .set("TipoStampa", d.type);
            add(F::Stampanti, r);
        }
        {
            Row w(A::SetStampa::def());  // a Windows printer: compressed 8 pt, normal 10 pt
            w.set("TipoStampa", 1).set("Compresso", "  8  0  0  0  0  1 10  0  0  0  0  0")
                .set("Grassetto", "  0  0  0  0  0  1 66 66  0  0  0  0")
                .set("Corsivo", "  0  0  0  0  0  0  0  0  0  0  0  0")
                .set("Sottolineato", "  0  0  0  0  0  0  0  0  0  0  0  0");
            add(F::Stampanti, w);
            Row n(A::SetStampa::def());  // a dot-matrix printer on a port: ESC SI / ESC DC2
            n.set("TipoStampa", 2).set("Compresso", " 27 15  0  0  0  0 27 18  0  0  0  0")
                .set("Grassetto", "  0  0  0  0  0  2 88 66  0  0  0  0")
                .set("Corsivo", "  0  0  0  0  0  0  0  0  0  0  0  0")
                .set("Sottolineato", "  0  0  0  0  0  0  0  0  0  0  0  0");
            add(F::Stampanti, n);
        }
        // Room types and rooms, twenty rooms a floor.
        std::array<int, 4> perType{};
        for (int i = 0; i < o_.rooms; ++i) {
            // Each floor repeats one pattern of types: share is the position in percent, compared
            // with the running sums 20, 75, 90 and 100. Index 25 is position 5 on floor 2 with
            // share 25, so the room becomes number 206 of type DBL.
            int pos = i % 20, t = 0, acc = 0, share = pos * 100 / 20;
            for (int k = 0; k < 4; ++k) { acc += kRoomTypes[k].percent; if (share < acc) { t = k; break; } }
            rooms_.push_back({(i / 20 + 1) * 100 + pos + 1, t});
            ++perType[t];
        }
        for (int k = 0; k < 4; ++k) {
            Row r(A::TipiCamere::def());
            r.set("NumeroHotel", 1).set("Sigla", kRoomTypes[k].sigla).set("Descrizione", up(kRoomTypes[k].name))
                .set("Quantita", perType[k]).set("Tipologia", "C");
            add(F::TipiCamere, r);
        }
        {
            Row r(A::TipiCamere::def());
            r.set("NumeroHotel", 1).set("Sigla", "SRV").set("Descrizione", "LOCALI DI SERVIZIO").set("Quantita", 0)
                .set("Tipologia", "F");
            add(F::TipiCamere, r);
        }
        const char* attributes[] = {"VL BLC", "VL", "GRD", "BLC", "VL VSC", " "};
        for (const auto& room : rooms_) {
            Row r(A::NumeriCamere::def());
            // Code 0 of the boards below means not assigned, so rooms use 1 to 3: floors 1 to 5
            // are on board 1, 6 to 10 on board 2, higher ones on board 3.
            int floor = room.number / 100;
            r.set("NumeroHotel", 1).set("NumeroCamera", std::to_string(room.number))
                .set("TipoCamera", kRoomTypes[room.type].sigla).set("Attributi", rng_.pick(attributes))
                .set("PostiLetto", kRoomTypes[room.type].beds).set("Agibile", rng_.chance(5) ? "R" : "A")
                .set("NumeroTableau", floor <= 5 ? 1 : floor <= 10 ? 2 : 3);
            add(F::NumeriCamere, r);
        }
        const char* boards[] = {"Non assegnato", "Corpo centrale", "Ala lago", "Dependance"};
        for (int b = 0; b < 4; ++b) {
            Row r(A::Tableau::def());
            r.set("NumeroHotel", 1).set("Codice", b).set("Descrizione", up(boards[b]));
            add(F::Tableau, r);
        }
        for (const auto& room : rooms_) {
            Row r(A::Interni::def());
            r.set("Camera", std::to_string(room.number)).set("Interno", std::to_string(2000 + room.number));
            add(F::InterniTelefono, r);
        }
        // Items, arrangements, rate lists and the calendar.
        for (const auto& i : kItems) {
            Row r(A::VociFattura::def());
            r.set("NumeroHotel", 1).set("Codice", i.code).set("Descrizione", up(i.name)).set("AliquotaIva", i.vat)
                .set("GruppoFatturazione", i.code).set("GruppoStatistico", i.stat).set("TipoVoce", i.kind)
                .set("RichiestaQuantita", "N").set("Importo", cents(i.cents))
                .set("Gruppo", std::string(i.dept) == "ARR" ? "N" : "S").set("Reparto", i.dept);
            add(F::VociFattura, r);
        }
        for (const auto& b : kBoards) {
            Row n(A::NomiArrangiamenti::def());
            n.set("NumeroHotel", 1).set("Sigla", b.sigla).set("Descrizione", up(b.name)).set("Tipo", b.letter);
            add(F::Arrangiamenti, n);
            // Item 1 and the board's own item; RO has none and gets a single row. The amounts are
            // those of the MEDIA list, so HB shows 60.00 and 30.00.
            for (int code : {1, b.boardItem}) {
                if (code == 0) continue;
                Row r(A::Arrangiamenti::def());
                r.set("NumeroHotel", 1).set("Sigla", b.sigla).set("Descrizione", up(b.name)).set("CodiceVoce", code)
                    .set("Importo", cents(kListPrices[1][code - 1]));
                add(F::Arrangiamenti, r);
            }
        }
        for (int l = 0; l < 4; ++l) {
            Row n(A::NomiTariffari::def());
            n.set("NumeroHotel", 1).set("Sigla", kLists[l]).set("Descrizione", up(kListNames[l]));
            add(F::Tariffari, n);
            for (int code = 1; code <= 4; ++code) {
                Row r(A::Tariffari::def());
                r.set("NumeroHotel", 1).set("Sigla", kLists[l]).set("Descrizione", up(item(code).name))
                    .set("CodiceVoce", code).set("Importo", cents(kListPrices[l][code - 1]));
                add(F::Tariffari, r);
            }
        }
        // The calendar begins 30 days before the span and goes 400 days beyond today, well past
        // the latest departure of the stays, whose arrivals go up to 60 days ahead and last 14
        // nights at most.
        for (long d = first_ - 30; d <= last_ + 400; ++d) {
            Row r(A::Calendari::def());
            r.set("NumeroHotel", 1).set("Sigla", "STD").set("Descrizione", "STD").set("Data", dayText(d))
                .set("SiglaTariffario", kLists[season(d)]);
            add(F::Calendari, r);
        }
        codes();
        parties();
        otherArchives();
    }

    static int month(long d) { return std::stoi(dayText(d).substr(4, 2)); }
    // Returns a row of kListPrices: 2 for June to September, 1 for April, May and October, 0 for
    // the other months. Row 3, the company list, does not depend on the day and comes from
    // listOf().
    static int season(long d) {
        int m = month(d);
        return (m >= 6 && m <= 9) ? 2 : (m == 4 || m == 5 || m == 10) ? 1 : 0;
    }

    void codes() {
        // One table layout holds several kinds of code, told apart by Tipo, and its columns change
        // their use with the kind. For a payment form CAP carries the commission and Nazione the
        // class; for a nation CAP carries a running number, 010, 020 and so on.
        auto code = [&](const char* file, int tipo, const std::string& sigla, const std::string& name,
                        const char* prov, const char* region, const char* cap, const char* nation) {
            Row r(A::CodiciVari::def());
            r.set("NumeroHotel", 1).set("Tipo", tipo).set("Sigla", sigla).set("Descrizione", up(name))
                .set("Provincia", prov).set("Regione", region).set("CAP", cap).set("Nazione", nation);
            add(file, r);
        };
        for (const auto& p : kPayForms) code(F::CodiciVari, A::CodiciVari::kFormePagamento, p.sigla, p.name, " ", " ", p.commission, p.cls);
        code(F::CodiciVari, A::CodiciVari::kTipiDocumento, "CI", "Carta d'identità", " ", " ", " ", " ");
        code(F::CodiciVari, A::CodiciVari::kTipiDocumento, "PA", "Passaporto", " ", " ", " ", " ");
        code(F::CodiciVari, A::CodiciVari::kTipiDocumento, "PAT", "Patente di guida", " ", " ", " ", " ");
        code(F::CodiciVari, A::CodiciVari::kOperatori, "MR", "Mario Rossi", " ", " ", " ", " ");
        code(F::CodiciVari, A::CodiciVari::kOperatori, "LB", "Laura Bianchi", " ", " ", " ", " ");
        code(F::CodiciVari, A::CodiciVari::kOperatori, "GV", "Giulia Verdi", " ", " ", " ", " ");
        int n = 0;
        for (const auto& x : kNations) code(F::Comuni, A::CodiciVari::kNazioni, x.sigla, x.name, " ", " ", digits(++n * 10, 3).c_str(), " ");
        for (const auto& x : kRegions) code(F::Comuni, A::CodiciVari::kRegioni, x.sigla, x.name, " ", " ", " ", "I");
        n = 0;
        for (const auto& t : kTowns) {
            // A town gives two rows: one as province under its sigla, MI for Milano, and one as
            // municipality under its position, 001.
            code(F::Comuni, A::CodiciVari::kProvince, t.prov, t.name, t.prov, t.region, t.cap, "I");
            code(F::Comuni, A::CodiciVari::kComuni, digits(++n, 3), t.name, t.prov, t.region, t.cap, "I");
        }
        // Police code tables: the names are the code tables' descriptions.
        auto police = [&](const char* file, const db::TableDef& t, const std::string& name, const std::string& code) {
            // The column for the code is the second field of the table's definition, whatever its
            // name, so one lambda serves the tables of states, towns and documents. A new table
            // must have its code in that place.
            Row r(t);
            r.set("Descrizione", up(name)).set(t.fields[1].name, code);
            add(file, r);
        };
        for (const char* file : {F::PSWebAll, F::GuestWireB, F::GuestWireC, F::GuestWireD}) {
            for (const auto& x : kNations) police(file, A::Stati::def(), x.name, x.police);
            // Starting again for each file gives a town the same code in all four: Milano is 4
            // followed by 00013007.
            n = 0;
            for (const auto& t : kTowns) police(file, A::Comuni::def(), t.name, "4" + digits(13000 + ++n * 7, 8));
        }
        // The office of GuestWireD searches its states by the cards' siglas.
        for (const auto& x : kNations) police(F::GuestWireD, A::Stati::def(), x.sigla, x.police);
        // The police table holds the type as the office writes it, the apostrophe as an acute accent.
        police(F::PSWebAll, A::TipoDocumenti::def(), "CARTA D\xB4IDENTIT\xC0", "IDENT");
        police(F::PSWebAll, A::TipoDocumenti::def(), "Passaporto", "PASOR");
        police(F::PSWebAll, A::TipoDocumenti::def(), "Patente di guida", "PATEN");
    }

    Party party(int code, const std::string& name, const char* list) {
        Party p;
        // Used for companies and agencies alike; parties() changes the address of the foreign ones
        // afterwards. The tax number has eleven digits, drawn as six and five because the whole
        // would not fit the int of range().
        const Town& t = rng_.pick(kTowns);
        p.code = code;
        p.name = up(name);
        p.street = up(std::string(rng_.pick(kStreets)) + " " + std::to_string(rng_.range(1, 200)));
        p.cap = t.cap;
        p.town = up(t.name);
        p.prov = t.prov;
        p.nation = "I";
        p.phone = "0" + std::to_string(rng_.range(2, 99)) + " " + std::to_string(rng_.range(200000, 999999));
        p.vat = digits(rng_.range(100000, 999999), 6) + digits(rng_.range(10000, 99999), 5);
        p.list = list;
        return p;
    }

    void parties() {
        const long today = last_;
        // However small the hotel, there are at least 12 companies; from 24 rooms on it is one for
        // every two rooms, so 100 rooms give 50.
        int companies = std::max(12, o_.rooms / 2);
        for (int c = 1; c <= companies; ++c) {
            // Word, place and legal form move at different rates: company 1 is Meccanica Brianzola
            // S.r.l., company 13 Meccanica Padana S.r.l. The first 120 names all differ; after
            // that they repeat.
            std::string name = std::string(kFirmWords[(c - 1) % 12]) + " " + kFirmPlaces[((c - 1) / 12 + c) % 10] +
                               " " + kFirmForms[c % 4];
            Party p = party(c, name, "AZIEN");
            companies_.push_back(p);
            Row r(A::DitteAbituali::def());
            r.set("NumeroHotel", 1).set("Codice", c).set("RagioneSociale", p.name).set("Indirizzo", p.street)
                .set("CAP", p.cap).set("Localita", p.town).set("Provincia", p.prov).set("Nazione", p.nation)
                .set("Tariffario", p.list).set("Lingua", "I").set("Etichetta", "SPETT.LE").set("Telefono1", p.phone)
                .set("Fax", p.phone).set("TipoDitta", "AZ").set("PartitaIva", p.vat).set("CodiceFiscale", p.vat)
                .set("Interlocutore", up(std::string(rng_.pick(kMaleNames)) + " " + rng_.pick(kSurnames)))
                .set("DataInserimento", dayText(first_ - rng_.range(30, 900))).set("Selezionato", "N")
                .set("Commissione", c % 3 == 0 ? 5.0 : 0.0).set("Imp_Lordo", c % 2 ? "I" : "L")
                .set("PercIva", 22).set("CodiceCOGE", "C" + digits(c, 5));
            add(F::DitteAbituali, r);
        }
        int a = 0;
        for (const char* name : kAgencies) {
            Party p = party(++a, name, "MEDIA");
            // Changed before the push_back, so that reservations, account holders and invoices
            // written later carry the foreign address as well as the agency's own row.
            if (a == 9) { p.nation = "D"; p.town = "MÜNCHEN"; p.cap = "80331"; p.prov = " "; }
            if (a == 10) { p.nation = "F"; p.town = "LYON"; p.cap = "69001"; p.prov = " "; }
            if (a == 11) { p.nation = "GB"; p.town = "LONDON"; p.cap = "W1"; p.prov = " "; }
            agencies_.push_back(p);
            Row r(A::AgenzieAbituali::def());
            r.set("NumeroHotel", 1).set("Codice", a).set("RagioneSociale", p.name).set("Indirizzo", p.street)
                .set("CAP", p.cap).set("Localita", p.town).set("Provincia", p.prov).set("Nazione", p.nation)
                .set("DataContratto", dayText(first_ - rng_.range(30, 700))).set("Commissione", a % 2 ? 10.0 : 12.5)
                .set("Lingua", p.nation == "I" ? "I" : "EN").set("PartitaIva", p.vat).set("Telefono1", p.phone)
                .set("Interlocutore", up(std::string(rng_.pick(kFemaleNames)) + " " + rng_.pick(kSurnames)));
            add(F::AgenzieAbituali, r);
        }
        int clients = std::max(30, o_.rooms * 3);
        for (int c = 1; c <= clients; ++c) {
            Person p = person(rng_);
            // Kept whole, so that a stay by a regular guest puts the same name, birthday and
            // document on the card as in this row. Position c - 1 holds code c.
            regulars_.push_back(p);
            Row r(A::ClientiAbituali::def());
            r.set("NumeroHotel", 1).set("Codice", c).set("CognomeNome", p.name).set("Indirizzo", p.street)
                .set("CAP", p.cap).set("Localita", p.town).set("Provincia", p.prov).set("Nazione", p.nation)
                .set("Stato", p.nation).set("LuogoNascita", p.birthPlace).set("DataNascita", p.birthDay)
                .set("TipoDocumento", p.docType).set("NumeroDocumento", p.docNo)
                .set("AutoritaRilascioDocumento", "COMUNE DI " + p.town).set("DataRilascioDocumento", dayText(first_ - 1500))
                .set("Telefono1", "3" + digits(rng_.range(300000000, 499999999), 9)).set("Etichetta", p.sex == "M" ? "SIG." : "SIG.RA")
                .set("Tariffario", "MEDIA").set("TipoCliente", "IND").set("Lingua", p.lingua).set("Sesso", p.sex)
                .set("DataInserimento", dayText(first_ - rng_.range(10, 1500))).set("CapoFamiglia", "S")
                .set("ConsensoPrivacy", "S");
            add(F::ClientiAbituali, r);
            // The consent note: some signed more than a year ago.
            Row n(A::Note_Abituali::def());
            long signedOn = today - rng_.range(10, 600);
            n.set("CodiceCliente", c).set("Tipo", A::Note_Abituali::kTipoConsenso)
                .set("NumeroNota", A::Note_Abituali::kNotaConsenso)
                .set("Nota", ddmmyyyy(dayText(signedOn)) + " CONSENSO FIRMATO");
            add(F::NoteAbituali, n);
        }
    }

    void otherArchives() {
        for (int i = 0; i < std::max(1, o_.rooms / 30); ++i) {
            // Needs at least one room, or the range would be empty. Only the first day of the
            // closure is remembered in outOfOrder_; it lasts 20 days at most, and the users of
            // that list count with the full 20.
            const auto& room = rooms_[rng_.range(0, static_cast<int>(rooms_.size()) - 1)];
            long from = last_ - rng_.range(0, 40);
            Row r(A::Camere_Inagibili::def());
            r.set("NumeroHotel", 1).set("NumeroCamera", std::to_string(room.number)).set("DataInizio", dayText(from))
                .set("DataFine", dayText(from + rng_.range(2, 20))).set("Note", "LAVORI DI MANUTENZIONE");
            add(F::Generico, r);
            outOfOrder_.push_back({room.number, from});
        }
        const char* events[] = {"Festa di Sant'Abbondio", "Concerto sul lago", "Fiera del mobile", "Regata velica",
                                "Mercatini di Natale", "Sagra del pesce di lago", "Maratona del lago"};
        for (long d = first_; d <= last_ + 60; d += 29) {
            std::string t = dayText(d);
            // A leading zero of month or day turns into a blank: 20240301 becomes "2024 3 1" and
            // 20241105 becomes "202411 5".
            std::string amc = t.substr(0, 4) + (t[4] == '0' ? std::string(" ") + t[5] : t.substr(4, 2)) +
                              (t[6] == '0' ? std::string(" ") + t[7] : t.substr(6, 2));
            Row r(A::Manifestazioni::def());
            r.set("NumeroHotel", 1).set("AMC", amc).set("Descrizione", up(rng_.pick(events)));
            add(F::Manifestazioni, r);
        }
        for (long d = first_; d <= last_ + 90; d += 15) {
            Row r(A::Scheda_Scadenze::def());
            r.set("DataScadenza", dayText(d)).set("Importo", cents(rng_.range(20000, 500000)))
                .set("Pagato", d < last_ - 20 ? "S" : "N");
            add(F::Scadenze, r);
        }
        for (int i = 0; i < std::min<int>(20, static_cast<int>(rooms_.size())); ++i) {
            Row r(A::Tessere::def());
            r.set("NumeroTessera", digits(100000 + i * 37, 8)).set("NumeroCamera", std::to_string(rooms_[i].number));
            add(F::Tessere, r);
        }
    }

    // -------------------------------------------------------------- stays
    void stays() {
        std::vector<Stay> all;
        for (size_t ri = 0; ri < rooms_.size(); ++ri) {
            // Each room gets a chain of stays reaching 60 days beyond today. Every stay begins on
            // or after the day the one before ends, so no room is let twice for one night.
            long d = first_ + rng_.range(0, 2);
            while (d <= last_ + 60) {
                Stay s;
                s.room = static_cast<int>(ri);
                // Works out at 60 percent for 1 to 3 nights, 28 percent for 4 to 7 and 12 percent
                // for 8 to 14, as the second roll is made only when the first fails.
                int len = rng_.chance(60) ? rng_.range(1, 3) : rng_.chance(70) ? rng_.range(4, 7) : rng_.range(8, 14);
                s.arrival = d;
                s.departure = d + len;
                int beds = kRoomTypes[rooms_[ri].type].beds;
                // In three cases out of ten one bed stays empty, but a single room still has its
                // one guest.
                s.persons = std::max(1, beds - (rng_.chance(30) ? 1 : 0));
                s.family = s.persons > 1 && rng_.chance(60);
                s.board = rng_.range(0, 3);
                if (s.board == 3 && std::string(kRoomTypes[rooms_[ri].type].sigla) == "SUI") s.board = kAllInclusive;
                // The else keeps company and agency apart, which the choice of account holder and
                // price list relies on. Agencies get 18 percent of the remaining 78, about 14
                // stays in 100.
                if (rng_.chance(22)) s.company = rng_.range(0, static_cast<int>(companies_.size()) - 1);
                else if (rng_.chance(18)) s.agency = rng_.range(0, static_cast<int>(agencies_.size()) - 1);
                if (rng_.chance(15)) s.regular = rng_.range(0, static_cast<int>(regulars_.size()) - 1);
                // A stay after today can exist only as a booking, so it is reserved whatever the
                // roll says. The roll stands first and is therefore made for each stay.
                s.reserved = rng_.chance(85) || s.arrival > last_;
                s.deposit = s.reserved && s.company < 0 && rng_.chance(10);
                s.seed = rng_.next();
                bool blocked = false;
                // Counts with the longest closure, 20 days from its start. A stay that overlaps it
                // is dropped, yet d still moves past its departure, so the room is left empty for
                // that time. Leaving on the closure's first day is allowed.
                for (const auto& oo : outOfOrder_)
                    if (oo.room == rooms_[ri].number && s.departure > oo.from && s.arrival <= oo.from + 20) blocked = true;
                if (!blocked) all.push_back(s);
                int season_ = season(s.departure);
                // The fuller the season, the likelier new guests arrive on the day the last ones
                // leave: 75, 55 or 35 percent. Otherwise the room stands empty for 1 to 3 nights,
                // in low season for up to 6.
                int gap = rng_.chance(season_ == 2 ? 75 : season_ == 1 ? 55 : 35) ? 0 : rng_.range(1, season_ == 0 ? 6 : 3);
                d = s.departure + gap;
            }
        }
        // Numbers in order of registration.
        std::stable_sort(all.begin(), all.end(), [](const Stay& a, const Stay& b) {
            return a.arrival != b.arrival ? a.arrival < b.arrival : a.room < b.room;
        });
        int todays = 0;  // one in three of today's booked arrivals is still to come
        for (auto& s : all) {
            // Bookings and cards are numbered by arrival, companions right after their leader:
            // three guests following card 40 take 41 to 43, with firstCard 41. todays goes up only
            // for booked arrivals of today, so the 1st, 4th, 7th and so on of these are the late
            // ones and get no cards yet.
            if (s.reserved) s.booking = ++bookings_;
            s.toCome = s.reserved && s.arrival == last_ && todays++ % 3 == 0;
            if (s.arrival <= last_ && !s.toCome) { s.firstCard = cards_ + 1; cards_ += s.persons; }
        }
        // Now by departure: stay() issues its documents on that day, and this order makes the
        // numbers of invoices and receipts rise with their dates.
        std::stable_sort(all.begin(), all.end(), [](const Stay& a, const Stay& b) {
            return a.departure != b.departure ? a.departure < b.departure : a.room < b.room;
        });
        for (const auto& s : all) stay(s);
        extraReservations(all);
    }

    // Prices of the stay's board items on a day, cents per person.
    int listOf(const Stay& s, long day) const { return s.company >= 0 ? 3 : season(day); }

    // unit is in cents and is multiplied by qty. account is 1 for the main bill and 2 for extras
    // the guest pays apart.
    struct Charge { std::string day; int item; int qty; std::int64_t unit; int account; std::string text; };

    void stay(const Stay& s) {
        // Takes one stay through all its rows: the reservation, then for arrived guests the cards,
        // the account holder, the board lines and the charges, and after departure one document
        // per account with its takings or its open credit.
        Rng r(s.seed);
        const auto& room = rooms_[s.room];
        const std::string roomText = std::to_string(room.number);
        const Board& board = kBoards[s.board];
        const std::string arr = dayText(s.arrival), dep = dayText(s.departure);
        // The guest the room was booked for is the one who arrives.
        Person head = s.regular >= 0 ? regulars_[s.regular] : person(r);
        // A reservation whose guests have arrived is taken up: their cards carry its number.
        const bool arrived = s.arrival <= last_ && !s.toCome;
        // A booking whose guests arrived is A. Of the others, those after today and those without
        // an agency are C; D is left for an agency's booking due today, which draws on the
        // agency's allotment.
        if (s.reserved) reservation(s, r, arrived ? "A" : s.arrival > last_ || s.agency < 0 ? "C" : "D", head.name);
        if (!arrived) return;

        // Sorts the stay by departure: after today in house, within the last seven days recent,
        // earlier history. With today as day 100, departures 94 to 100 are recent and 93 is
        // history. Recent stays share the current files with the guests in house, the rest goes to
        // the history files.
        const bool inHouse = s.departure > last_;
        const bool recent = !inHouse && s.departure > last_ - 7;
        const bool history = !inHouse && !recent;
        const char* cardFile = history ? F::SchedaStoricoClienti : F::SchedaCliente;
        const char* chargeFile = history ? F::ContoStoricoClienti : F::ContoCliente;
        const char* boardFile = history ? F::ArrangiamentoStoricoClienti : F::Arrangiamento;
        const char* holderFile = history ? F::DittaStoricoClienti : F::DittaIntestataria;
        // The history files use the number that historyNumber makes from card number and arrival.
        // Rows of a stay must all go through here to stay linked, while the documents carry the
        // plain card number in both cases.
        auto number = [&](long inHouseNo) -> std::int64_t {
            return history ? A::historyNumber(static_cast<std::int32_t>(inHouseNo), arr) : inHouseNo;
        };
        const long leader = s.firstCard;
        const std::int64_t leaderNo = number(leader);
        // Extras move to account 2 when a company or an agency pays account 1, so that its invoice
        // holds only room, board, supplement and tax.
        const int extraAccount = s.company >= 0 || s.agency >= 0 ? 2 : 1;

        // Guest cards: the leader first, then the room's companions.
        std::vector<Person> party;
        const char* operators[] = {"MR", "LB", "GV"};
        const std::string op = r.pick(operators);
        for (int g = 0; g < s.persons; ++g) {
            // A family companion takes the leader's surname, found by cutting the name at the last
            // blank: DE LUCA MARCO gives DE LUCA. That works because the first names in the lists
            // are single words. Without a family both arguments are empty and person() draws
            // freely.
            Person p = g == 0 ? head : person(r, s.family ? head.name.substr(0, head.name.rfind(' ')) : std::string{}, s.family ? head.nation : std::string{});
            party.push_back(p);
            if (g > 0 && s.family) { p.town = head.town; p.cap = head.cap; p.prov = head.prov; p.street = head.street; }
            Row c(A::Scheda_Cliente::def());
            // The leader ties the cards of a room together: they share NumeroSchedina, and
            // companions name the leader in CodiceCapoCamera, in a family also in
            // CodiceCapoFamiglia. These links use leaderNo, already converted for history, so that
            // they match the leader's own NumeroProgressivo.
            c.set("NumeroHotel", 1).set("NumeroProgressivo", number(leader + g)).set("NumeroSchedina", 100000 + leader)
                .set("NumeroComponente", g + 1).set("CodiceClienteAbituale", g == 0 && s.regular >= 0 ? s.regular + 1 : 0)
                .set("CodiceDittaAbituale", s.company >= 0 ? companies_[s.company].code : 0).set("NumeroCamera", roomText)
                .set("DataArrivo", arr).set("DataPartenza", dep).set("NomeCliente", p.name).set("LuogoNascita", p.birthPlace)
                .set("DataNascita", p.birthDay).set("TipoDocumento", p.docType).set("NumeroDocumento", p.docNo)
                .set("AutoritaRilascioDocumento", p.nation == "I" ? "COMUNE DI " + p.town : up(p.town))
                .set("DataRilascioDocumento", dayText(s.arrival - r.range(200, 3000))).set("Residenza", p.town)
                .set("Indirizzo", p.street).set("Provincia", p.prov).set("Nazione", p.nation).set("Sesso", p.sex)
                .set("CAP", p.cap).set("Lingua", p.lingua).set("TipoCliente", tipoCliente(s.company >= 0, s.agency >= 0, s.departure - s.arrival, kRoomTypes[room.type].sigla))
                .set("CodiceAgenzia", s.agency >= 0 ? agencies_[s.agency].code : 0).set("OraArrivo", digits(r.range(12, 22), 2))
                .set("Partito", inHouse ? "N" : "S").set("DataPartenzaReale", inHouse ? std::string(" ") : dep)
                .set("ContoAutomatico", 1).set("CapoFamiglia", s.family && g == 0 ? "S" : "N")
                .set("CodiceCapoFamiglia", s.family && g > 0 ? leaderNo : 0).set("CapoGruppo", "N")
                .set("Commento", " ").set("AddebitoPeriodico", 1).set("ContoExtra", extraAccount)
                .set("ConsensoPrivacy", consensoPrivacy(leader + g, g == 0 && s.regular >= 0))
                .set("NumeroPrenotazione", s.booking).set("Stato", p.nation)
                .set("CodiceCapoCamera", g > 0 ? leaderNo : 0).set("NVoucher", s.agency >= 0 ? "V" + digits(s.booking, 6) : std::string(" "))
                .set("IdUser", op).set("CameraHotel", " ").set("Beverage", extraAccount).set("Food", extraAccount);
            add(cardFile, c);
            ++totals_.cards;
        }
        // The holder of the main account, for a company or an agency.
        const Party* holder = s.company >= 0 ? &companies_[s.company] : s.agency >= 0 ? &agencies_[s.agency] : nullptr;
        if (holder) {
            Row h(A::Ditta_Intestataria::def());
            // Company and agency have a code column each; the one that does not apply is written
            // as 0.
            h.set("NumeroHotel", 1).set("CodiceCliente", leaderNo).set("NumeroCamera", roomText)
                .set("CodiceDittaAbituale", s.company >= 0 ? holder->code : 0).set("RagioneSociale", holder->name)
                .set("Indirizzo", holder->street).set("CAP", holder->cap).set("Località", holder->town)
                .set("Provincia", holder->prov).set("PartitaIva", holder->vat).set("CodiceFiscale", holder->vat)
                .set("NumeroConto", 1).set("CodiceAgenzia", s.agency >= 0 ? holder->code : 0);
            add(holderFile, h);
        }
        {
            Row g(A::ARGB_Prenotazione::def());
            // A family of three or more counts one child, so three persons are 2 Adulti and 1
            // Ragazzi.
            int kids = s.family && s.persons > 2 ? 1 : 0;
            g.set("NumeroHotel", 1).set("NumeroPrenotazione", s.booking).set("CodiceCliente", leaderNo)
                .set("NumeroCamera", roomText).set("Adulti", s.persons - kids).set("Ragazzi", kids);
            add(history ? F::ARGBStorico : F::ARGBPrenotazione, g);
        }
        // Board lines: the room, the board, and the single-room supplement at its own amount.
        std::vector<int> boardItems{1};
        if (board.boardItem) boardItems.push_back(board.boardItem);
        for (int code : boardItems) {
            // A board line has one price, that of the arrival day, while the nightly charges below
            // look up the list for each night. A private guest arriving on 30 May for three nights
            // has 60.00 here for the room and is charged 60.00, 60.00 and, for 1 June, 80.00.
            int unit = kListPrices[listOf(s, s.arrival)][code - 1];
            Row b(A::Arrangiamento::def());
            b.set("NumeroHotel", 1).set("CodiceCliente", leaderNo).set("NumeroCamera", roomText)
                .set("Calendario", s.company >= 0 ? " " : "STD").set("Tariffario", s.company >= 0 ? "AZIEN" : "MEDIA")
                .set("Arrangiamento", board.sigla).set("VoceAddebito", code).set("Descrizione", up(item(code).name))
                .set("Quantità", s.persons).set("ImportoUnitario", cents(unit)).set("ImportoTotale", cents(unit * s.persons))
                .set("NumeroConto", 1).set("DataInizio", arr).set("DataFine", dep).set("Pacchetto", 1)
                .set("Importo", cents(unit));
            add(boardFile, b);
        }
        if (kRoomTypes[room.type].beds == 1) {
            Row b(A::Arrangiamento::def());
            b.set("NumeroHotel", 1).set("CodiceCliente", leaderNo).set("NumeroCamera", roomText).set("Arrangiamento", board.sigla)
                .set("VoceAddebito", 5).set("Descrizione", up(item(5).name)).set("Quantità", 1)
                .set("ImportoUnitario", cents(item(5).cents)).set("ImportoTotale", cents(item(5).cents)).set("NumeroConto", 1)
                .set("DataInizio", arr).set("DataFine", dep).set("Pacchetto", 1).set("Importo", cents(item(5).cents));
            add(boardFile, b);
        }
        // Charges night by night, up to the last day of the span.
        std::vector<Charge> charges;
        // A night is charged under the day it begins, so the departure day has none. Guests in
        // house are charged up to and including today.
        for (long d = s.arrival; d < s.departure && d <= last_; ++d) {
            const std::string day = dayText(d);
            for (int code : boardItems)
                charges.push_back({day, code, s.persons, kListPrices[listOf(s, d)][code - 1], 1, up(item(code).name)});
            if (kRoomTypes[room.type].beds == 1) charges.push_back({day, 5, 1, item(5).cents, 1, up(item(5).name)});
            // The tax ends after five nights: two persons staying seven nights pay 5 * 2 * 2.00 =
            // 20.00.
            if (d - s.arrival < 5) charges.push_back({day, 20, s.persons, item(20).cents, 1, up(item(20).name)});
            if (r.chance(30)) charges.push_back({day, 10, r.range(1, 4), r.range(250, 900), extraAccount, "BAR"});
            // Only guests on room only or breakfast (board item 0 or 2) are charged for the
            // restaurant; for half board and above the roll is not even made.
            if (board.boardItem < 3 && r.chance(15)) charges.push_back({day, 11, s.persons, r.range(2500, 6000), extraAccount, "RISTORANTE"});
            if (r.chance(10)) charges.push_back({day, 12, r.range(1, 3), r.range(300, 800), extraAccount, "MINIBAR"});
            if (r.chance(6)) charges.push_back({day, 15, 1, item(15).cents, extraAccount, "GARAGE, IVA È INCLUSA"});
            if (r.chance(4)) charges.push_back({day, 16, 1, item(16).cents, extraAccount, "CENTRO BENESSERE"});
        }
        // Stands before the branch for guests in house because their nights count in the figures
        // as well.
        presences(s, party);

        if (inHouse) {
            // Nothing is invoiced yet, so the charges stay N with a blank date, and a deposit is
            // recorded with its full amount still to be used.
            for (const auto& c : charges) charge(chargeFile, leaderNo, roomText, c, "N", " ");
            if (s.deposit) advance(s, r, leader, arr, nullptr);
            return;
        }
        // Departure: one document per account, then the takings or the pending credit.
        pendingStay_ = &s;
        pendingRoom_ = roomText;
        pendingArrival_ = arr;
        // The map deals with account 1 before account 2. Its pointers lead into charges, which
        // must not grow from here on or they would dangle.
        std::map<int, std::vector<const Charge*>> byAccount;
        for (const auto& c : charges) byAccount[c.account].push_back(&c);
        for (auto& [account, lines] : byAccount) {
            // With a holder, account 1 becomes an invoice. Account 2, and the single account of a
            // private guest, becomes a receipt.
            const bool invoice = account == 1 && holder;
            Doc doc;
            doc.type = invoice ? A::DatiFattura::kFattura : A::DatiFattura::kRicevuta;
            doc.day = dep;
            doc.number = nextNumber(doc.type, dep);
            doc.time = digits(r.range(7, 11), 2) + digits(r.range(0, 59), 2);
            for (const Charge* c : lines) {
                charge(chargeFile, leaderNo, roomText, *c, "S", dep);
                doc.lines.push_back(*c);
            }
            // 100.00 per person, the same sum that advance() records; the two formulas must be
            // changed together.
            const std::int64_t deposit = s.deposit && account == 1 ? 10000 * s.persons : 0;
            // Only an invoice can stay open, and 45 in 100 do. It then shows no takings, and
            // pendingCredit() follows it up.
            bool unpaid = invoice && r.chance(45);
            document(doc, s, head, holder, leader, roomText, account, unpaid ? 0 : deposit, unpaid, r);
            if (deposit && !unpaid) advance(s, r, leader, arr, &doc);
            if (unpaid) pendingCredit(doc, holder, head, leader, r);
        }
    }

    void charge(const char* file, std::int64_t client, const std::string& room, const Charge& c, const char* state,
                const std::string& invoiced) {
        // The amount is unit times qty, negative for a reversal. client must already be in the
        // numbering of the file given: converted for the history file, plain for the others.
        const Item& it = item(c.item);
        Row l(A::Conto_Cliente::def());
        l.set("NumeroHotel", 1).set("CodiceCliente", client).set("NumeroCamera", room).set("DataAddebito", c.day)
            .set("NumeroConto", c.account).set("VoceFattura", it.code).set("VoceAddebito", it.code)
            .set("Descrizione", c.text).set("Importo", cents(c.unit * c.qty)).set("Unitario", cents(c.unit))
            .set("Quantità", c.qty).set("Fatturato", state).set("DataFattura", invoiced);
        add(file, l);
        ++totals_.charges;
    }

    // total starts at 0 and is summed up by document(), so a Doc may go through there only once.
    // series is 1 for the hotel's documents and 2 for those of outside customers.
    struct Doc {
        std::string type, day, time;
        long number = 0;
        int series = 1;
        std::vector<Charge> lines;
        std::int64_t total = 0;
    };

    long nextNumber(const std::string& type, const std::string& day) {
        // Numbers run by type and year. A pair seen for the first time gets a counter at 0 from
        // operator[], so the first document of each year is number 1.
        return ++docNumbers_[type + day.substr(0, 4)];
    }

    void key(Row& row, const Doc& d) {
        // These five columns tie the rows of one document together, in the invoices and in the
        // credits alike, so each row about a document takes them from here.
        row.set("NumeroHotel", 1).set("DataEmissione", d.day).set("TipoDocumento", d.type).set("NDocumento", d.number)
            .set("Contatore", d.series);
    }

    void document(Doc& doc, const Stay& s, const Person& guest, const Party* holder, long leader,
                  const std::string& room, int account, std::int64_t deposit, bool unpaid, Rng& r, bool credit = false) {
        // Writes the lines, the VAT split, the header and, for a paid document, the takings. The
        // order is needed twice: total is complete only after the loop over the lines, and
        // building the header calls payForm(), whose choice the takings then use.
        std::map<int, std::int64_t> byVat;
        for (const auto& c : doc.lines) {
            const Item& it = item(c.item);
            const std::int64_t amount = c.unit * c.qty;
            doc.total += amount;
            byVat[it.vat] += amount;
            Row l(A::DettaglioFattura::def());
            key(l, doc);
            l.set("NumeroCamera", room).set("DataAddebito", c.day).set("CodiceVoce", it.code)
                .set("Descrizione", c.text).set("Quantità", c.qty).set("Importo", cents(amount)).set("Iva", it.vat);
            add(F::Fatture, l);
        }
        for (const auto& [vat, gross] : byVat) {
            // Takes the net out of a price that includes VAT, rounded half up in whole cents. 1500
            // at 22 percent is (150000 + 61) / 122 = 1230, leaving 270 of tax. As the tax is the
            // remainder, both always add up to the gross; at rate 0 the net is the gross.
            const std::int64_t taxable = (gross * 100 + (100 + vat) / 2) / (100 + vat);
            Row v(A::ScorporoFattura::def());
            key(v, doc);
            v.set("CodiceIva", vat).set("DescrizioneIva", vat ? "IVA AL " + std::to_string(vat) + "%" : std::string("ESENTE ART.10"))
                .set("Imponibile", cents(taxable)).set("Imposta", cents(gross - taxable));
            add(F::Fatture, v);
        }
        Row h(A::DatiFattura::def());
        // The account is tested along with the holder because account 2 of a company's stay is
        // addressed to the guest.
        h.set("NumeroHotel", 1).set("NomeDitta", holder && account == 1 ? holder->name : guest.name)
            .set("CodiceDitta", holder && account == 1 && s.company >= 0 ? holder->code : 0)
            .set("Indirizzo", holder && account == 1 ? holder->street : guest.street)
            .set("CAP", holder && account == 1 ? holder->cap : guest.cap)
            .set("Località", holder && account == 1 ? holder->town : guest.town)
            .set("Provincia", holder && account == 1 ? holder->prov : guest.prov)
            .set("PIva", holder && account == 1 ? holder->vat : std::string(" ")).set("TipoDocumento", doc.type)
            .set("NDocumento", doc.number).set("DataEmissione", doc.day).set("NCamera", room)
            .set("RiepAcc", credit ? A::DatiFattura::kNotaCredito : " ").set("NPersone", s.persons).set("NConto", account)
            .set("Tariffa", cents(kListPrices[listOf(s, s.arrival)][0])).set("NomeCliente", guest.name)
            .set("CodiceCliente", leader).set("CodiceAbituale", s.regular >= 0 ? s.regular + 1 : 0)
            .set("DataArrivo", dayText(s.arrival)).set("DataPartenza", dayText(s.departure))
            .set("FormaPagamento", unpaid || credit ? std::string(" ") : payForm(r, s, doc)).set("Annullato", "N")
            .set("Contatore", doc.series).set("CorrPagato", cents(unpaid || credit ? 0 : doc.total))
            .set("CorrNonPagato", cents(unpaid ? doc.total : 0)).set("Totale", cents(doc.total))
            .set("Note", credit ? "STORNO SU FATTURA" : " ").set("CodiceAgenzia", s.agency >= 0 ? agencies_[s.agency].code : 0)
            .set("NumeroPrenotazione", s.booking).set("Orario", doc.time).set("AnnullatoDaRiep", "N")
            .set("NVoucher", s.agency >= 0 ? "V" + digits(s.booking, 6) : std::string(" "))
            .set("Stato", holder && account == 1 ? holder->nation : guest.nation).set("CFiscale", " ");
        add(F::Fatture, h);
        ++totals_.documents;
        // An unpaid invoice has taken no money and a credit note takes none. Neither has called
        // payForm(), so lastForm_ would still hold the choice made for another document.
        if (unpaid || credit) {
            return;
        }
        // Takings at issue; a deposit already paid by transfer covers part of the bill.
        auto taking = [&](const std::string& form, std::int64_t amount) {
            Row t(A::Incassi::def());
            key(t, doc);
            t.set("Sigla", form).set("Importo", cents(amount)).set("Orario", doc.time).set("Nota", " ");
            add(F::Fatture, t);
        };
        const std::string form = lastForm_;
        // A total of 420.00 with a deposit of 200.00 gives two rows, 200.00 as BON and 220.00 in
        // the chosen form. Without a deposit, or with one that reaches the total, there is a
        // single row for the whole bill.
        if (deposit > 0 && deposit < doc.total) {
            taking("BON", deposit);
            taking(form, doc.total - deposit);
        } else {
            taking(form, doc.total);
        }
    }

    std::string payForm(Rng& r, const Stay& s, const Doc&) {
        const char* forms[] = {"CON", "CAR", "CAR", "BAN", "CAR", "CON", "ASS"};
        // Half of the agency stays pay by voucher. Repeated entries act as weights for the rest:
        // three in seven by card, two in cash, one each by BAN and ASS.
        lastForm_ = s.agency >= 0 && r.chance(50) ? "BUO" : r.pick(forms);
        return lastForm_;
    }

    void pendingCredit(const Doc& doc, const Party* holder, const Person& guest, long leader, Rng& r) {
        // Follows up an unpaid invoice: perhaps a credit note, perhaps the payment once due, then
        // one row with the balance. Of 300.00 with a credit note for 40.00, a later payment is
        // 260.00 and leaves 0; without it the row shows 40.00 paid and 260.00 open.
        long due = dayNumber(doc.day) + r.range(15, 75);
        std::int64_t paid = 0;
        // Now and then a credit note settles part of an invoice left unpaid.
        if (r.chance(6) && !doc.lines.empty()) {
            const Charge& back = doc.lines.back();
            Doc credit;
            credit.type = A::DatiFattura::kFatturaAccredito;
            // Held at today, so that no credit note is dated after the last day of the
            // demonstration.
            credit.day = dayText(std::min(last_, dayNumber(doc.day) + r.range(1, 10)));
            credit.number = nextNumber(credit.type, credit.day);
            credit.time = "1000";
            Charge reversed = back;
            reversed.text = "STORNO " + back.text.substr(0, 30);
            credit.lines.push_back(reversed);
            // The reversal is a charge of its own, negative, settled by the credit note.
            Charge minus = reversed;
            // The same amount appears with two signs: positive as the line of the credit note,
            // negative as a charge on the guest's account.
            minus.unit = -back.unit;
            minus.day = credit.day;
            // Must agree with the split in stay(): the invoice is dated on the departure, so day
            // last_ - 7 and earlier is history. The reversal then lands in the same file and under
            // the same number as the other charges of the stay.
            const bool history = dayNumber(doc.day) <= last_ - 7;
            charge(history ? F::ContoStoricoClienti : F::ContoCliente,
                   history ? A::historyNumber(static_cast<std::int32_t>(leader), pendingArrival_) : leader,
                   pendingRoom_, minus, "S", credit.day);
            // The stay noted by stay() supplies persons, dates and codes for the header. The final
            // true in the next call marks the credit note and suppresses payment form and takings.
            Stay s = *pendingStay_;
            document(credit, s, guest, holder, leader, pendingRoom_, 1, 0, false, r, true);
            paid += back.unit * back.qty;
            payment(doc, credit.day, "NAC", back.unit * back.qty);
        }
        // Invoices due after today remain open, as does about one in five of those already due.
        // The payment is for what the credit note has left.
        if (due <= last_ && r.chance(80)) {
            payment(doc, dayText(due), r.chance(70) ? "BON" : "ASS", doc.total - paid);
            paid = doc.total;
        }
        Row p(A::Sospesi::def());
        key(p, doc);
        p.set("CodiceDitta", holder ? holder->code : 0).set("NomeDitta", holder ? holder->name : guest.name)
            .set("CodiceCliente", leader).set("NomeCliente", guest.name).set("ImportoPagato", cents(paid))
            .set("ImportoDaPagare", cents(doc.total - paid));
        add(F::Sospesi, p);
    }

    void payment(const Doc& doc, const std::string& day, const char* form, std::int64_t amount) {
        Row p(A::Pagamenti::def());
        key(p, doc);
        p.set("DataPagamento", day).set("OrarioPagamento", "1130").set("FormaPagamento", form)
            .set("ImportoPagamento", cents(amount));
        add(F::Sospesi, p);
    }

    void advance(const Stay& s, Rng& r, long card, const std::string&, const Doc* usedOn) {
        // When the card yields no code, no row is written and no advance number is used up.
        auto code = A::guestAdvanceCode(card);
        if (!code) return;
        Row a(A::Registro_Acconti::def());
        const std::int64_t amount = 10000 * s.persons;
        // Paid 5 to 40 days before arrival, but not earlier than the first day of the span.
        const long paidOn = std::max(first_, s.arrival - r.range(5, 40));
        // usedOn decides the state of the advance. With a document the whole amount counts as used
        // and Restante is 0; with null Totale is 0, the document columns are blank and everything
        // remains.
        a.set("NumeroHotel", 1).set("TipoDocumento", "R").set("NDocumento", ++advances_).set("DataEmissione", dayText(paidOn))
            .set("Contatore", 3).set("Codice", *code).set("Totale", cents(usedOn ? amount : 0))
            .set("DataDoc", usedOn ? usedOn->day : std::string(" ")).set("TDoc", usedOn ? usedOn->type : std::string(" "))
            .set("NDoc", usedOn ? usedOn->number : 0).set("Importo", cents(amount)).set("Restante", cents(usedOn ? 0 : amount));
        add(F::RegistroAcconti, a);
    }

    void reservation(const Stay& s, Rng& r, const char* type, const std::string& guest = {}) {
        // Writes the header and one room row, and for guests still to come the board lines as
        // well. An empty guest name falls back to the regular guest or else to a drawn surname.
        const auto& room = rooms_[s.room];
        const Board& board = kBoards[s.board];
        const long registered = s.arrival - r.range(1, 90);
        const Party* firm = s.company >= 0 ? &companies_[s.company] : nullptr;
        const Party* agency = s.agency >= 0 ? &agencies_[s.agency] : nullptr;
        const Party* addr = firm ? firm : agency;
        // The room alone, item 1, for one night and all persons; the board is not included. Two
        // persons at 60.00 for three nights give a Prezzo of 120.00 and a Totale of 360.00.
        const std::int64_t price = kListPrices[listOf(s, s.arrival)][0] * s.persons;
        // An agency's booking taken up at check-in still names the allotment it drew on.
        const bool drawn = std::string(type) == "D" || (std::string(type) == "A" && s.firstCard > 0 && s.agency >= 0);
        // Filling this row may call allotment(), which writes its own rows at once, so an
        // allotment precedes the first booking that draws on it. The A rows of extraReservations()
        // have neither card nor agency and draw on none.
        Row h(A::Scheda_Prenotazione::def());
        h.set("NumeroHotel", 1).set("NumeroPrenotazione", s.booking).set("DataRegistrazione", dayText(registered))
            .set("DataModifica", dayText(registered)).set("OraRegistrazione", digits(r.range(8, 19), 2) + digits(r.range(0, 59), 2))
            .set("Operatore", agency ? "A" : " ").set("NomeCliente", !guest.empty() ? guest : s.regular >= 0 ? regulars_[s.regular].name : up(std::string(r.pick(kSurnames))))
            .set("CodiceCliente", s.regular >= 0 ? s.regular + 1 : 0).set("Ditta", firm ? firm->name : " ")
            .set("CodiceDitta", firm ? firm->code : 0).set("Agenzia", agency ? agency->name : " ")
            .set("CodiceAgenzia", agency ? agency->code : 0).set("Indirizzo", addr ? addr->street : " ")
            .set("CAP", addr ? addr->cap : " ").set("Località", addr ? addr->town : " ").set("Provincia", addr ? addr->prov : " ")
            .set("Telefono", addr ? addr->phone : " ").set("Calendario", firm ? " " : "STD").set("Listino", firm ? "AZIEN" : "MEDIA")
            .set("Trattamento", board.sigla).set("Prezzo", cents(price)).set("NumeroPersone", s.persons)
            .set("OraArrivo", r.range(12, 20)).set("TipoPrenotazione", type)
            .set("DataScadenza", std::string(type) == "O" ? dayText(std::min(s.arrival, last_ + r.range(3, 15))) : std::string(" "))
            .set("Commento", agency ? "<TO>" : firm ? "<AS>" : "<IND>").set("NVoucher", agency ? "V" + digits(s.booking, 6) : std::string(" "))
            .set("CodiceAllotment", drawn ? allotment(s.agency) : 0).set("Stato", "I").set("Nazione", "I")
            .set("IdUser", "MR").set("Pagamento", "S").set("TipoCliente", firm ? "AZI" : agency ? "AGE" : "IND");
        add(F::SchedaPrenotazione, h);
        const long nights = s.departure - s.arrival;
        Row l(A::Camere_Prenotazione::def());
        l.set("NumeroHotel", 1).set("NumeroPrenotazione", s.booking).set("DataArrivo", dayText(s.arrival))
            .set("DataPartenza", dayText(s.departure)).set("TipoCamera", kRoomTypes[room.type].sigla).set("QuantitàCamere", 1)
            .set("NumeroCamera", std::to_string(room.number)).set("DataRegistrazione", dayText(registered))
            .set("DataModifica", dayText(registered)).set("OraRegistrazione", "1000").set("TipoPrenotazione", type)
            .set("Trattamento", board.sigla).set("NumeroPersone", s.persons).set("Note", firm ? firm->name : " ")
            .set("Prezzo", cents(price)).set("Totale", cents(price * nights)).set("GiorniTariffa", 1)
            .set("CodiceAllotment", drawn ? allotment(s.agency) : 0).set("Food", 1).set("Beverage", 1)
            .set("OffertaS", offertaDellaRiga(s.booking));
        add(F::CamerePrenotazione, l);
        // These lines share a table with those of arrived guests but are keyed differently:
        // CodiceCliente holds the booking number, and the room gets an asterisk in front, 206
        // becoming *206. Without the asterisk a booking number could be taken for a card number.
        if (s.arrival > last_ || s.toCome) {  // a reservation not yet arrived keeps its own board lines
            for (int code : {1, board.boardItem}) {
                if (!code) continue;
                const int unit = kListPrices[listOf(s, s.arrival)][code - 1];
                Row b(A::Arrangiamento::def());
                b.set("NumeroHotel", 1).set("CodiceCliente", s.booking).set("NumeroCamera", "*" + std::to_string(room.number))
                    .set("Calendario", firm ? " " : "STD").set("Tariffario", firm ? "AZIEN" : "MEDIA").set("Arrangiamento", board.sigla)
                    .set("VoceAddebito", code).set("Descrizione", up(item(code).name)).set("Quantità", s.persons)
                    .set("ImportoUnitario", cents(unit)).set("ImportoTotale", cents(unit * s.persons)).set("NumeroConto", 1)
                    .set("DataInizio", dayText(s.arrival)).set("DataFine", dayText(s.departure)).set("Pacchetto", 1)
                    .set("Importo", cents(unit));
                add(F::Arrangiamento, b);
            }
        }
    }

    // One allotment ("R") per agency that draws on one, made when first needed.
    long allotment(int agency) {
        // The first call for an agency writes the allotment, later ones return the number kept. It
        // comes from the counter of the bookings, which stays() has already run through, so it is
        // higher than the number of any stay.
        auto found = allotments_.find(agency);
        if (found != allotments_.end()) return found->second;
        const long number = ++bookings_;
        allotments_[agency] = number;
        const Party& a = agencies_[agency];
        Row h(A::Scheda_Prenotazione::def());
        h.set("NumeroHotel", 1).set("NumeroPrenotazione", number).set("DataRegistrazione", dayText(first_ - 60))
            .set("DataModifica", dayText(first_ - 60)).set("OraRegistrazione", "0900").set("Operatore", " ")
            .set("NomeCliente", "Allotment").set("Agenzia", a.name).set("CodiceAgenzia", a.code).set("Indirizzo", a.street)
            .set("CAP", a.cap).set("Località", a.town).set("Provincia", a.prov).set("Telefono", a.phone).set("Calendario", "STD")
            .set("Listino", "MEDIA").set("Trattamento", "HB").set("NumeroPersone", 1).set("TipoPrenotazione", "R")
            .set("Stato", "I").set("Nazione", "I").set("IdUser", "MR").set("TipoCliente", "AGE");
        add(F::SchedaPrenotazione, h);
        Row l(A::Camere_Prenotazione::def());
        l.set("NumeroHotel", 1).set("NumeroPrenotazione", number).set("DataArrivo", dayText(first_))
            .set("DataPartenza", dayText(last_ + 90)).set("TipoCamera", "DBL").set("QuantitàCamere", 2)
            .set("DataRegistrazione", dayText(first_ - 60)).set("DataModifica", dayText(first_ - 60)).set("OraRegistrazione", "0900")
            .set("TipoPrenotazione", "R").set("Trattamento", "HB").set("NumeroPersone", 1).set("Note", a.name)
            .set("GiorniTariffa", 1).set("Food", 1).set("Beverage", 1);
        add(F::CamerePrenotazione, l);
        return number;
    }

    // Cancellations and the waiting list, which never occupy a room, and options, which hold
    // a room that is free on their nights, ahead of today, until they run out.
    void extraReservations(const std::vector<Stay>& stays) {
        std::map<int, std::vector<std::pair<long, long>>> busy;  // room index: nights taken
        for (const auto& s : stays) busy[s.room].push_back({s.arrival, s.departure});
        // The end is excluded in this list, hence 21: the first day and the 20 after it are
        // blocked, the same span that stays() keeps free.
        for (const auto& oo : outOfOrder_)
            for (size_t ri = 0; ri < rooms_.size(); ++ri)
                if (rooms_[ri].number == oo.room) busy[static_cast<int>(ri)].push_back({oo.from, oo.from + 21});
        // Two spans clash when each begins before the other ends, so nights from 10 to 12 and from
        // 12 to 15 go together in one room.
        auto isFree = [&](int room, long from, long to) {
            for (const auto& [a, d] : busy[room])
                if (a < to && from < d) return false;
            return true;
        };
        const char* kinds[] = {"O", "A", "W", "A", "O"};
        // At least five, so that each entry of kinds is tried once; 100 rooms over 60 days give
        // 30.
        const int n = std::max(5, o_.rooms * o_.days / 200);
        for (int i = 0; i < n; ++i) {
            Stay s;
            const bool option = std::string(kinds[i % 5]) == "O";
            bool found = false;
            // An option has thirty tries to find a free room and is dropped when none succeeds.
            // The other kinds hold no room, so their first draw is accepted.
            for (int attempt = 0; attempt < (option ? 30 : 1) && !found; ++attempt) {
                s.room = rng_.range(0, static_cast<int>(rooms_.size()) - 1);
                s.arrival = option ? rng_.range(static_cast<int>(last_ + 1), static_cast<int>(last_ + 60))
                                   : rng_.range(static_cast<int>(first_), static_cast<int>(last_ + 60));
                s.departure = s.arrival + rng_.range(1, 5);
                found = !option || isFree(s.room, s.arrival, s.departure);
            }
            if (!found) continue;
            // Entered at once, or a later option could be given the same nights.
            if (option) busy[s.room].push_back({s.arrival, s.departure});
            s.persons = kRoomTypes[rooms_[s.room].type].beds;
            s.board = rng_.range(0, 3);
            s.booking = ++bookings_;
            Rng r(rng_.next());
            reservation(s, r, kinds[i % 5]);
        }
    }

    // The front office's presence rows: each card counts on its own, one whose Lingua holds
    // "*" is left out; the room counts as occupied when one of its guests counts.
    void presences(const Stay& s, const std::vector<Person>& party) {
        // Adds arrivals, nights and departures to the statistics. Two counted guests staying from
        // 10 to 13 March give 2 arrivals on the 10th, 2 presences on the 10th, 11th and 12th each,
        // and 2 departures on the 13th. Nights and departures after today are left out.
        const Board& board = kBoards[s.board];
        const std::string type = kRoomTypes[rooms_[s.room].type].sigla;
        // The first match decides, so a family travelling for a company counts as Ditta. The
        // number of persons here is that of the stay, not only of the guests counted.
        const char* category = s.company >= 0 ? "Ditta" : s.family ? "Famiglia" : s.persons == 1 ? "Singoli" : "Privato";
        std::vector<const Person*> counted;
        for (const Person& p : party)
            if (p.lingua.find(A::Scheda_Cliente::kEscluso) == std::string::npos) counted.push_back(&p);
        // With nobody counted, the room itself must not appear as occupied either.
        if (counted.empty()) return;
        const int n = static_cast<int>(counted.size());
        // The same n is entered four times: overall, by category, by board letter and by board
        // name. These are separate breakdowns of one figure, not parts to be added up.
        auto all = [&](const char* family, long day) {
            count(family, A::Statistiche::kGenerale, day, n);
            count(family, category, day, n);
            count(family, board.letter, day, n);
            count(family, kBoardNames[s.board], day, n);
        };
        auto origins = [&](const char* naz, const char* pro, long day) {
            for (const Person* p : counted) {
                count(naz, p->nation, day, 1);
                // Only Italian guests have a province; for the others the field is blank.
                if (p->nation == "I") count(pro, p->prov, day, 1);
            }
        };
        if (s.arrival <= last_) {
            all(A::Statistiche::kArrivi, s.arrival);
            origins(A::Statistiche::kArriviNaz, A::Statistiche::kArriviPro, s.arrival);
        }
        if (s.departure <= last_) {
            all(A::Statistiche::kPartenze, s.departure);
            origins(A::Statistiche::kPartenzeNaz, A::Statistiche::kPartenzePro, s.departure);
        }
        for (long d = s.arrival; d < s.departure && d <= last_; ++d) {
            all(A::Statistiche::kPresenze, d);
            // One per room and night, however many guests it holds.
            count(A::Statistiche::kPresenzeNC, type, d, 1);
            origins(A::Statistiche::kPresenzeNaz, A::Statistiche::kPresenzePro, d);
        }
    }

    // -------------------------------------------------------------- outside customers
    void outsideCustomers() {
        // Customers have numbers of their own from 1, apart from the guest cards, with one
        // customer every second day of the span. They add nothing to the presence figures.
        long number = 0;
        for (long d = first_; d <= last_; d += 2) {
            ++number;
            Rng r(rng_.next());
            Person p = person(r);
            // Runs through E01 to E40 and starts again: number 1 gets E02, 39 gets E40 and 40 gets
            // E01.
            const std::string box = "E" + digits(number % 40 + 1, 2);
            const std::string day = dayText(d);
            Row c(A::Scheda_Cliente::def());
            c.set("NumeroHotel", 1).set("NumeroProgressivo", number).set("NumeroComponente", 1).set("NumeroCamera", box)
                .set("DataArrivo", day).set("DataPartenza", day).set("NomeCliente", p.name).set("Nazione", p.nation)
                .set("Partito", "S").set("DataPartenzaReale", day).set("CameraHotel", " ").set("Lingua", p.lingua);
            add(F::ClientiEsterni, c);
            Doc doc;
            doc.type = A::DatiFattura::kRicevuta;
            doc.series = 2;
            doc.day = day;
            // The key gives these receipts a count apart from the hotel's, though their type is
            // the same. A number can thus occur in both, and series 2 tells them apart.
            doc.number = nextNumber("Ristorante", day);
            doc.time = "2130";
            int covers = r.range(1, 6);
            doc.lines.push_back({day, 11, covers, r.range(2500, 4500), 1, "RISTORANTE"});
            if (r.chance(60)) doc.lines.push_back({day, 10, r.range(1, 4), r.range(300, 800), 1, "BAR"});
            for (const auto& line : doc.lines) {
                charge(F::ContoEsterni, number, box, line, "S", day);
            }
            // Filled only as far as document() needs it: one day and the covers as persons.
            // Company, agency and regular stay at -1, so the receipt goes to the customer.
            Stay s;
            s.arrival = s.departure = d;
            s.persons = covers;
            document(doc, s, p, nullptr, number, box, 1, 0, false, r);
        }
    }

    // -------------------------------------------------------------- statistics and counters
    void statistics() {
        std::map<std::string, std::int64_t> monthly;
        // stats_ is unordered, and its order may differ between libraries; sorting a copy makes
        // the rows come out in the same order everywhere.
        std::vector<std::pair<std::string, std::int64_t>> daily(stats_.begin(), stats_.end());
        std::sort(daily.begin(), daily.end());
        for (const auto& [k, v] : daily) {
            const size_t a = k.find('\t'), b = k.rfind('\t');
            const std::string tipo = k.substr(0, a), detail = k.substr(a + 1, b - a - 1), day = k.substr(b + 1);
            Row r(A::Dettaglio::def());
            r.set("NumeroHotel", 1).set("Tipo", tipo).set("Dettaglio", up(detail)).set("DataInserimento", day)
                .set("Valore", Currency::fromRaw(v));
            add(F::Dettaglio, r);
            // The first six characters of the day are the month, 202403 for March 2024, so each
            // monthly value is the sum of the daily rows written above.
            monthly[tipo + '\t' + detail + '\t' + day.substr(0, 6)] += v;
        }
        for (const auto& [k, v] : monthly) {
            const size_t a = k.find('\t'), b = k.rfind('\t');
            Row r(A::Riepiloghi::def());
            r.set("NumeroHotel", 1).set("Tipo", k.substr(0, a)).set("Dettaglio", up(k.substr(a + 1, b - a - 1)))
                .set("AnnoMese", k.substr(b + 1)).set("Valore", Currency::fromRaw(v));
            add(F::Riepiloghi, r);
        }
    }

    // A page of the demonstration's printers holds a one-page form (RAVER's 59 lines) with the
    // top margin of either type before it: 64 lines, where a new row's 60 would spill a sheet.
    static constexpr int kLunghezzaPagina = 64;

    void counters() {
        // Records the last numbers given, so it must follow everything that raises them;
        // PrenotazioniHotel includes the allotments and the extra reservations.
        Row r(A::Contatori::def());
        r.set("NumeroHotel", 1).set("Clienti", static_cast<std::int64_t>(regulars_.size()))
            .set("Ditte", static_cast<std::int64_t>(companies_.size())).set("Agenzie", static_cast<std::int64_t>(agencies_.size()))
            .set("ClientiCasa", cards_).set("PrenotazioniHotel", bookings_).set("LungPagComp", kLunghezzaPagina)
            .set("LungPagNoComp", kLunghezzaPagina).set("VarBook", A::Contatori::kVarBook);
        add(F::Contatori, r);
    }

    struct RoomInfo { int number; int type; };
    struct OutOfOrder { int room; long from; };

    const Options& o_;
    Sink& sink_;
    Rng rng_;
    long first_ = 0, last_ = 0;
    Totals totals_;
    std::vector<RoomInfo> rooms_;
    std::vector<OutOfOrder> outOfOrder_;
    std::vector<Party> companies_, agencies_;
    std::vector<Person> regulars_;
    // Raw currency values under the tabbed key that stat() builds.
    std::unordered_map<std::string, std::int64_t> stats_;
    // Last number given, by document type followed by the year.
    std::unordered_map<std::string, long> docNumbers_;
    // From the agency's position in agencies_ to the booking number of its allotment.
    std::map<int, long> allotments_;
    // Last numbers given, not the next ones free; the first of each is 1.
    long cards_ = 0, bookings_ = 0, advances_ = 0;
    // Set by payForm() while the header is built and read by document() right after.
    std::string lastForm_ = "CON";
    // The stay whose invoice a credit note refers to.
    const Stay* pendingStay_ = nullptr;
    // Set in stay() along with the pointer, which refers to that call's argument; all three are
    // good only until the call returns.
    std::string pendingRoom_, pendingArrival_;
};

} // namespace

// Each call works with a fresh Builder, so numbers start again and nothing carries over from one
// hotel to the next.
Totals makeHotel(const Options& options, Sink& sink) {
    Builder b(options, sink);
    return b.run();
}

} // namespace demo
