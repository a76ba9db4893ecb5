#pragma once
// The shared hotel archives: which file holds which tables, where the file lies,
// the field names as constants (archives::Scheda_Cliente::NumeroCamera) and the
// coded values the programs test.
#include "archives/tables.h"
#include "platform/db/field_type.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace archives {

// Where an archive file lies.
enum class Place {
    Archives,    // the archives folder, opened by bare name
    History,     // the archives folder, or the DIROV folder when the option letter '&' is set
    Statistics,  // the statistics stores: each reader says whether it follows DIROV
};

struct ArchiveDef {
    std::string file;                        // "Scheda_Cliente.mdb"
    std::vector<const db::TableDef*> tables;
    Place place = Place::Archives;
    bool optional = false;                   // readers skip it without a message when missing
    std::vector<db::IndexDef> indexes{};       // made with the archive, after its tables
    std::vector<db::RelationDef> relations{};  // made after the indexes
};

// Every shared archive file, in a fixed order.
const std::vector<ArchiveDef>& allArchives();
// The archive of that file name (case-blind), or nullptr.
const ArchiveDef* findArchive(std::string_view file);
// A table of an archive (both names case-blind), or nullptr.
const db::TableDef* findTable(std::string_view file, std::string_view table);

#define ARCHIVES_NAME_CONSTANT(name, type, size) inline constexpr const char name[] = #name;
#define ARCHIVES_TABLE_NAMESPACE(ns, tableName, fields)                                \
    namespace ns {                                                                     \
    inline constexpr const char kTable[] = tableName;                                  \
    fields(ARCHIVES_NAME_CONSTANT)                                                     \
    const db::TableDef& def();                                                         \
    }
ARCHIVES_ALL_TABLES(ARCHIVES_TABLE_NAMESPACE)
#undef ARCHIVES_TABLE_NAMESPACE
#undef ARCHIVES_NAME_CONSTANT

