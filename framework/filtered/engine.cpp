/*
 * Turns a layout, a criteria text and an order field into a finished report and sends it to a
 * preview file, a raw port or a Windows printer. `layOutReport` builds the text in memory: it
 * opens the source table, makes a `Column` per layout record and walks the rows, letting the
 * columns append their cells. The columns gather totals and remembered values while they draw, so
 * the totals line is taken after the last row. `StampaReport` calls it first, then works out the
 * destination and page setup and hands the text to one of the three emitters. Archive, file and
 * printer errors become `ReportError`, while columns that cannot be read only add warnings.
 */
#include "framework/filtered/engine.h"

#include "archives/definitions.h"
#include "framework/input_normaliser.h"
#include "framework/print/report_file.h"
#include "framework/print/settings.h"
#include "framework/program_state.h"
#include "framework/registry.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/print/printer.h"
#include "platform/print/raw.h"
#include "platform/text/box_codes.h"
#include "platform/text/casefold.h"
#include "platform/text/currency.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"

#include <cmath>
#include <ctime>
#include <optional>
#include <unordered_map>

namespace framework::filtered {
namespace {

namespace fs = std::filesystem;
using text::Currency;

// Both `layOutReport` and `StampaReport` go through here, so layout, archives and printer tables
// come from the same folder.
fs::path folderOf(const ReportContext& ctx) { return ctx.folder.empty() ? files::archivesFolder() : ctx.folder; }

// `FileError` is built just for its message with file and line; what is thrown is a `ReportError`.
// Being noreturn, it lets `openNamed` end in its catch without a return value.
[[noreturn]] void refuse(const Layout& layout, int line, const std::string& what) {
    throw ReportError(FileError(layout.file, line, what).what());
}

// ------------------------------------------------------------------ settings files
// Line 1 of euro.txt as a number; 1 without the file.
Currency euroFactor(const fs::path& folder) {
    const fs::path p = files::resolve(folder, "euro.txt");
    // Falling back to 1 is for a missing file alone. One that exists but cannot be read or parsed
    // stops the report, since converted amounts would otherwise be printed at the wrong rate.
    if (!files::exists(p)) return Currency::fromUnits(1);
    std::vector<std::string> lines;
    try {
        lines = files::readLines(p);
    } catch (const files::Error& e) {
        throw ReportError(std::string("euro.txt: ") + e.what());
    }
    const std::string first = lines.empty() ? "" : text::Trim(lines.front());
    const auto factor = Currency::parse(first);
    if (!factor) throw ReportError("euro.txt, riga 1: \"" + first + "\" non è un numero");
    return *factor;
}

// LungPagComp or LungPagNoComp of the hotel's counters; 0 (no page breaks) without a row.
int pageLengthOrNone(bool compressed, int hotel, const fs::path& folder) {
    try {
        db::Database d = db::Database::open(archives::file::Contatori, folder, true);
        db::Recordset rs = d.openRecordset(archives::Contatori::kTable);
        rs.findFirst(std::string(archives::Contatori::NumeroHotel) + " = " + std::to_string(hotel));
        if (rs.noMatch()) return 0;
        const db::Value v = rs.value(compressed ? archives::Contatori::LungPagComp : archives::Contatori::LungPagNoComp);
        return v.isNull() ? 0 : v.toInt();
    } catch (const std::exception&) {
        // The page length is optional: a missing archive, table or field costs the page breaks,
        // not the report. The emitters test for a length above 0.
        return 0;
    }
}

// ------------------------------------------------------------------ frames
struct Frames {
    // `cell` is the one-byte divider between cells; the other three are whole lines as wide as a
    // row.
    std::string cell, top, separator, bottom;
};

Frames framesOf(const Layout& layout, bool box) {
    Frames f;
    auto rule = [&](char first, char fill, char between, char last) {
        std::string s(1, first);
        // Every column adds its width plus one divider, and the last divider is then overwritten
        // by the closing character. Widths 3 and 2 give "|===|==|", 8 characters, the same as a
        // row made of a divider, 3, a divider, 2 and a divider.
        for (const auto& c : layout.columns) s += std::string(static_cast<size_t>(c.Larghezza), fill) + between;
        s.back() = last;
        return s;
    };
    if (box) {
        namespace D = text::drawn;
        f.cell = std::string(1, D::V);
        f.top = rule(D::TopLeft, D::H, D::Down, D::TopRight);
        f.separator = rule(D::Right, D::H, D::Cross, D::Left);
        f.bottom = rule(D::BottomLeft, D::H, D::Up, D::BottomRight);
    } else {
        f.cell = "|";
        f.top = f.separator = f.bottom = rule('|', '=', '|', '|');
    }
    return f;
}

// ------------------------------------------------------------------ columns
struct FieldRef {
    // -1 means the table has no such field; callers test for it before using the index.
    int index = -1;
    db::FieldType type = db::FieldType::Text;
};

// Names are compared without regard to case and the first match wins. The index is the position in
// the table's definition, which callers also use on the recordset.
FieldRef fieldOf(const db::TableDef& def, std::string_view name) {
    for (size_t i = 0; i < def.fields.size(); ++i)
        if (text::equalsNoCase(def.fields[i].name, name)) return {static_cast<int>(i), def.fields[i].type};
    return {};
}

// For the report's own source, where failure ends the report. Look-up archives are opened in
// `Column::resolve`, where the same failure merely blanks a column.
db::Database openNamed(const Layout& layout, int line, const std::string& file, const fs::path& folder) {
    try {
        return db::Database::open(file, folder, true);
    } catch (const db::Error& e) {
        refuse(layout, line, "l'archivio \"" + file + "\" non si può aprire (" + e.description() + ")");
    }
}

db::TableDef tableOf(const Layout& layout, int line, db::Database& d, const std::string& table) {
    if (!d.hasTable(table)) refuse(layout, line, "la tabella \"" + table + "\" non esiste in " + d.name());
    return d.tableDef(table);
}

FieldRef requireField(const Layout& layout, int line, const db::TableDef& def, const std::string& name) {
    const FieldRef f = fieldOf(def, name);
    if (f.index < 0) refuse(layout, line, "il campo \"" + name + "\" non esiste nella tabella " + def.name);
    return f;
}

// Brackets let a name with blanks or a reserved word stand in the SQL.
std::string bracketed(std::string_view name) { return "[" + std::string(name) + "]"; }

// Every table the engine reads carries the hotel's number.
constexpr char kNumeroHotel[] = "NumeroHotel";

// A column whose names cannot be read prints blank cells, as a look-up that finds nothing
// does, and tells why once; only the report's own source is refused.
class Column {
public:
    // Keeps references to the record, layout, options and warnings, so all four must outlive the
    // column and `layout.columns` must not be reallocated. A negative width counts as 0.
    Column(const LayoutRecord& rec, const db::TableDef& source, const Layout& layout, const fs::path& folder,
           const EngineOptions& options, std::vector<std::string>& warnings)
        : rec_(rec), width_(static_cast<size_t>(std::max<int16_t>(0, rec.Larghezza))), layout_(layout),
          options_(options), warnings_(warnings), shows_(resolve(source, folder)) {}

