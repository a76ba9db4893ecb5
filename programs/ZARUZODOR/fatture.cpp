/*
 * Finds the contracts running on a reference day, shows them in a list, and turns a chosen one
 * into the charges of an outside account. CercaFatture and InfoFatture read the archives into an
 * ElencoFatture, which the Fatture form displays and rapportoFatture turns into a printable
 * report. To open an account, meseContratto gathers the monthly charge and the extra-charge files
 * into one OutsideHandOver, which apriConto passes to the archives layer. The form keeps the last
 * list shown in elenco_, and a click on a row is resolved through it, so the list box and elenco_
 * must change together. Dates are dd/mm/yyyy on screen and yyyymmdd in queries and charges.
 */
#include "programs/ZARUZODOR/fatture.h"

#include "programs/ZARUZODOR/cond_contr.h"
#include "programs/ZARUZODOR/contr_dt.h"
#include "programs/ZARUZODOR/protetto.h"
#include "programs/ZARUZODOR/pulsanti.h"
#include "programs/zaruzodor_common/contratti.h"

#include "archives/definitions.h"
#include "framework/date_helpers.h"
#include "framework/print/menu_stampa.h"
#include "framework/work_database.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "platform/files/files.h"
#include "platform/files/line_file.h"
#include "platform/text/dates.h"
#include "platform/text/format.h"
#include "platform/text/layout.h"
#include "platform/text/vb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <cctype>
#include <limits>

namespace zaruzodor {
namespace fs = std::filesystem;
namespace A = archives;

namespace {

constexpr const char kTitolo[] = "Elenco Fatture da fare";

// An empty folder stands for the standard archives folder. meseContratto resolves it before
// calling gruppi, which looks up plain file names in the directory it is given.
fs::path cartella(const fs::path& folder) { return folder.empty() ? files::archivesFolder() : folder; }

std::string testo(const db::Value& v) { return v.isNull() ? std::string() : v.toText(); }

// yyyymmdd -> dd/mm/yyyy by position, ten characters.
std::string dataElenco(const std::string& s) {
    // 20240305 becomes 05/03/2024. The fixed width of ten keeps the later columns in place even
    // when the stored date is empty.
    return text::fitLeft(text::Mid(s, 7, 2) + "/" + text::Mid(s, 5, 2) + "/" + text::Left(s, 4), 10);
}

// dd/mm/yyyy -> yyyymmdd by position.
std::string dataArchivioPosizione(const std::string& s) { return text::Mid(s, 7, 4) + text::Mid(s, 4, 2) + text::Left(s, 2); }

// One invoice as a list row: date, document type cut to three characters, number right-aligned in
// five, total without decimals. A null number or total is shown as zero.
std::string rigaFattura(db::Recordset& rs) {
    const db::Value& t = rs.value("Totale");
    return dataElenco(testo(rs.value("DataEmissione"))) + " " + text::fitLeft(text::Left(testo(rs.value("TipoDocumento")), 3), 3) +
           " " + text::padLeft(std::to_string(rs.value("NDocumento").isNull() ? 0 : rs.value("NDocumento").toLong()), 5) +
           " per totale di " + text::Format(t.isNull() ? text::Currency{} : t.toCurrency(), "##,###,##0");
}

// The contract fields needed to look up its invoices and build its charges. DataArrivo stays in
// the stored yyyymmdd form, ready to be compared with DataEmissione.
struct ContrattoMese {
    std::string NomeCliente, DataArrivo, NumeroCamera, NumeroBox;
    text::Currency ImportoMensile;
    long CodiceVoce = 0;
};

// Returns nothing for a number of zero or less, without opening the archive, and nothing when no
// contract has that number. Callers rely on this: apriConto passes 0 when no row is selected.
std::optional<ContrattoMese> contratto(long numero, const fs::path& folder) {
    std::optional<ContrattoMese> c;
    if (numero <= 0) return c;
    framework::readArchive(folder, kArchivio, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT * FROM Zaruzodor WHERE NumeroProgressivo = ?", db::RecordsetType::Snapshot,
                                           {db::Value::longValue(static_cast<std::int32_t>(numero))});
        if (rs.eof()) return;
        const db::Value& m = rs.value("ImportoMensile");
        const db::Value& v = rs.value("CodiceVoce");
        c = ContrattoMese{testo(rs.value("NomeCliente")), testo(rs.value("DataArrivo")), testo(rs.value("NumeroCamera")),
                      testo(rs.value("NumeroBox")), m.isNull() ? text::Currency{} : m.toCurrency(),
                      v.isNull() ? 0L : static_cast<long>(v.toLong())};
    });
    return c;
}