// ------------------------------------------------------------------ file names
namespace file {
inline constexpr const char SchedaCliente[] = "Scheda_Cliente.mdb";
inline constexpr const char SchedaStoricoClienti[] = "SchedaStoricoClienti.mdb";
inline constexpr const char ClientiEsterni[] = "ClientiEsterni.mdb";
inline constexpr const char ClientiEsterniStorico[] = "ClientiEsterniStorico.mdb";
inline constexpr const char Temporaneo[] = "Temporaneo.mdb";
inline constexpr const char DittaIntestataria[] = "Ditta_Intestataria.mdb";
inline constexpr const char DittaStoricoClienti[] = "DittaStoricoClienti.mdb";
inline constexpr const char DittaEsterni[] = "DittaEsterni.mdb";
inline constexpr const char Arrangiamento[] = "Arrangiamento.mdb";
inline constexpr const char ArrangiamentoStoricoClienti[] = "ArrangiamentoStoricoClienti.mdb";
inline constexpr const char ContoCliente[] = "Conto_Cliente.mdb";
inline constexpr const char ContoStoricoClienti[] = "ContoStoricoClienti.mdb";
inline constexpr const char ContoEsterni[] = "ContoEsterni.mdb";
inline constexpr const char ContoEsterniStorico[] = "ContoEsterniStorico.mdb";
inline constexpr const char Fatture[] = "Fatture.mdb";
inline constexpr const char Sospesi[] = "Sospesi.mdb";
inline constexpr const char SchedaPrenotazione[] = "Scheda_Prenotazione.mdb";
inline constexpr const char CamerePrenotazione[] = "Camere_Prenotazione.mdb";
inline constexpr const char RegistroAcconti[] = "Registro_Acconti.mdb";
inline constexpr const char ARGBPrenotazione[] = "ARGB_Prenotazione.mdb";
inline constexpr const char ARGBStorico[] = "ARGBStorico.mdb";
inline constexpr const char Arrangiamenti[] = "Arrangiamenti.mdb";
inline constexpr const char ClientiAbituali[] = "ClientiAbituali.mdb";
inline constexpr const char DitteAbituali[] = "DitteAbituali.mdb";
inline constexpr const char AgenzieAbituali[] = "AgenzieAbituali.mdb";
inline constexpr const char NumeriCamere[] = "NumeriCamere.mdb";
inline constexpr const char TipiCamere[] = "TipiCamere.mdb";
inline constexpr const char CodiciVari[] = "CodiciVari.mdb";
inline constexpr const char Comuni[] = "Comuni.mdb";
inline constexpr const char VociFattura[] = "VociFattura.mdb";
inline constexpr const char Calendari[] = "Calendari.mdb";
inline constexpr const char Tariffari[] = "Tariffari.mdb";
inline constexpr const char Riepiloghi[] = "Riepiloghi.mdb";
inline constexpr const char Dettaglio[] = "Dettaglio.mdb";
inline constexpr const char Tableau[] = "Tableau.mdb";
inline constexpr const char Generico[] = "Generico.mdb";
inline constexpr const char CambioPrenotazione[] = "Cambio_Prenotazione.mdb";
inline constexpr const char SottocontoPrenotazione[] = "Sottoconto_Prenotazione.mdb";
inline constexpr const char NoteAbituali[] = "Note_Abituali.mdb";
inline constexpr const char Scadenze[] = "Scadenze.mdb";
inline constexpr const char Manifestazioni[] = "Manifestazioni.mdb";
inline constexpr const char Tessere[] = "Tessere.mdb";
inline constexpr const char PSWebAll[] = "PSWebAll.mdb";
inline constexpr const char GuestWireB[] = "GuestWireB.mdb";
inline constexpr const char GuestWireC[] = "GuestWireC.mdb";
inline constexpr const char GuestWireD[] = "GuestWireD.mdb";
inline constexpr const char InterniTelefono[] = "InterniTelefono.mdb";
inline constexpr const char NotePrenotazione[] = "Note_Prenotazione.mdb";
inline constexpr const char AnagraficaHotels[] = "AnagraficaHotels.mdb";
inline constexpr const char Stampanti[] = "Stampanti.mdb";
inline constexpr const char Contatori[] = "Contatori.mdb";
inline constexpr const char CodIns[] = "CodIns.mdb";
inline constexpr const char MailLog[] = "MailLog.mdb";
inline constexpr const char OfferteSpeciali[] = "OfferteSpeciali.mdb";
inline constexpr const char CaparrePrenotazione[] = "Caparre_Prenotazione.mdb";
inline constexpr const char TraduzioneVoci[] = "TraduzioneVoci.mdb";
inline constexpr const char Reparti[] = "Reparti.mdb";
inline constexpr const char Storico[] = "Storico.mdb";
inline constexpr const char Note[] = "Note.mdb";
inline constexpr const char CodiciIva[] = "CodiciIva.mdb";
inline constexpr const char CarteCredito[] = "Carte_Credito.mdb";
inline constexpr const char VoucherPrenotazione[] = "Voucher_Prenotazione.mdb";
inline constexpr const char Davurivadu[] = "Davurivadu.mdb";
inline constexpr const char Generico1[] = "Generico1.mdb";
inline constexpr const char Disponibilita[] = "Disponibilita.mdb";
inline constexpr const char Colori[] = "Colori.mdb";
} // namespace file

// ------------------------------------------------------------------ coded values
// Every archive: an empty text holds one blank, an empty number 0; dates are yyyymmdd text.
inline constexpr const char kVuoto[] = " ";
inline constexpr const char kSi[] = "S";
inline constexpr const char kNo[] = "N";
inline constexpr const char kItalia[] = "I";   // Nazione, Stato

namespace Scheda_Cliente {
inline constexpr const char kPartito[] = "S";            // departed; DataPartenzaReale holds the day
inline constexpr const char kInCasa[] = "N";             // anything but "S" is in house / open
inline constexpr int kPrimoComponente = 1;               // first guest of the room
inline constexpr char kEscluso = '*';                    // anywhere in Lingua: left out of the statistics
inline constexpr char kDaRinviare = '\xA7';              // "§" as last character of Commento
inline constexpr char kMarcaNome = '^';                  // first character of NomeCliente, not part of the name
inline constexpr const char kVoucherDeposito[] = "V:";   // NVoucher: a deposit already paid
inline constexpr const char kTipoAffitto[] = "AFF";
inline constexpr const char kTipoProprietario[] = "PRO";
inline constexpr const char kMaschio[] = "M";
inline constexpr const char kFemmina[] = "F";
inline constexpr int kAddebitoMensile = 0;               // AddebitoPeriodico: once a month, arrival's day
inline constexpr int kAddebitoGiornaliero = 1;           // daily; N >= 2: every N days from the arrival
} // namespace Scheda_Cliente

namespace Ditta_Intestataria {
inline constexpr int kContoPrincipale = 1;
}

namespace Arrangiamento {
inline constexpr char kRigaPrenotazione = '*';           // NumeroCamera of a reservation's line begins with it
}