    // Appends the cell of the current source row to `line`; `hotel` is the row's NumeroHotel.
    void cell(db::Recordset& rs, const db::Value& hotel, Currency euro, const SistemaForm& sistema, std::string& line) {
        // Even a column that shows nothing takes its full width, or the dividers after it would
        // shift out of line with the frames.
        if (!shows_) return blanks(line);
        const bool repeats = rec_.suppressRepeats();
        std::string value;
        bool dateShown = false, amount = false;
        // What the shown text adds to the total, when known without reading it back.
        const std::optional<Currency>* adds = nullptr;
        // Declared out here because `adds` may point to it until `fit` has run at the end.
        std::optional<Currency> whole;
        if (rec_.lookup()) {
            const std::optional<db::Value>* found = lookup(rs.field(key_.index).value(), hotel);
            // Leaves before `remembered_` is touched, so a value equal to the last one found still
            // counts as a repeat after such a gap.
            if (!*found) return blanks(line);
            const std::string looked = (*found)->toText();
            dateShown = (*found)->type() == db::ValueType::Date;
            // A suppressed repeat becomes a single blank, which `fit` pads to the width. It is not
            // a number, so it adds nothing to the total.
            value = repeats && looked == remembered_ ? " " : looked;
            if (repeats) remembered_ = looked;
            // `dateShown` stays true for a repeated date too, so the yyyymmdd step below leaves
            // its blank alone.
            if (dateShown && value != " ") value = text::Format(text::Date::fromSerial((*found)->toDate()), "dd/mm/yyyy");
        } else if (euroColumn()) {
            const db::Value& v = rs.field(source_.index).value();
            // A null leaves the value empty. For 10 and a factor of 4, the divided form shows 2.5
            // with two decimals and the multiplied form shows 40 with none.
            try {
                if (!v.isNull())
                    value = options_.euroDivided ? text::Format(v.toCurrency() / euro, "###0.00")
                                                 : text::Format(v.toCurrency() * euro, "#,##0");
            } catch (const std::exception&) {
                value.clear();  // a text that is not an amount shows nothing
            }
        } else {
            const db::Value& v = rs.field(source_.index).value();
            const bool asAmount = source_.type == db::FieldType::Currency && !v.isNull() && !options_.currencyAsStored;
            std::string raw = repeats || !asAmount ? v.toText() : std::string();
            // Repeats are judged on the stored text, before any formatting, so two different
            // values that happen to look alike when formatted are both printed.
            if (repeats && raw == remembered_) {
                value = " ";
            } else if (asAmount && v.type() == db::ValueType::Currency) {
                // The reference points into `amounts_`, which a later `amountOf` may clear. It is
                // used up by `fit` within this same cell.
                const Amount& a = amountOf(v, sistema);
                value = a.text;
                amount = true;
                // In the oldest build `adds` stays null, so `add` takes the leading number of the
                // shown text instead of the exact amount.
                if (!options_.oldestBuild) adds = &a.adds;
            } else if (asAmount) {
                value = Sistema(std::string_view(raw), 2, sistema), amount = true;
            } else if (v.type() == db::ValueType::Date) {
                value = text::Format(text::Date::fromSerial(v.toDate()), "dd/mm/yyyy"), dateShown = true;
            } else {
                // A whole number's text reads back as itself, in every build.
                if (v.type() == db::ValueType::Byte || v.type() == db::ValueType::Integer || v.type() == db::ValueType::Long)
                    whole = Currency::fromUnits(v.toLong()), adds = &whole;
                // Moved only when repeats are not suppressed; otherwise `raw` is still needed
                // below as the remembered text.
                value = repeats ? raw : std::move(raw);
            }
            if (repeats) remembered_ = std::move(raw);
        }
        // A text date is stored as yyyymmdd: "20240315" is cut into "15", "03" and "2024" and
        // shown as 15/03/2024. Values already formatted as dates skip this.
        if (rec_.date() && !dateShown) {
            // The shown text is about to change, so what was known of the old one no longer holds
            // and `fit` must judge the new text.
            amount = false, adds = nullptr;
            // A comparison of texts, not numbers: an empty value or "0" sorts before "19000000"
            // and prints as blanks instead of bare slashes.
            if (!options_.oldestBuild && !(text::TrimView(value) > "19000000")) value = std::string(10, ' ');
            else value = text::Mid(value, 7, 2) + "/" + text::Mid(value, 5, 2) + "/" + text::Mid(value, 1, 4);
        }
        fit(value, amount, adds, sistema, line);
    }