// A whole number of at most `massimo`, digits with an optional leading minus.
std::optional<long> intero(const std::string& riga, bool segno, long massimo) {
    const std::string s = text::Trim(riga);
    // With at most ten characters, the value always fits the long long that stoll fills, so the
    // conversion cannot overflow before the range check below.
    if (s.empty() || s.size() > 10) return std::nullopt;
    // A minus is accepted only in first place, only when segno is set, and only with something
    // after it. With segno, "-3" passes while "-" and "+3" are refused.
    for (size_t i = 0; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i])) && !(segno && i == 0 && s[i] == '-' && s.size() > 1))
            return std::nullopt;
    const long long v = std::stoll(s);
    if (v > massimo || v < -massimo) return std::nullopt;
    return static_cast<long>(v);
}

struct Gruppo {
    std::int16_t codice = 0;
    std::int16_t quantita = 0;
    text::Currency importo;
};

// Builds the error for the caller to throw; riga counts from 1. Its closing words, that no account
// was opened, hold because the charge files are read before the hand-over is called.
A::HandOverError rifiuto(const char* file, size_t riga, const std::string& cosa) {
    return A::HandOverError(std::string(file) + ", riga " + std::to_string(riga) + ": " + cosa + ": nessun conto aperto.");
}

// The groups of three lines of an extra-charge file; none when it is missing. Blank lines at
// its end are no group.
std::optional<std::vector<Gruppo>> gruppi(const fs::path& dir, const char* nome) {
    const fs::path p = files::resolve(dir, nome);
    // A missing file gives nullopt and an empty one gives an empty vector; in both cases aggiungi
    // adds no charges.
    if (!files::exists(p)) return std::nullopt;
    std::vector<std::string> righe = files::readLines(p);
    while (!righe.empty() && text::Trim(righe.back()).empty()) righe.pop_back();
    std::vector<Gruppo> out;
    for (size_t i = 0; i < righe.size(); i += 3) {
        if (i + 3 > righe.size()) throw rifiuto(nome, righe.size(), "il file finisce a metà di un addebito (codice, quantità, importo)");
        std::optional<long> codice = intero(righe[i], false, std::numeric_limits<std::int16_t>::max());
        if (!codice) throw rifiuto(nome, i + 1, "il codice voce \"" + righe[i] + "\" non è un numero da 0 a 32767");
        std::optional<long> q = intero(righe[i + 1], true, std::numeric_limits<std::int16_t>::max());
        if (!q) throw rifiuto(nome, i + 2, "la quantità \"" + righe[i + 1] + "\" non è un numero intero");
        // A blank amount inside the file is refused by its own test, whatever importoCasella
        // returns for it.
        std::optional<text::Currency> importo = importoCasella(righe[i + 2]);
        if (!importo || text::Trim(righe[i + 2]).empty())
            throw rifiuto(nome, i + 3, "l'importo \"" + righe[i + 2] + "\" non è un numero (per esempio 1.234,50)");
        out.push_back({static_cast<std::int16_t>(*codice), static_cast<std::int16_t>(*q), *importo});
    }
    return out;
}