namespace Conto_Cliente {
inline constexpr const char kAperto[] = "N";
inline constexpr const char kFatturato[] = "S";
inline constexpr const char kAzzerato[] = "A";
// Outside customers' restaurant bills closed to a class.
inline constexpr const char kClientiHotel[] = "H";
inline constexpr const char kBanchetti[] = "B";
inline constexpr const char kConvegni[] = "C";
inline constexpr const char kPersonale[] = "P";
inline constexpr const char kDirezione[] = "D";
inline constexpr const char kDettaglioPasti[] = "V";
inline constexpr std::int32_t kClienteGenerico = 0;
inline constexpr int kContoPrincipale = 1;
inline constexpr int kVoceSconto = 32765;                // hourly discount: VoceAddebito and VoceFattura
} // namespace Conto_Cliente

namespace DatiFattura {
inline constexpr const char kFattura[] = "Fattura n.";
inline constexpr const char kRicevuta[] = "Ricevuta n.";
inline constexpr const char kConto[] = "Conto";          // walk-in bill
inline constexpr const char kFatturaAccredito[] = "Fatt.Accr.n.";
inline constexpr const char kRicevutaAccredito[] = "Ric.Accr.n.";
inline constexpr const char kNotaCredito[] = "N";        // RiepAcc: counted negative
inline constexpr const char kEsclusoIncassi[] = "A";     // RiepAcc
inline constexpr const char kRiepilogativo[] = "R";      // RiepAcc: takes the place of earlier documents
inline constexpr const char kEsclusoReparti[] = "P";     // RiepAcc
inline constexpr const char kAnnullato[] = "S";          // Annullato, AnnullatoDaRiep
inline constexpr const char kFuoriProduzione[] = "*";    // NVoucher
inline constexpr const char kContanti[] = "CON";         // FormaPagamento
inline constexpr int kSerieNormale = 1;                  // Contatore
} // namespace DatiFattura

namespace Incassi {
inline constexpr const char kEsterni[] = "ESTERNI";
inline constexpr const char kEntrate[] = "ENTRATE";
inline constexpr const char kUscite[] = "USCITE";
inline constexpr const char kFondoCassa[] = "FONDO CASSA";
} // namespace Incassi

namespace Pagamenti {
inline constexpr const char kNotaAccredito[] = "NAC";    // FormaPagamento: settled by a credit note
}

namespace Scheda_Prenotazione {
inline constexpr const char kConfermata[] = "C";
inline constexpr const char kOpzione[] = "O";
inline constexpr const char kSuAllotment[] = "D";
inline constexpr const char kAllotment[] = "R";
inline constexpr const char kAnnullata[] = "A";
inline constexpr const char kAttesa[] = "W";
inline constexpr const char kNomeAllotment[] = "Allotment";
inline constexpr const char kOperatoreAgenzia[] = "A";   // Operatore of a "D" reservation
inline constexpr const char kOperatoreDitta[] = "D";
} // namespace Scheda_Prenotazione

namespace Registro_Acconti {
// First digit of Codice, and how the advances register prints it.
inline constexpr char kTipoD = '0';
inline constexpr char kTipoP = '1';
inline constexpr char kCliente = '2';                    // an in-house guest card
inline constexpr char kTipoE = '3';
} // namespace Registro_Acconti

namespace NomiArrangiamenti {
inline constexpr const char kSoloPernottamento[] = "S";
inline constexpr const char kCameraColazione[] = "C";
inline constexpr const char kMezzaPensione[] = "M";
inline constexpr const char kMezzaPensione1[] = "1";
inline constexpr const char kPensioneCompleta[] = "P";
inline constexpr const char kAllInclusive[] = "A";
} // namespace NomiArrangiamenti

namespace NumeriCamere {
inline constexpr const char kAgibile[] = "A";
inline constexpr const char kInagibile[] = "I";          // any other value: to be tidied
}

namespace TipiCamere {
inline constexpr const char kCamera[] = "C";             // counted in occupancy and statistics
inline constexpr const char kFuoriPiani[] = "F";         // left out of the housekeeping lists
}

namespace CodiciVari {
inline constexpr int kNazioni = 0;
inline constexpr int kRegioni = 1;
inline constexpr int kProvince = 2;
inline constexpr int kComuni = 3;
inline constexpr int kFormePagamento = 4;
inline constexpr int kTipiDocumento = 5;
inline constexpr int kSoloImport = 6;
inline constexpr int kOperatori = 7;
// Classes of payment forms (Nazione of Tipo 4).
inline constexpr const char kContanti[] = "CONTA";
inline constexpr const char kCarta[] = "CARTA";
inline constexpr const char kCredito[] = "CREDI";
inline constexpr const char kExtra[] = "EXTRA";
inline constexpr const char kBuono[] = "BUONO";
} // namespace CodiciVari