    std::string title() const { return text::fitLeft(rec_.Titolo, width_); }

    // The totals cell: the total in the column's width, never wider.
    std::string totalCell() const {
        // Covers columns that are not totalled as well as totals that come to exactly zero.
        if (total_ == Currency()) return std::string(width_, ' ');
        if (options_.plainTotals) {
            const std::string t = text::CStr(total_);
            return t.size() <= width_ ? text::padLeft(t, width_) : std::string(width_, '#');
        }
        // Decimals are shown only when there are any. The grouped pattern is tried first, then the
        // plain one: 1234567 takes 9 characters with separators, so in a width of 8 it prints as
        // 1234567, and in a width of 6 as "######", since a cut total would read as a wrong one.
        const bool whole = total_.raw() % Currency::kScale == 0;
        for (const char* pattern : {whole ? "#,###,##0" : "#,###,##0.00", whole ? "0" : "0.00"}) {
            const std::string t = text::Format(total_, pattern);
            if (t.size() <= width_) return text::padLeft(t, width_);
        }
        return std::string(width_, '#');
    }

private:
    // Finds the fields the column reads; false (said why) when its cells must stay blank.
    bool resolve(const db::TableDef& source, const fs::path& folder) {
        // A column the layout leaves without names has been reported by the layout's reader.
        if (rec_.euroField().empty()) return false;
        if (!rec_.lookup()) {
            // The oldest build has no euro columns: "EURO..." names a field like any other.
            const std::string shown = options_.oldestBuild ? rec_.Campo : rec_.euroField();
            source_ = fieldOf(source, shown);
            // `missingField` warns and returns false, so the expression is also the verdict that
            // ends up in `shows_`.
            return source_.index >= 0 || missingField(shown, source.name);
        }
        if (rec_.Database.empty() || rec_.Tabella.empty() || rec_.Collegato.empty()) return false;
        // The key is read from the source row; its value is then searched in the `Chiave` field of
        // the look-up table.
        key_ = fieldOf(source, rec_.Collegato);
        if (key_.index < 0) return missingField(rec_.Collegato, source.name);
        try {
            lookupDb_ = db::Database::open(rec_.Database, folder, true);
        } catch (const db::Error& e) {
            return blank("l'archivio \"" + rec_.Database + "\" non si può aprire (" + e.description() + ")");
        }
        if (!lookupDb_.hasTable(rec_.Tabella))
            return blank("la tabella \"" + rec_.Tabella + "\" non esiste in " + lookupDb_.name());
        const db::TableDef def = lookupDb_.tableDef(rec_.Tabella);
        // The look-up table must carry the hotel's number because the query filters on it; the
        // sorted walk leaves that condition out, so there the field may be missing.
        for (const std::string& name : {std::string(kNumeroHotel), rec_.Chiave})
            if (fieldOf(def, name).index < 0 && !(options_.sortedWalk && name == kNumeroHotel))
                return missingField(name, def.name);
        // Taken from the table's definition but used on the look-up's recordset, so the query must
        // stay `SELECT *` to keep the positions the same.
        shown_ = fieldOf(def, rec_.Campo).index;
        if (shown_ < 0) return missingField(rec_.Campo, def.name);
        // The sorted walk's look-up takes the key's first row of any hotel.
        lookupSql_ = "SELECT * FROM " + bracketed(def.name) + " WHERE " +
                     (options_.sortedWalk ? "" : "[NumeroHotel] = ? AND ") + bracketed(rec_.Chiave) + " = ?";
        return true;
    }

