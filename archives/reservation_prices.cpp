#include "archives/reservation_prices.h"

#include "archives/definitions.h"
#include "archives/queries.h"
#include "archives/rules.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/text/casefold.h"
#include "platform/text/dates.h"
#include "platform/text/vb.h"

#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace archives {

using text::Currency;

// ---------------------------------------------------------------- the rules of an offer
bool offerEligible(const SpecialOffer& o, int arrivalWeekday, long nights) {
    if (o.AttivaGGSettimana == OfferteSpeciali::kSi) {
        // A GGSettimana too short for the day leaves the day allowed, as a missing character is no "0".
        const size_t at = static_cast<size_t>(arrivalWeekday);
        if (at < o.GGSettimana.size() && o.GGSettimana[at] == OfferteSpeciali::kGiornoEscluso) return false;
    }
    if (o.SoggiornoMinimo > 0 && nights != o.SoggiornoMinimo) return false;
    if (o.SoggiornoMinimo2 > 0 && nights < o.SoggiornoMinimo2) return false;
    return true;
}

bool inDiscountWindow(const SpecialOffer& o, long t) {
    const long D = o.DopoTotGiorni, cycle = o.DopoTotGiorni + o.PerNumeroGiorni;
    // A cycle of no nights (or fewer, which no offer means) has no position for any night.
    if (cycle <= 0) return false;
    long p;
    if (t < cycle) p = t;
    else if (o.Ripetere == OfferteSpeciali::kSi) p = t % cycle;
    else return false;
    return p >= D;
}

Currency discounted(Currency price, double percent) {
    // The percentage as an amount of four decimals, then one exact product rounded to cents.
    const text::Int128 rest = Currency::fromUnits(100).raw() - Currency::fromDouble(percent).raw();
    const text::Int128 scale = Currency::fromUnits(100).raw();
    constexpr std::int64_t kCent = Currency::kScale / 100;
    return Currency::fromRaw(text::divRoundHalfEven(text::Int128(price.raw()) * rest, scale * kCent) * kCent);
}

bool chargedOn(long t, long every) {
    if (every == 0) every = 1;
    return t % every == 0;
}

// ---------------------------------------------------------------- the archives
namespace {

constexpr int kHotel = 1;

db::Value hotel() { return db::Value::integer(kHotel); }

bool isLodging(std::string_view classe) { return classe == kClasseAlloggio; }

// The class condition on an item code, as every reader of the board items writes it.
std::string classCondition(const char* field, bool lodging) {
    return std::string(" and ") + field + " In (Select Codice From VociFattura In 'VociFattura.mdb' Where Reparto " +
           (lodging ? "=" : "<>") + " 'ARR')";
}

std::string textOf(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }
long wholeOf(const db::Value& v) { return v.isNull() ? 0 : v.toLong(); }
Currency moneyOf(const db::Value& v) { return v.isNull() ? Currency() : v.toCurrency(); }

// A board line of a reserved room, with the days it covers.
struct BoardLine {
    std::optional<std::string> DataInizio, DataFine;
    int VoceAddebito = 0;
    long Pacchetto = 0;
    std::string Tariffario, Calendario;
    Currency ImportoUnitario;
    long Quantità = 0;