// An unknown code gives nullopt, while a known code with a null description gives an empty string.
// The value_or fallbacks in meseContratto therefore apply only to unknown codes.
std::optional<std::string> descrizioneVoce(const fs::path& dir, long codice) {
    std::optional<std::string> d;
    framework::readArchive(dir, A::file::VociFattura, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset("SELECT Descrizione FROM VociFattura WHERE Codice = ?", db::RecordsetType::Snapshot,
                                            {db::Value::longValue(static_cast<std::int32_t>(codice))});
        if (!rs.eof()) d = testo(rs.value("Descrizione"));
    });
    return d;
}

// The guests of the apartment who have not left (every card counts its hotel number, 1); none
// when no card.
std::optional<long> ospiti(const fs::path& dir, const std::string& camera) {
    std::optional<long> n;
    framework::readArchive(dir, A::file::SchedaCliente, [&](db::Database& db) {
        db::Recordset rs = db.openRecordset(
            "SELECT Sum(NumeroHotel) AS Ospiti FROM Scheda_Cliente WHERE NumeroCamera = ? AND Partito <> 'S'",
            db::RecordsetType::Snapshot, {db::Value(camera)});
        // Sum without grouping returns one row even when no card matches, with a null value in it,
        // so the null test is what detects an apartment without cards.
        if (!rs.eof() && !rs.value("Ospiti").isNull()) n = static_cast<long>(rs.value("Ospiti").toDouble());
    });
    return n;
}

} // namespace

ElencoFatture CercaFatture(const std::string& DataL, const fs::path& folder) {
    const std::string data = dataArchivioPosizione(DataL);
    struct Riga {
        long numero;
        std::string nome, arrivo, partenza, ditta, camera;
    };
    std::vector<Riga> trovate;
    framework::readArchive(folder, kArchivio, [&](db::Database& d) {
        // The arrival day counts and the departure day does not: a stay from 20240301 to 20240305
        // is listed for 04/03/2024 but not for 05/03/2024. Plain text comparison works because
        // yyyymmdd sorts in date order.
        db::Recordset rs = d.openRecordset("SELECT * FROM Zaruzodor WHERE DataArrivo <= ? AND DataPartenza > ? AND "
                                           "NumeroHotel = ? ORDER BY NumeroCamera",
                                           db::RecordsetType::Snapshot,
                                           {db::Value(data), db::Value(data), db::Value::integer(kHotel)});
        for (; !rs.eof(); rs.moveNext())
            trovate.push_back({static_cast<long>(rs.value("NumeroProgressivo").toLong()), testo(rs.value("NomeCliente")),
                               testo(rs.value("DataArrivo")), testo(rs.value("DataPartenza")),
                               testo(rs.value("RagioneSociale")), testo(rs.value("NumeroCamera"))});
    });
    ElencoFatture e;
    // The widest number sets the width of the first column, so the rows can be formatted only
    // after the whole result has been read.
    for (const Riga& r : trovate) e.cifre = std::max(e.cifre, std::to_string(r.numero).size());
    for (const Riga& r : trovate) {
        e.righe.push_back(text::padLeft(std::to_string(r.numero), e.cifre) + " " + text::fitLeft(r.nome, 20) + " " +
                          dataElenco(r.arrivo) + " " + dataElenco(r.partenza) + " " + text::fitLeft(r.ditta, 18) + " " +
                          text::padLeft(text::Trim(r.camera), 6) + " ");
        // righe and numeri grow together: the row at index i belongs to the contract numeri[i].
        // contrattoScelto depends on this pairing.
        e.numeri.push_back(r.numero);
    }
    return e;
}