    // The pointer is never null; an empty optional behind it means nothing was found. It stays
    // valid as the cache grows, because an unordered_map does not move its elements. Misses and
    // failures are cached too, so a pair of hotel and key is queried once per column.
    const std::optional<db::Value>* lookup(const db::Value& key, const db::Value& hotel) {
        std::string k = hotel.toText();
        // The separator keeps hotel 1 with key "23" apart from hotel 12 with key "3", which would
        // both read "123". The mark used for a null key keeps it apart from an empty text.
        k += '\x01';
        k += key.isNull() ? std::string("\x02") : key.toText();
        auto it = cache_.find(k);
        if (it != cache_.end()) return &it->second;
        std::optional<db::Value> found;
        // In SQL nothing equals null, so a null key is not worth a query.
        if (!key.isNull()) {
            try {
                // The parameters must follow the order of the question marks in `lookupSql_`:
                // hotel first, then key.
                db::Recordset rs = lookupDb_.openRecordset(lookupSql_, db::RecordsetType::Snapshot,
                                                           options_.sortedWalk ? std::vector<db::Value>{key}
                                                                               : std::vector<db::Value>{hotel, key});
                if (!rs.eof()) found = rs.field(shown_).value();
            } catch (const db::Error& e) {
                // A look-up that cannot be read finds nothing; said once per column.
                if (!lookupFailed_)
                    warn("la ricerca in " + rec_.Tabella + " non riesce (" + e.description() + "): le celle restano vuote");
                // Silences the warning only; other keys are still tried on later rows.
                lookupFailed_ = true;
            }
        }
        return &cache_.emplace(std::move(k), std::move(found)).first->second;
    }

    void blanks(std::string& line) const { line.append(width_, ' '); }

    // Exactly the width: numbers right, texts left; a longer value is cut and marked, and
    // counts in the total whole. `amount`: the value is Sistema's amount text of the field.
    void fit(const std::string& value, bool amount, const std::optional<Currency>* adds, const SistemaForm& sistema,
             std::string& line) {
        // Look-up columns are judged by the number the text begins with, the others by the digits
        // it holds. So "A12" goes left in a look-up column but right in a plain one, where it
        // still adds nothing because it does not read as an amount.
        const bool leading = rec_.lookup() || options_.plainByLeadingNumber;
        const std::string_view t = leading ? std::string_view(value) : text::TrimView(value);
        // Both tests ask for something other than zero, so a plain "0" is let in by name to stand
        // on the right with the numbers.
        const bool number = leading ? text::Val(value) != 0 || value == "0"
                                    : (amount ? anyNonZeroDigit(t) : amountNotZero(t, sistema)) || t == "0";
        if (value.size() > width_) {
            line.append(value, 0, width_);
            // Marked only when something other than blanks was lost: "12345678" in a width of 5
            // prints "1234~", while ten blanks of an empty date in a width of 8 get no mark.
            if (width_ > 0 && value.find_first_not_of(' ', width_) != std::string::npos) line.back() = '~';
        } else if (number) {
            if (t.size() < width_) line.append(width_ - t.size(), ' ');
            line.append(t);
        } else {
            line.append(t);
            // Cannot go below zero: `t` is no longer than `value`, which was found to fit the
            // width.
            line.append(width_ - t.size(), ' ');
        }
        // Adds from the whole value, not from what was printed, so a cut cell does not falsify the
        // total.
        if (number && rec_.totalled()) add(text::TrimView(value), adds);
    }

    // `known`: what the text reads as, when the cell knows it already (none: it reads as no number).
    void add(std::string_view t, const std::optional<Currency>* known) {
        // The oldest build adds each cell's leading number, as a whole number.
        if (options_.oldestBuild) {
            // Halves round away from zero: a cell showing 2.5 adds 3.
            total_ += known && *known ? **known : Currency::fromUnits(static_cast<int64_t>(std::llround(text::Val(t))));
            return;
        }
        try {
            // Three cases: nothing known, so the text is read here; known with an amount, which is
            // added as it is; known to be no number, where neither branch runs.
            if (!known) total_ += text::CCur(t);
            else if (*known) total_ += **known;
        } catch (const std::exception&) {
            // a text that does not read as a number adds nothing
        }
    }