    bool covers(const std::string& k) const {
        return DataInizio && DataFine && text::collate(*DataInizio, k) <= 0 && text::collate(*DataFine, k) > 0;
    }
};

// Texts that the archives hold equal (they compare without regard to case) give one key.
std::string caseless(std::string_view text) { return text::upper(text); }

// A reservation number and a room, as a key that the archives' comparison makes equal.
std::string roomKey(std::int64_t number, std::string_view room) {
    return std::to_string(number) + '\t' + caseless(room);
}

// The calendars and rate lists, each look-up made once. A calendar is read whole at its first
// look-up, as its days have no index to be found by.
class RememberedPrices : public PriceTables {
public:
    RememberedPrices(db::Database calendars, db::Database rateLists)
        : calendars_(calendars), archive_(std::move(calendars), std::move(rateLists)) {}
    std::optional<std::string> rateListOn(int h, std::string_view calendar, std::string_view day) override {
        auto [days, fresh] = calendarDays_.try_emplace(std::string(calendar));
        if (fresh) {
            db::Recordset rs = calendars_.openRecordset(
                "Select Data, SiglaTariffario From Calendari Where NumeroHotel = ? and Sigla = ?",
                db::RecordsetType::Snapshot, {db::Value::integer(static_cast<std::int16_t>(h)), db::Value(calendar)});
            const db::Field d = rs.field(0), list = rs.field(1);
            for (; !rs.eof(); rs.moveNext())
                if (!d.value().isNull())
                    days->second.try_emplace(caseless(d.value().toText()), list.value().isNull()
                                                                               ? std::nullopt
                                                                               : std::optional(list.value().toText()));
        }
        auto it = days->second.find(caseless(day));
        return it == days->second.end() ? std::nullopt : it->second;
    }
    std::optional<Currency> listPrice(int h, std::string_view rateList, int item) override {
        std::string k(rateList);
        k += '\t';
        k += std::to_string(item);
        auto [it, fresh] = prices_.try_emplace(std::move(k));
        if (fresh) it->second = archive_.listPrice(h, rateList, item);
        return it->second;
    }

private:
    db::Database calendars_;
    ArchivePriceTables archive_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::optional<std::string>>> calendarDays_;
    std::unordered_map<std::string, std::optional<Currency>> prices_;
};

db::Database openArchive(const char* file, const std::filesystem::path& folder) {
    return db::Database::open(file, folder, true);
}

} // namespace

struct ReservationPrices::Archives {
    Archives(const std::filesystem::path& folder)
        : rooms(openArchive(file::CamerePrenotazione, folder)),
          boardLines(openArchive(file::Arrangiamento, folder)),
          arrangements(openArchive(file::Arrangiamenti, folder)),
          items(openArchive(file::VociFattura, folder)),
          prices(openArchive(file::Calendari, folder), openArchive(file::Tariffari, folder)) {
        const std::filesystem::path where = files::resolve(folder.empty() ? files::archivesFolder() : folder,
                                                           file::OfferteSpeciali);
        if (files::exists(where)) {
            db::Database o = openArchive(file::OfferteSpeciali, folder);
            if (o.hasTable(OfferteSpeciali::kTable)) offers = std::move(o);
        }
    }

    // OffertaS of the room line as stored; empty when the line is not there. The archive has no
    // index to find one line by: the lines of the hotel are read once, the first of each key kept.
    const std::string& roomOffer(std::int32_t reservation, std::string_view room) {
        if (!roomOffers_) {
            roomOffers_.emplace();
            db::Recordset rs = rooms.openRecordset(
                "Select NumeroPrenotazione, NumeroCamera, OffertaS From Camere_Prenotazione Where NumeroHotel = ?",
                db::RecordsetType::Snapshot, {hotel()});
            const db::Field number = rs.field(0), camera = rs.field(1), offer = rs.field(2);
            for (; !rs.eof(); rs.moveNext()) {
                if (number.value().isNull() || camera.value().isNull()) continue;
                roomOffers_->try_emplace(roomKey(number.value().toLong(), camera.value().toText()), textOf(offer.value()));
            }
        }
        static const std::string none;
        auto it = roomOffers_->find(roomKey(reservation, room));
        return it == roomOffers_->end() ? none : it->second;
    }