// Lists the uncancelled invoices issued to the contract's client from the arrival day on, matched
// by client name. The same rows go into the list and into the text shown by the question in
// apriConto. elenco.numeri stays empty, since invoice rows carry no contract number.
FattureEmesse InfoFatture(long Prog, const fs::path& folder) {
    FattureEmesse f;
    const std::optional<ContrattoMese> c = contratto(Prog, folder);
    if (!c) return f;
    f.contratto = true;
    f.TestoFattureEmesse = "Elenco Fatture emesse per " + c->NomeCliente + "\r\n\r\n";
    framework::readArchive(folder, A::file::Fatture, [&](db::Database& d) {
        db::Recordset rs = d.openRecordset("SELECT * FROM DatiFattura WHERE NomeCliente = ? AND DataEmissione >= ? AND "
                                           "Annullato <> 'S' ORDER BY DataEmissione",
                                           db::RecordsetType::Snapshot, {db::Value(c->NomeCliente), db::Value(c->DataArrivo)});
        for (; !rs.eof(); rs.moveNext()) {
            f.elenco.righe.push_back(rigaFattura(rs));
            f.TestoFattureEmesse += f.elenco.righe.back() + "\r\n";
        }
    });
    // esito is 1 when at least one invoice was found; apriConto asks for confirmation on that
    // value.
    f.esito = f.elenco.righe.empty() ? 0 : 1;
    return f;
}

std::vector<std::string> rapportoFatture(const std::string& data, const ElencoFatture& elenco) {
    // The headings stand over the columns, which move right with a wider number.
    const std::string spostamento(elenco.cifre - 4, ' ');
    std::vector<std::string> r{"ELENCO FATTURE DA FARE IL " + data, "",
                               "PROG " + spostamento + "NOME CLIENTE         ARRIVO     PARTENZA   DITTA              APPART",
                               ""};
    r.insert(r.end(), elenco.righe.begin(), elenco.righe.end());
    return r;
}

// Builds the charges for one contract without writing anything, and returns nullopt when the
// contract does not exist. Bad input throws HandOverError, so apriConto never reaches the
// hand-over with a partial set of charges. The order is the monthly charge, then the general
// extras, the box extras and the reference extras.
std::optional<A::OutsideHandOver> meseContratto(long P, const std::string& riferimento, const std::string& oggi,
                                                const fs::path& folder) {
    const std::optional<ContrattoMese> c = contratto(P, folder);
    if (!c) return std::nullopt;
    const fs::path dir = cartella(folder);
    // The charges are dated by the box: it must hold a day.
    std::string giorno = riferimento;
    if (!framework::ControllaData(giorno))
        throw A::HandOverError("Data di riferimento non valida: scrivere la data (gg/mm/aaaa) e premere Invio.");
    // Cut from the same copy that ControllaData has just accepted: 05/03/2024 gives 20240305. The
    // monthly charge and the box extras carry this date; the other extras carry oggi.
    const std::string dataRif = dataArchivioPosizione(giorno);
    // Charges hold the code in sixteen bits. Checking the range here keeps the cast below from
    // silently turning a larger number into another code.
    if (c->CodiceVoce < 0 || c->CodiceVoce > std::numeric_limits<std::int16_t>::max())
        throw A::HandOverError("Il codice voce " + std::to_string(c->CodiceVoce) +
                               " del contratto non è un codice di voce (da 0 a 32767): nessun conto aperto.");
    // Every file is read before anything is written.
    const auto codici = gruppi(dir, kExtraCodici);
    // A contract without a box number never reads the box file, so its charges, and any errors in
    // it, do not concern that contract.
    const auto box = text::Trim(c->NumeroBox).empty() ? std::nullopt : gruppi(dir, kExtraBox);
    const auto riferimenti = gruppi(dir, kExtraRiferimento);

    A::OutsideHandOver h{c->NumeroCamera, c->NomeCliente, c->DataArrivo, {}, std::nullopt};
    const std::optional<std::string> mensile = descrizioneVoce(dir, c->CodiceVoce);
    // An unknown code leaves the note unset, while the charge line still gets the kVuoto text as
    // its description.
    h.note = mensile;
    h.charges.push_back({dataRif, static_cast<std::int16_t>(c->CodiceVoce), mensile.value_or(A::kVuoto), c->ImportoMensile,
                         c->ImportoMensile, 1});
    // The guest count, else line 2, is the quantity of a RifContr.txt line, and its amount is
    // multiplied; the other files' lines take the amount as written.
    auto aggiungi = [&](const std::optional<std::vector<Gruppo>>& g, const std::string& data, bool perPersona) {
        if (!g) return;
        const std::optional<long> persone = perPersona ? ospiti(dir, c->NumeroCamera) : std::nullopt;
        for (const Gruppo& x : *g) {
            // A RifContr.txt group with quantity 2 and amount 5,00 becomes quantity 3 and 15,00
            // when three guests are present. Without any guest card it stays at quantity 2 and
            // comes to 10,00.
            const std::int16_t q = persone ? static_cast<std::int16_t>(*persone) : x.quantita;
            h.charges.push_back({data, x.codice, descrizioneVoce(dir, x.codice).value_or(A::kVuoto),
                                 perPersona ? x.importo * q : x.importo, x.importo, q});
        }
    };
    aggiungi(codici, oggi, false);
    aggiungi(box, dataRif, false);
    aggiungi(riferimenti, oggi, true);
    return h;
}