namespace VociFattura {
inline constexpr const char kDeduzione[] = "D";          // TipoVoce
inline constexpr const char kInElenco[] = "S";           // Gruppo
inline constexpr const char kRepartoArrangiamento[] = "ARR";
inline constexpr int kVoceNoteCredito = 32766;           // statistics detail of credit-note lines
} // namespace VociFattura

// Families of the statistics stores (Tipo of Riepiloghi and Dettaglio).
namespace Statistiche {
inline constexpr const char kProduzione[] = "Produzione";
inline constexpr const char kFatturato[] = "Fatturato";
inline constexpr const char kSospesi[] = "Sospesi";
inline constexpr const char kCassa[] = "Cassa";
inline constexpr const char kPresenze[] = "Presenze";
inline constexpr const char kArrivi[] = "Arrivi";
inline constexpr const char kPartenze[] = "Partenze";
inline constexpr const char kPresenzeNC[] = "PresenzeNC";
inline constexpr const char kArriviNaz[] = "ArriviNaz";
inline constexpr const char kPartenzeNaz[] = "PartenzeNaz";
inline constexpr const char kPresenzeNaz[] = "PresenzeNaz";
inline constexpr const char kArriviPro[] = "ArriviPro";
inline constexpr const char kPartenzePro[] = "PartenzePro";
inline constexpr const char kPresenzePro[] = "PresenzePro";
inline constexpr const char kPresenzeTip[] = "PresenzeTip";
inline constexpr const char kGenerale[] = "Generale";
inline constexpr int kLunghezzaDettaglio = 10;           // details written by the statistics run
} // namespace Statistiche

namespace Scheda_Scadenze {
inline constexpr const char kPagato[] = "S";
}

namespace Note_Abituali {
// The client's consent note: its first 10 characters hold the date dd/mm/yyyy.
inline constexpr int kTipoConsenso = 1;
inline constexpr int kNotaConsenso = 8999;
} // namespace Note_Abituali

namespace Stati {
inline constexpr const char kNonTrovato[] = "         ";  // nine blanks
}

namespace Contatori {
inline constexpr int kLunghezzaPagina = 60;              // LungPagComp, LungPagNoComp of a new row
inline constexpr int kVarBook = 1;
}

namespace OfferteSpeciali {
inline constexpr const char kDelGiorno[] = "<STAND";     // OffertaS of a room line: the standard offer of each night
inline constexpr int kStandard = 1;                      // Standard
inline constexpr int kSi = 1;                            // AttivaGGSettimana, Ripetere
inline constexpr char kGiornoEscluso = '0';              // a character of GGSettimana, Monday first
} // namespace OfferteSpeciali

namespace Storico {
inline constexpr const char kStampaDefinitiva[] = "CK";  // TipoOp: a definitive print of a daily statistics form
inline constexpr const char kAvvio[] = "ST";             // TipoOp: an outside program or file started
} // namespace Storico

namespace Note {
inline constexpr int kCliente = 1;                       // Tipo: a regular client's note
inline constexpr int kDitta = 2;                         // Tipo: a regular company's note
inline constexpr int kUrgente = 1;                       // Urgente
} // namespace Note

namespace Carte_Credito {
inline constexpr const char kRientrato[] = "S";          // Pagato: credited in full, Importo 0
inline constexpr const char kAperto[] = "N";             // Pagato: open, also when partly credited
} // namespace Carte_Credito
namespace Voucher_Prenotazione {
inline constexpr const char kDitta[] = "D";              // TipoDitta
inline constexpr const char kAgenzia[] = "A";
} // namespace Voucher_Prenotazione

namespace Riserva {
inline constexpr const char kDitta[] = "D";              // TipoDitta, also of the other allotment tables
inline constexpr const char kAgenzia[] = "A";
inline constexpr const char kAperto[] = "N";             // Scaduto
inline constexpr const char kEsaurito[] = "*";           // nothing left unsold
inline constexpr const char kScaduto[] = "S";
} // namespace Riserva

// The reservations charged to another room type of their allotment (written by BlockRebuild).
namespace file {
inline constexpr const char RifAllotPrenotazione[] = "RifAllot_Prenotazione.mdb";
}

} // namespace archives