    // The room's board lines of the item class over every day, in the archive's order; a night
    // takes those that cover it, as the night's own selection by date would. As for the room
    // lines, the board lines of the class are read once for every room.
    const std::vector<BoardLine>& boardLinesOf(std::int32_t reservation, std::string_view room, bool lodging) {
        auto& byRoom = boardLines_[lodging];
        if (!byRoom) {
            byRoom.emplace();
            // The walk's criterion over the selection repeats its own conditions.
            db::Recordset rs = boardLines.openRecordset(
                "Select CodiceCliente, NumeroCamera, DataInizio, DataFine, VoceAddebito, Pacchetto, Tariffario, "
                "Calendario, ImportoUnitario, Quantità From Arrangiamento Where NumeroHotel = ?" +
                    classCondition("VoceAddebito", lodging),
                db::RecordsetType::Snapshot, {hotel()});
            const db::Field client = rs.field(0), camera = rs.field(1), from = rs.field(2), to = rs.field(3),
                            item = rs.field(4), package = rs.field(5), list = rs.field(6), calendar = rs.field(7),
                            unit = rs.field(8), quantity = rs.field(9);
            for (; !rs.eof(); rs.moveNext()) {
                if (client.value().isNull() || camera.value().isNull()) continue;
                BoardLine l;
                if (!from.value().isNull()) l.DataInizio = from.value().toText();
                if (!to.value().isNull()) l.DataFine = to.value().toText();
                l.VoceAddebito = static_cast<int>(wholeOf(item.value()));
                l.Pacchetto = wholeOf(package.value());
                l.Tariffario = textOf(list.value());
                l.Calendario = textOf(calendar.value());
                l.ImportoUnitario = moneyOf(unit.value());
                l.Quantità = wholeOf(quantity.value());
                (*byRoom)[roomKey(client.value().toLong(), camera.value().toText())].push_back(std::move(l));
            }
        }
        static const std::vector<BoardLine> none;
        auto it = byRoom->find(roomKey(reservation, std::string(1, Arrangiamento::kRigaPrenotazione) + std::string(room)));
        return it == byRoom->end() ? none : it->second;
    }

    // The item codes of an arrangement in the item class, in the archive's order.
    const std::vector<int>& arrangementItems(std::string_view sigla, bool lodging) {
        auto [it, fresh] = arrangementItems_.try_emplace({std::string(sigla), lodging});
        if (!fresh) return it->second;
        db::Recordset rs = arrangements.openRecordset(
            "Select * From Arrangiamenti Where NumeroHotel = ? and Sigla = ?" + classCondition("CodiceVoce", lodging),
            db::RecordsetType::Snapshot, {hotel(), db::Value(sigla)});
        for (; !rs.eof(); rs.moveNext())
            it->second.push_back(static_cast<int>(wholeOf(rs.value(Arrangiamenti::CodiceVoce))));
        return it->second;
    }

    // Importo of the item, when the item is there.
    const std::optional<Currency>& itemPrice(int code) {
        auto [it, fresh] = itemPrices_.try_emplace(code);
        if (fresh) {
            db::Recordset rs = items.openRecordset("Select * From VociFattura Where NumeroHotel = ? and Codice = ?",
                                                   db::RecordsetType::Snapshot, {hotel(), db::Value(code)});
            if (!rs.eof()) it->second = moneyOf(rs.value(VociFattura::Importo));
        }
        return it->second;
    }

    // The code of the first standard offer valid on the day k, in the archive's order.
    const std::optional<std::string>& standardOffer(const std::string& k) {
        auto [it, fresh] = standardOffers_.try_emplace(k);
        if (fresh && offers.isOpen()) {
            db::Recordset rs = offers.openRecordset(
                "Select * From OfferteSpeciali Where NumeroHotel = ? and Standard = ? and DataInizio <= ? and "
                "DataFine >= ?",
                db::RecordsetType::Snapshot, {hotel(), db::Value(OfferteSpeciali::kStandard), db::Value(k), db::Value(k)});
            if (!rs.eof()) it->second = textOf(rs.value(OfferteSpeciali::Sigla));
        }
        return it->second;
    }

    // The offer that the room line's OffertaS gives the night k, if any.
    const SpecialOffer* offerOf(const std::string& stored, const std::string& k) {
        if (isBlank(stored)) return nullptr;
        const std::string* code = &stored;
        if (text::TrimView(stored) == OfferteSpeciali::kDelGiorno) {
            const std::optional<std::string>& standard = standardOffer(k);
            if (!standard) return nullptr;
            code = &*standard;
        }
        const std::optional<SpecialOffer>& o = offer(*code);
        return o ? &*o : nullptr;
    }