// ------------------------------------------------------------------ the form

Fatture::Fatture(framework::print::PrintMenu menu, fs::path folder, QWidget* parent)
    : ui::Form(parent, ui::Form::Frame::FixedNoClose), menu_(std::move(menu)), folder_(std::move(folder)) {
    setCaption(kTitolo);
    setObjectName("Fatture");
    // It opens where it was designed, not centred.
    setCentred(false);
    move(120, 80);
    // The rows are aligned with spaces, so the list needs a fixed-width font.
    QFont fisso(QStringLiteral("Courier New"));
    fisso.setStyleHint(QFont::TypeWriter);
    fisso.setPointSizeF(9);

    auto* column = new QVBoxLayout(this);
    auto* riga = new QHBoxLayout;
    Label1.add(0, new QLabel(ui::qs("Data di riferimento :"), this));
    data_ = new ui::TextBox(this);
    data_->setMaxChars(10);
    data_->setFixedWidth(100);
    data_->setOnEnter([this](ui::TextBox&) {
        enterInData();
        return false;
    });
    T.add(3, new QPushButton(ui::qs("&Info"), this));
    riga->addWidget(&Label1(0));
    riga->addWidget(data_);
    riga->addWidget(&T(3));
    riga->addStretch();
    column->addLayout(riga);
    Label1.add(1, new QLabel(ui::qs("Elenco Clienti da Fatturare"), this));
    column->addWidget(&Label1(1));
    list_ = new ui::ListBox(this);
    list_->lines().setFont(fisso);
    const QFontMetrics fm(fisso);
    // A contract row with a four-digit number takes 74 characters, so 76 columns leave room for
    // numbers of up to six digits.
    list_->setMinimumSize(fm.horizontalAdvance(QString(76, QLatin1Char('M'))) + 30, fm.height() * 18);
    column->addWidget(list_);
    // Buttons 0 to 2 must be in T before the tab order below refers to them. The indexes are the
    // ones T_Click switches on, with Info at 3 although it sits at the top.
    filaPulsanti(this, column, T, {{0, "&Stampa"}, {1, "&Apri Conto"}, {2, "&Esci"}}, false);
    T.on(&QPushButton::clicked, [this](int i) { T_Click(i); });
    setTabOrder(data_, &T(3));
    setTabOrder(&T(3), list_);
    setTabOrder(list_, &T(0));
    setTabOrder(&T(0), &T(1));
    setTabOrder(&T(1), &T(2));
}

// The only place that replaces elenco_ and the list box, so that a selected row index means the
// same entry in both.
void Fatture::mostra(ElencoFatture e) {
    elenco_ = std::move(e);
    list_->clear();
    for (const std::string& r : elenco_.righe) list_->addItem(r);
}