    // Sistema's amount text of a Currency value and what that text adds to a total. A report
    // prints the same few amounts on many rows: each is worked out once.
    struct Amount {
        std::string text;
        std::optional<Currency> adds;
    };
    const Amount& amountOf(const db::Value& v, const SistemaForm& sistema) {
        // The raw scaled integer is an exact key. `sistema` is not part of it, so a column must be
        // given the same form for the whole report.
        const int64_t key = v.toCurrency().raw();
        if (auto it = amounts_.find(key); it != amounts_.end()) return it->second;
        constexpr size_t kKept = 4096;
        // Keeps a column with very many different amounts from growing without bound. Dropping
        // everything is harmless as the entries can be worked out again, but it ends any reference
        // handed out earlier.
        if (amounts_.size() >= kKept) amounts_.clear();
        Amount a;
        a.text = Sistema(std::string_view(v.toText()), 2, sistema);
        try {
            a.adds = text::CCur(text::TrimView(a.text));
        } catch (const std::exception&) {
            // adds nothing
        }
        return amounts_.emplace(key, std::move(a)).first->second;
    }

    static bool anyNonZeroDigit(std::string_view t) { return t.find_first_of("123456789") != std::string_view::npos; }

    // Whether Sistema mode 2 makes an amount other than 0 of the text. Without a sign, comma
    // or point it keeps only the digits, so a few of them decide at once. Its own amount text
    // reads back as the same amount, so there the digits decide (anyNonZeroDigit).
    static bool amountNotZero(std::string_view t, const SistemaForm& sistema) {
        bool plain = true, nonZero = false;
        size_t digits = 0;
        for (char c : t) {
            if (c >= '0' && c <= '9') ++digits, nonZero = nonZero || c != '0';
            else if (c == '-' || c == ',' || c == '.') plain = false;
        }
        // Without a digit from 1 to 9 the amount is zero whatever signs or separators surround it,
        // so the costlier call is spared.
        if (!nonZero) return false;
        // "1a2" is settled here; "-5", "0,5" or a run of more than 15 digits goes on to `Sistema`.
        if (plain && digits <= 15) return true;
        return anyNonZeroDigit(Sistema(t, 2, sistema));
    }

    // Prefixes the layout's file and the record's line, so the clerk can find the column at fault.
    void warn(const std::string& what) { warnings_.push_back(fileMessage(layout_.file, rec_.line, what)); }
    bool euroColumn() const { return rec_.euro() && !options_.oldestBuild; }
    // Returning false lets `resolve` warn and give up in one statement.
    bool blank(const std::string& why) {
        warn(why + ": la colonna resta vuota");
        return false;
    }
    bool missingField(const std::string& name, const std::string& table) {
        return blank("il campo \"" + name + "\" non esiste nella tabella " + table);
    }