    const std::optional<SpecialOffer>& offer(const std::string& sigla) {
        auto [it, fresh] = offers_.try_emplace(sigla);
        if (fresh && offers.isOpen()) {
            db::Recordset rs = offers.openRecordset("Select * From OfferteSpeciali Where NumeroHotel = ? and Sigla = ?",
                                                    db::RecordsetType::Snapshot, {hotel(), db::Value(sigla)});
            if (!rs.eof()) {
                namespace O = OfferteSpeciali;
                SpecialOffer o;
                o.AttivaGGSettimana = static_cast<int>(wholeOf(rs.value(O::AttivaGGSettimana)));
                o.GGSettimana = textOf(rs.value(O::GGSettimana));
                o.SoggiornoMinimo = wholeOf(rs.value(O::SoggiornoMinimo));
                o.SoggiornoMinimo2 = wholeOf(rs.value(O::SoggiornoMinimo2));
                o.ApplTarif = textOf(rs.value(O::ApplTarif));
                o.DopoTotGiorni = wholeOf(rs.value(O::DopoTotGiorni));
                o.PerNumeroGiorni = wholeOf(rs.value(O::PerNumeroGiorni));
                o.Ripetere = static_cast<int>(wholeOf(rs.value(O::Ripetere)));
                const db::Value& percent = rs.value(O::ScontoApplicato);
                o.ScontoApplicato = percent.isNull() ? 0.0 : percent.toDouble();
                it->second = std::move(o);
            }
        }
        return it->second;
    }

    db::Database rooms, boardLines, arrangements, items, offers;
    RememberedPrices prices;

private:
    std::optional<std::unordered_map<std::string, std::string>> roomOffers_;
    std::optional<std::unordered_map<std::string, std::vector<BoardLine>>> boardLines_[2];
    std::map<std::pair<std::string, bool>, std::vector<int>> arrangementItems_;
    std::unordered_map<int, std::optional<Currency>> itemPrices_;
    std::unordered_map<std::string, std::optional<std::string>> standardOffers_;
    std::unordered_map<std::string, std::optional<SpecialOffer>> offers_;
};

namespace {

text::Date dateArgument(std::string_view text, const char* what, std::int32_t reservation, std::string_view room) {
    if (auto d = text::parseDdmmyyyy(text)) return *d;
    throw PriceError("Prenotazione " + std::to_string(reservation) + ", camera " + text::Trim(room) + ": " + what +
                     " '" + std::string(text) + "' non valida (gg/mm/aaaa)");
}

// The day after the archive date d (yyyymmdd, a real day), in place: the nights of a stay
// follow one another without a date conversion each.
void nextDay(std::string& d) {
    auto number = [&](size_t at, size_t n) {
        int v = 0;
        for (size_t i = at; i < at + n; ++i) v = v * 10 + (d[i] - '0');
        return v;
    };
    auto put = [&](size_t at, size_t n, int v) {
        for (size_t i = at + n; i-- > at; v /= 10) d[i] = static_cast<char>('0' + v % 10);
    };
    int y = number(0, 4), m = number(4, 2), day = number(6, 2) + 1;
    if (day > text::daysInMonth(y, m)) {
        day = 1;
        if (++m > 12) m = 1, ++y;
    }
    put(0, 4, y);
    put(4, 2, m);
    put(6, 2, day);
}

} // namespace

// What every night of one call shares.
struct ReservationPrices::Stay {
    Stay(std::string_view calendario, std::string_view listino, std::string_view trattamento, std::int32_t prenotazione,
         std::string_view arrivo, std::string_view partenza, std::int16_t giorniTariffa, std::string_view camera,
         std::string_view classe)
        : Calendario(calendario), Listino(listino), Trattamento(trattamento), NumeroPrenotazione(prenotazione),
          NumeroCamera(camera), GiorniTariffa(giorniTariffa), lodging(isLodging(classe)),
          arrival(dateArgument(arrivo, "data di arrivo", prenotazione, camera)),
          nights(text::daysBetween(arrival, dateArgument(partenza, "data di partenza", prenotazione, camera))),
          // GiornoSettimana: 0 = Monday .. 6 = Sunday.
          arrivalWeekday((arrival.weekday() + 5) % 7) {}

    std::string_view Calendario, Listino, Trattamento;
    std::int32_t NumeroPrenotazione;
    std::string_view NumeroCamera;
    long GiorniTariffa;
    bool lodging;
    text::Date arrival;
    long nights;
    int arrivalWeekday;
    // Found at the first night that needs them.
    mutable const std::vector<BoardLine>* boardLines = nullptr;
    mutable const std::string* offer = nullptr;
    mutable const std::vector<int>* items = nullptr;
};