void Fatture::enterInData() {
    std::string s = data_->value();
    framework::SistemaData(s);
    data_->setValue(s);
    // An invalid date empties the box and starts no search, so the rows already listed stay. With
    // the box empty, meseContratto refuses to open an account.
    if (!framework::ControllaData(s)) {
        data_->setValue("");
        return;
    }
    data_->setValue(s);
    protetto([&] { mostra(CercaFatture(s, folder_)); }, kTitolo);
}

// Has three outcomes: a contract number, 0 when no row is selected, and nullopt when the list
// holds invoices and the user has been told so. Callers must treat 0 and nullopt differently.
std::optional<long> Fatture::contrattoScelto() {
    const int r = list_->listIndex();
    if (r < 0 || r >= static_cast<int>(elenco_.righe.size())) return 0L;
    // This test has to come before the indexing below, because invoice lists have no entries in
    // numeri.
    if (elenco_.tipo == ElencoFatture::Tipo::Fatture) {
        ui::dialogs().message("La riga scelta è una fattura, non un contratto: premere Invio sulla data di riferimento "
                              "per rivedere i contratti.",
                              kTitolo, ui::Icon::Information);
        return std::nullopt;
    }
    return elenco_.numeri[static_cast<size_t>(r)];
}

void Fatture::stampa() {
    // The report is written before the menu runs; with no menu_ set, writing it is all that
    // happens.
    framework::print::writeReport(rapportoFatture(data_->value(), elenco_), folder_);
    if (menu_) menu_();
}

void Fatture::info() {
    const std::optional<long> p = contrattoScelto();
    if (p && *p > 0) {
        FattureEmesse f = InfoFatture(*p, folder_);
        if (f.contratto) {
            testo_ = f.TestoFattureEmesse;
            // The contracts give way to the invoices of the chosen one, even when there are none.
            // Pressing Enter on the date brings the contracts back, which is why the focus goes to
            // that box.
            mostra(std::move(f.elenco));
        }
    }
    data_->setFocus();
}

// Opens the outside account for the selected contract, after showing the invoices already issued
// and asking whether to go on. Answering No leaves everything as it was.
void Fatture::apriConto() {
    const std::optional<long> p = contrattoScelto();
    if (!p) return;
    A::lastOutsideNumber(folder_);  // a missing counter file stops everything here
    if (*p > 0) {
        FattureEmesse f = InfoFatture(*p, folder_);
        if (f.contratto) testo_ = f.TestoFattureEmesse;
        if (f.esito == 1 && !ui::dialogs().askYesNoDefaultNo(f.TestoFattureEmesse + "\r\nContinuo?", "Fatture Emesse"))
            return;
    }
    // With no row selected, *p is 0 and meseContratto returns nullopt, which is still passed on.
    // The charges are built completely before the call begins, so an exception from them means no
    // hand-over takes place.
    A::handOverToOutsideAccounts(meseContratto(*p, data_->value(), text::Format(text::Date::now(), "yyyymmdd"), folder_),
                                 folder_);
}

// The actions that touch archives or files run inside protetto; closing the form needs no such
// wrapper.
void Fatture::T_Click(int index) {
    switch (index) {
    case 0: protetto([&] { stampa(); }, kTitolo); break;
    case 1: protetto([&] { apriConto(); }, kTitolo); break;
    case 2: accept(); break;
    case 3: protetto([&] { info(); }, kTitolo); break;
    }
}

void apriFatture(ContrDT& desk) {
    framework::ProgramState& state = desk.state();
    // The menu callback holds references to state and desk. That works because form is local and
    // exec returns only once it is closed, while both are still alive.
    Fatture form([&state, &desk] { framework::print::showMenuStampa(state, framework::print::menuFormOf("ZARUZODOR"), &desk); },
                 desk.folder(), &desk);
    form.exec();
}

} // namespace zaruzodor