    const LayoutRecord& rec_;
    size_t width_;
    const Layout& layout_;
    const EngineOptions& options_;
    std::vector<std::string>& warnings_;
    bool lookupFailed_ = false;
    FieldRef source_, key_;
    int shown_ = -1;
    db::Database lookupDb_;
    std::string lookupSql_;
    // Holds an entry for each different pair of hotel and key met, kept as long as the column
    // lives.
    std::unordered_map<std::string, std::optional<db::Value>> cache_;
    std::unordered_map<int64_t, Amount> amounts_;
    // The unformatted text of the last value, for `suppressRepeats`; empty at first, so an empty
    // first value already counts as a repeat.
    std::string remembered_;
    // Grows as `fit` writes the cells, so drawing a cell twice would count it twice.
    Currency total_;
    bool shows_;  // false: every cell blank. Last: resolving it fills the members above.
};

std::string titleLine(const Layout& layout, const Clock& clock) {
    // The 15 set aside below are the date's 10 characters and the 5 of the time.
    const std::string& title = layout.header.Titolo;
    // A title too long to centre still keeps one blank either side.
    const long room = layout.rowWidth() - static_cast<long>(title.size()) - 15;
    // With a row of 80 and a title of 20, room is 45 and k is 22: 10 + 22 + 20 + 22 + 5 = 79, the
    // odd blank being dropped at the end.
    const long k = room < 0 ? 1 : room / 2;
    return clock.date + text::Space(k) + title + text::Space(k) + clock.time.substr(0, 5);
}

// An unknown hotel or an unreadable archive gives an empty line. The line still goes into the
// header, so the page count does not depend on the hotel being found.
std::string hotelLine(int hotel, const fs::path& folder) {
    try {
        const auto h = findHotel(hotel, HotelKey::Numero, folder);
        return h ? "Hotel : " + h->RagioneSociale : "";
    } catch (const std::exception&) {
        return "";
    }
}

// ------------------------------------------------------------------ channels
struct PageSetup {
    // All three count lines. A `pageLength` of 0 means no breaks.
    int pageLength = 0, formLength = 0, topMargin = 0;
    // Control bytes sent as they are at the start of every raw page; left empty for a Windows
    // printer.
    std::string pageChars;
    // In points; a size of 0 or less leaves the printer's current size unchanged.
    double headSize = 0, bodySize = 0;
    bool fill = false;  // U
    bool pastLength = false;  // a printer's page ends when the count exceeds the length, not reaches it
};

// The preview is one continuous run without page breaks. The file receives the converted lines,
// while `built` keeps the originals with their drawn frames for `keepFrames`, called once the file
// is committed.
void emitPreview(const ReportText& r, const PageSetup& s, const fs::path& path) {
    files::AtomicFile f(path);
    std::vector<std::string> built;
    built.reserve(r.header.size() + r.rows.size() + 3);
    auto line = [&](const std::string& l) {
        f.writeLine(text::fileForm(l));
        built.push_back(l);
    };
    for (const auto& l : r.header) line(l);
    for (const auto& l : r.rows) line(l);
    line(r.separator);
    line(r.totals);
    line(r.bottom);
    // The 1 is the separator; the totals and bottom lines are allowed for in the filler's upper
    // limit. With no margin, 5 header lines and 20 rows, count is 26, and a form of 66 gets 38
    // blank lines (26 to 63): 25 + 3 + 38 = 66. A report longer than the form gets none.
    const long count = s.topMargin + static_cast<long>(r.header.size() + r.rows.size()) + 1;
    if (s.fill) {
        for (long i = count; i <= s.formLength - 3; ++i) f.writeLine("");
    } else {
        // A form feed, which ends the page without knowing the form's length.
        f.write("\x0C");
    }
    f.commit();
    print::keepFrames(path, built);
}

// A port gets the frame as its code page 437 bytes.
class RawLines {
public:
    explicit RawLines(const std::string& line) : out_(line) {}
    // For printer codes, which must arrive unconverted; lines of text go through `writeLine`.
    void write(std::string_view bytes) { out_.write(bytes); }
    void writeLine(const std::string& l) { out_.writeLine(text::fileForm(l)); }
    void close() { out_.close(); }

private:
    ::print::RawOutput out_;
};

void emitRaw(const ReportText& r, const PageSetup& s, const std::string& line) {
    RawLines out(line);
    auto pageStart = [&] {
        out.write(s.pageChars);
        for (int i = 0; i < s.topMargin; ++i) out.writeLine(" ");
        for (const auto& l : r.header) out.writeLine(l);
    };
    // Lines already on a page before its first row; the count goes back to this after each break.
    const long restart = s.topMargin + static_cast<long>(r.header.size());
    long count = restart;
    // Captures `count` by reference, so the filler is measured from the lines on the page at the
    // moment of the call.
    auto pageEnd = [&] {
        if (s.fill) {
            for (long i = count; i <= s.formLength - 3; ++i) out.writeLine("");
        } else {
            out.write("\x0C");
        }
    };
    pageStart();
    for (const auto& l : r.rows) {
        out.writeLine(l);
        ++count;
        // With a length of 60 and 5 lines above the rows, the break follows the 56th row. A break
        // on the very last row still opens a new page, so the totals stand under a header. A
        // length shorter than the header gives one row per page.
        if (s.pageLength > 0 && count > s.pageLength) {
            out.writeLine(r.bottom);
            pageEnd();
            pageStart();
            count = restart;
        }
    }
    out.writeLine(r.separator);
    // Counted because `pageEnd` reckons its filler from here, with the totals and bottom lines
    // still to come.
    ++count;
    out.writeLine(r.totals);
    out.writeLine(r.bottom);
    pageEnd();
    out.close();
}

// The frames of K reach the printer as drawn pieces, which it draws as lines.
void emitPrinter(const ReportText& r, const PageSetup& s, const std::string& body, ::print::Printer& p) {
    auto size = [&p](double points) {
        if (points > 0) p.setFontSize(points);
    };
    // Every page is a print job of its own, so fonts and sizes are set again here. The first blank
    // line is printed in the heading font and is not part of the count.
    auto pageStart = [&] {
        p.setFontName("Times New Roman");
        size(s.headSize);
        p.printLine(" ");
        p.setFontName(body);
        size(s.bodySize);
        for (int i = 0; i < s.topMargin; ++i) p.printLine(" ");
        for (const auto& l : r.header) p.printLine(l);
    };
    const long restart = s.topMargin + static_cast<long>(r.header.size());
    long count = restart;
    pageStart();
    for (const auto& l : r.rows) {
        p.printLine(l);
        ++count;
        // With a length of 60 and 5 lines above the rows, the page ends after 55 rows, or after 56
        // when `pastLength` is set.
        if (s.pageLength > 0 && (s.pastLength ? count > s.pageLength : count >= s.pageLength)) {
            p.printLine(r.bottom);
            p.endJob();
            pageStart();
            count = restart;
        }
    }
    p.printLine(r.separator);
    p.printLine(r.totals);
    p.printLine(r.bottom);
    p.endJob();
}

} // namespace

Clock Clock::now() {
    // Date and time come from one reading of the clock, so they cannot fall on either side of
    // midnight.
    const std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char date[16], time[8];
    std::strftime(date, sizeof date, "%d/%m/%Y", &tm);
    std::strftime(time, sizeof time, "%H:%M", &tm);
    return {date, time};
}

// Sets just what the program's state provides; the engine options, printers and preview name keep
// their defaults until the caller changes them.
ReportContext ReportContext::of(const ProgramState& state, const fs::path& folder) {
    ReportContext c;
    c.folder = folder;
    c.hotel = state.NumeroHotel;
    c.optionLetters = state.CodiceAssistenza;
    c.sistema = state.forms.sistema;
    return c;
}

// Nothing is sent anywhere yet, so a `ReportError` from here leaves no half-printed report.
// `Filtro` enters the SQL as it is and must be a complete condition with its values already
// quoted, like the text `buildCriteria` makes.
ReportText layOutReport(const std::string& LayoutName, const std::string& Filtro, const std::string& Ordine,
                        const ReportContext& ctx) {
    const fs::path folder = folderOf(ctx);
    Layout layout;
    try {
        layout = readLayout(files::resolve(folder, LayoutName));
    } catch (const FileError& e) {
        throw ReportError(e.what());
    }
    const EngineOptions& options = ctx.engine;
    // The oldest build has no euro columns, so euro.txt is not even opened and a bad one cannot
    // stop the report.
    const Currency euro = options.oldestBuild ? Currency::fromUnits(1) : euroFactor(folder);

    db::Database source = openNamed(layout, 1, layout.header.Database, folder);
    const db::TableDef def = tableOf(layout, 1, source, layout.header.Tabella);
    const FieldRef hotelField = requireField(layout, 1, def, kNumeroHotel);
    // Starts with the layout reader's warnings; the columns add theirs both when built and during
    // the rows, so the list is handed over only at the very end.
    std::vector<std::string> warnings = layout.warnings;
    std::vector<Column> columns;
    // With the room reserved, no column is moved once its look-up archive is open.
    columns.reserve(layout.columns.size());
    for (const auto& rec : layout.columns) columns.emplace_back(rec, def, layout, folder, options, warnings);

    // The sorted walk takes the criteria alone, so rows of every hotel they select are printed.
    std::string sql = "SELECT * FROM " + bracketed(def.name);
    std::vector<db::Value> params;
    if (options.sortedWalk) {
        if (!text::Trim(Filtro).empty()) sql += " WHERE (" + Filtro + ")";
    } else {
        sql += " WHERE ";
        // The brackets matter: AND binds tighter than OR, so "a OR b AND hotel" would let rows of
        // other hotels through by a.
        if (!text::Trim(Filtro).empty()) sql += "(" + Filtro + ") AND ";
        sql += "[NumeroHotel] = ?";
        params.push_back(db::Value(ctx.hotel));
    }
    if (!text::Trim(Ordine).empty()) {
        // A field name cannot be a query parameter, so it is accepted only if the table has it.
        // That also means one field, without a direction: "Data DESC" is refused.
        if (fieldOf(def, text::Trim(Ordine)).index < 0)
            throw ReportError("Il campo d'ordine \"" + Ordine + "\" non esiste nella tabella " + def.name + "!");
        sql += " ORDER BY " + bracketed(text::Trim(Ordine));
    }

    const Frames frames = framesOf(layout, !options.oldestBuild && ctx.optionLetters.find('K') != std::string::npos);
    ReportText r;
    std::string titles = frames.cell;
    for (const auto& c : columns) titles += c.title() + frames.cell;
    r.header = {titleLine(layout, ctx.clock()), frames.top, titles, frames.separator};
    // The oldest build has no hotel line, and closes the table before its totals line.
    if (!options.oldestBuild) r.header.insert(r.header.begin(), hotelLine(ctx.hotel, folder));
    // The separator is printed between the last row and the totals.
    r.separator = options.oldestBuild ? frames.bottom : frames.separator;
    r.bottom = frames.bottom;

    try {
        db::Recordset rs = source.openRecordset(sql, db::RecordsetType::Snapshot, params);
        const size_t width = static_cast<size_t>(layout.rowWidth());  // frames are one byte
        for (; !rs.eof(); rs.moveNext()) {
            // A copy: reading the row's other fields may refill the recordset's page.
            const db::Value hotel = rs.field(hotelField.index).value();
            // The reference holds for this row only; the next `emplace_back` may move the strings.
            std::string& line = r.rows.emplace_back();
            line.reserve(width);
            line = frames.cell;
            for (auto& c : columns) {
                // The row's own hotel is passed, not `ctx.hotel`: the sorted walk mixes hotels,
                // and the look-up cache is keyed by it.
                c.cell(rs, hotel, euro, ctx.sistema, line);
                line += frames.cell;
            }
        }
    } catch (const db::Error& e) {
        // The rows read so far are dropped with the exception; a partial report is not returned.
        throw ReportError("Errore nella lettura dei dati di " + def.name + " (" + layout.header.Database +
                          "): " + e.description());
    }
    r.totals = frames.cell;
    for (const auto& c : columns) r.totals += c.totalCell() + frames.cell;
    r.warnings = std::move(warnings);
    return r;
}

std::vector<std::string> StampaReport(const std::string& Layout, const std::string& Destinazione,
                                      const std::string& Filtro, const std::string& Ordine, bool Compresso,
                                      const ReportContext& ctx) {
    // Done before any channel is opened, so a bad layout, filter or order field sends nothing to
    // the printer.
    const ReportText report = layOutReport(Layout, Filtro, Ordine, ctx);
    const fs::path folder = folderOf(ctx);

    std::optional<Destination> dest;
    try {
        dest = findDestination(Destinazione, folder);
    } catch (const std::exception&) {
        dest.reset();  // no printer tables: the preview file
    }
    PrinterType type;
    if (dest) {
        try {
            type = findPrinterType(dest->TipoStampa, folder);
        } catch (const std::exception&) {
            // A printer type that cannot be read is replaced by a default one, and printing goes
            // on with its values.
            type = PrinterType();
        }
    }
    auto code = [](const PrinterCodeSet& set, int i) { return PrinterType::code(set, i); };
    PageSetup s;
    s.pageLength = pageLengthOrNone(Compresso, ctx.hotel, folder);
    s.formLength = code(type.Grassetto, Compresso ? 7 : 8);
    const bool oldest = ctx.engine.oldestBuild;
    s.topMargin = oldest || ctx.engine.noTopMargin ? 0 : std::max(0, type.topMargin());
    s.headSize = code(type.Compresso, 1);
    // The same slots serve two purposes: font sizes for a Windows printer, and the first of the
    // control codes for a raw port.
    s.bodySize = code(type.Compresso, Compresso ? 1 : 7);
    s.fill = !oldest && ctx.optionLetters.find('U') != std::string::npos;
    s.pastLength = oldest;
    // The oldest build sends every destination of the table to a Windows printer.
    const bool windows = type.windowsPrinter() || (oldest && dest);
    // Takes five codes in a row: 1 to 5 when compressed, 7 to 11 otherwise.
    for (int i = Compresso ? 1 : 7, n = 0; !windows && n < 5; ++i, ++n) {
        const int c = code(type.Compresso, i);
        // Checked before any output, since the cast to a byte below would silently turn 300 into
        // 44.
        if (c < 0 || c > 255)
            throw ReportError("Il codice di stampa " + std::to_string(c) + " del tipo " + std::to_string(dest->TipoStampa) +
                              " non è un carattere (0-255)!");
        s.pageChars += static_cast<char>(c);
    }

    try {
        const std::string previewName = print::reportFileName(ctx.previewName);
        // The preview is tested first, so a destination whose line is the preview's name goes to
        // the file whatever its printer type says.
        if (!dest || text::equalsNoCase(dest->Linea, previewName)) {
            emitPreview(report, s, print::reportFilePath(ctx.previewName, folder));
        } else if (windows) {
            ::print::Printers& printers = ctx.printers ? *ctx.printers : ::print::printers();
            // The name must match exactly; when no printer has it, the one that is already current
            // is used.
            for (const auto& name : printers.names())
                if (name == dest->Linea) {
                    printers.makeCurrent(name);
                    break;
                }
            emitPrinter(report, s, oldest ? std::string("Courier") : print::bodyFont(folder), printers.current());
        } else {
            emitRaw(report, s, dest->Linea);
        }
    } catch (const ::print::Error& e) {
        throw ReportError(e.what());
    } catch (const files::Error& e) {
        throw ReportError(e.what());
    }
    // The report has gone out by now; these are the columns left blank and other remarks for the
    // caller to show.
    return report.warnings;
}

} // namespace framework::filtered