ReservationPrices::ReservationPrices(const std::filesystem::path& folder)
    : archives_(std::make_unique<Archives>(folder)) {}

ReservationPrices::~ReservationPrices() = default;

Currency ReservationPrices::PrezzoSoggiorno(std::string_view Calendario, std::string_view Listino,
                                            std::string_view Trattamento, std::int32_t NumeroPrenotazione,
                                            std::string_view Arrivo, std::string_view Partenza,
                                            std::int16_t GiorniTariffa, std::string_view NumeroCamera,
                                            Currency& Prezzo, std::string_view Classe, bool* daPrezzo) {
    const Stay stay(Calendario, Listino, Trattamento, NumeroPrenotazione, Arrivo, Partenza, GiorniTariffa, NumeroCamera,
                    Classe);
    if (daPrezzo) *daPrezzo = false;
    Currency total;
    std::string k = text::toYyyymmdd(stay.arrival);
    for (long t = 0; t < stay.nights; ++t, nextDay(k)) total += night(stay, t, k, Prezzo, daPrezzo);
    return total;
}

Currency ReservationPrices::PrezzoNotte(std::string_view Calendario, std::string_view Listino,
                                        std::string_view Trattamento, std::int32_t NumeroPrenotazione,
                                        std::string_view Notte, std::string_view Arrivo, std::string_view Partenza,
                                        std::int16_t GiorniTariffa, std::string_view NumeroCamera, Currency& Prezzo,
                                        std::string_view Classe) {
    const text::Date day = dateArgument(Notte, "data della notte", NumeroPrenotazione, NumeroCamera);
    const Stay stay(Calendario, Listino, Trattamento, NumeroPrenotazione, Arrivo, Partenza, GiorniTariffa, NumeroCamera,
                    Classe);
    return night(stay, text::daysBetween(stay.arrival, day), text::toYyyymmdd(day), Prezzo);
}

Currency ReservationPrices::night(const Stay& s, long t, const std::string& k, Currency& Prezzo, bool* daPrezzo) {
    Archives& a = *archives_;
    Currency price;
    bool anyBoardLine = false;
    if (!s.boardLines) s.boardLines = &a.boardLinesOf(s.NumeroPrenotazione, s.NumeroCamera, s.lodging);
    for (const BoardLine& line : *s.boardLines) {
        if (!line.covers(k)) continue;
        anyBoardLine = true;
        // A package is charged on its first night of each block only.
        if (!chargedOn(t, line.Pacchetto)) continue;
        Currency u = priceOfItem(a.prices, kHotel, line.Calendario, line.Tariffario, line.VoceAddebito, k,
                                 line.ImportoUnitario);
        // Offers are for the lodging items only.
        if (s.lodging && !s.offer) s.offer = &a.roomOffer(s.NumeroPrenotazione, s.NumeroCamera);
        if (s.lodging)
            if (const SpecialOffer* offer = a.offerOf(*s.offer, k); offer && offerEligible(*offer, s.arrivalWeekday, s.nights)) {
                if (!isBlank(offer->ApplTarif))
                    if (auto p = a.prices.listPrice(kHotel, offer->ApplTarif, line.VoceAddebito)) u = *p;
                if (inDiscountWindow(*offer, t)) u = discounted(u, offer->ScontoApplicato);
            }
        price += u * line.Quantità;
    }
    if (anyBoardLine) return price;

    // No board line this night: the arrangement's items, with no quantity and no offer.
    if (!s.items) s.items = &a.arrangementItems(s.Trattamento, s.lodging);
    for (int item : *s.items) {
        // The first item's list price becomes the room line's price for the rest of the stay.
        if (const auto& listed = a.itemPrice(item); listed && Prezzo == Currency()) Prezzo = *listed;
        if (!chargedOn(t, s.GiorniTariffa)) continue;
        const auto listed = listedPriceOfItem(a.prices, kHotel, s.Calendario, s.Listino, item, k);
        if (!listed && daPrezzo) *daPrezzo = true;
        price += listed.value_or(Prezzo);
    }
    return price;
}

} // namespace archives
