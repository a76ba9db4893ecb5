/*
 * Describes the layout of the shared archives as preprocessor lists that produce nothing by
 * themselves. A reader of the lists supplies a macro F, which receives a field's name, type and
 * size, or a macro T, which receives a table and the name of its field list; ARCHIVES_ALL_TABLES
 * runs T over the tables and T then applies each list to an F of its own. The invoice tables that
 * follow DatiFattura borrow their first five fields from one shared key list. Entries are
 * separated by blanks alone, so F and T must bring whatever comma or semicolon their expansion
 * needs. Field names and widths are the contract with the .mdb files on disk, so an edit here
 * changes what readers and writers expect of them.
 */
#pragma once
// The shared archives' tables as data: one field list per table, in the order the
// front office lays them out. Each list expands both into the name constants below
// and into the table definitions of definitions.cpp, so the two never drift apart.
//
// F(name, type, size): type is a db::FieldType member; size is the Text length
// (0 for the other types).

// ---------------------------------------------------------------- guest cards
#define ARCHIVES_SCHEDA_CLIENTE(F)                                                     \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroProgressivo, Long, 0)                                                      \
    F(NumeroSchedina, Long, 0)                                                         \
    F(NumeroComponente, Integer, 0)                                                    \
    F(CodiceClienteAbituale, Long, 0)                                                  \
    F(CodiceDittaAbituale, Long, 0)                                                    \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataArrivo, Text, 8)                                                             \
    F(DataPartenza, Text, 8)                                                           \
    F(NomeCliente, Text, 40)                                                           \
    F(LuogoNascita, Text, 30)                                                          \
    F(DataNascita, Text, 8)                                                            \
    F(TipoDocumento, Text, 4)                                                          \
    F(NumeroDocumento, Text, 16)                                                       \
    F(AutoritaRilascioDocumento, Text, 30)                                             \
    F(DataRilascioDocumento, Text, 8)                                                  \
    F(Residenza, Text, 30)                                                             \
    F(Indirizzo, Text, 30)                                                             \
    F(Provincia, Text, 3)                                                              \
    F(Nazione, Text, 3)                                                                \
    F(Sesso, Text, 1)                                                                  \
    F(CAP, Text, 8)                                                                    \
    F(Lingua, Text, 5)                                                                 \
    F(TipoCliente, Text, 3)                                                            \
    F(CodiceAgenzia, Long, 0)                                                          \
    F(CodiceAgente, Long, 0)                                                           \
    F(OraArrivo, Text, 5)                                                              \
    F(OraPartenza, Integer, 0)                                                         \
    F(Partito, Text, 1)                                                                \
    F(DataPartenzaReale, Text, 8)                                                      \
    F(ContoAutomatico, Integer, 0)                                                     \
    F(CapoFamiglia, Text, 1)                                                           \
    F(CodiceCapoFamiglia, Long, 0)                                                     \
    F(CapoGruppo, Text, 1)                                                             \
    F(CodiceCapoGruppo, Long, 0)                                                       \
    F(Commento, Text, 40)                                                              \
    F(AddebitoPeriodico, Integer, 0)                                                   \
    F(ContoExtra, Integer, 0)                                                          \
    F(ConsensoPrivacy, Text, 1)                                                        \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(Stato, Text, 3)                                                                  \
    F(CodiceCapoCamera, Long, 0)                                                       \
    F(NVoucher, Text, 20)                                                              \
    F(OffertaS, Text, 10)                                                              \
    F(ChkOut, Integer, 0)                                                              \
    F(IdUser, Text, 10)                                                                \
    F(CameraHotel, Text, 6)                                                            \
    F(Beverage, Integer, 0)                                                            \
    F(Food, Integer, 0)

// ---------------------------------------------------------------- invoice holders
#define ARCHIVES_DITTA_INTESTATARIA(F)                                                 \
    F(NumeroHotel, Integer, 0)                                                         \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroCamera, Text, 6)                                                           \
    F(CodiceDittaAbituale, Long, 0)                                                    \
    F(RagioneSociale, Text, 30)                                                        \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Località, Text, 30)                                                              \
    F(Provincia, Text, 3)                                                              \
    F(PartitaIva, Text, 16)                                                            \
    F(CodiceFiscale, Text, 16)                                                         \
    F(NumeroConto, Integer, 0)                                                         \
    F(CodiceAgenzia, Long, 0)

// ---------------------------------------------------------------- board lines
#define ARCHIVES_ARRANGIAMENTO(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroCamera, Text, 7)                                                           \
    F(Calendario, Text, 5)                                                             \
    F(Tariffario, Text, 5)                                                             \
    F(Arrangiamento, Text, 6)                                                          \
    F(VoceAddebito, Integer, 0)                                                        \
    F(Descrizione, Text, 40)                                                           \
    F(Quantità, Integer, 0)                                                            \
    F(ImportoUnitario, Currency, 0)                                                    \
    F(ImportoTotale, Currency, 0)                                                      \
    F(NumeroConto, Integer, 0)                                                         \
    F(DataInizio, Text, 8)                                                             \
    F(DataFine, Text, 8)                                                               \
    F(Pacchetto, Integer, 0)                                                           \
    F(Importo, Currency, 0)

// ---------------------------------------------------------------- charge lines
#define ARCHIVES_CONTO_CLIENTE(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataAddebito, Text, 8)                                                           \
    F(NumeroConto, Integer, 0)                                                         \
    F(VoceFattura, Integer, 0)                                                         \
    F(VoceAddebito, Integer, 0)                                                        \
    F(Descrizione, Text, 40)                                                           \
    F(Importo, Currency, 0)                                                            \
    F(Unitario, Currency, 0)                                                           \
    F(Quantità, Integer, 0)                                                            \
    F(Fatturato, Text, 1)                                                              \
    F(DataFattura, Text, 8)

// ---------------------------------------------------------------- documents
// The document key that the invoice tables after DatiFattura begin with.
#define ARCHIVES_CHIAVE_DOCUMENTO(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(DataEmissione, Text, 8)                                                          \
    F(TipoDocumento, Text, 15)                                                         \
    F(NDocumento, Long, 0)                                                             \
    F(Contatore, Integer, 0)

// The document's head does not use ARCHIVES_CHIAVE_DOCUMENTO, because the same five fields lie
// scattered here: NumeroHotel is first, TipoDocumento, NDocumento and DataEmissione are ninth to
// eleventh, and Contatore is twenty-fourth. Join it to the other invoice tables by name, never by
// position. Several names are shorter than elsewhere, such as NCamera, NConto, PIva and CFiscale.
// RiepAcc decides the sign in totals: with "N", signedAmount counts a Totale of 80.00 as -80.00.
// NomeDitta takes 30 characters although DitteAbituali keeps 40, so a longer company name must be
// cut on the way in.
#define ARCHIVES_DATI_FATTURA(F)                                                       \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NomeDitta, Text, 30)                                                             \
    F(CodiceDitta, Long, 0)                                                            \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Località, Text, 30)                                                              \
    F(Provincia, Text, 2)                                                              \
    F(PIva, Text, 16)                                                                  \
    F(TipoDocumento, Text, 15)                                                         \
    F(NDocumento, Long, 0)                                                             \
    F(DataEmissione, Text, 8)                                                          \
    F(NCamera, Text, 6)                                                                \
    F(RiepAcc, Text, 3)                                                                \
    F(NPersone, Integer, 0)                                                            \
    F(NConto, Integer, 0)                                                              \
    F(Tariffa, Currency, 0)                                                            \
    F(NomeCliente, Text, 40)                                                           \
    F(CodiceCliente, Long, 0)                                                          \
    F(CodiceAbituale, Long, 0)                                                         \
    F(DataArrivo, Text, 8)                                                             \
    F(DataPartenza, Text, 8)                                                           \
    F(FormaPagamento, Text, 20)                                                        \
    F(Annullato, Text, 1)                                                              \
    F(Contatore, Integer, 0)                                                           \
    F(CorrPagato, Currency, 0)                                                         \
    F(CorrNonPagato, Currency, 0)                                                      \
    F(Totale, Currency, 0)                                                             \
    F(Note, Text, 99)                                                                  \
    F(CodiceAgenzia, Long, 0)                                                          \
    F(CodiceAgente, Long, 0)                                                           \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(Orario, Text, 4)                                                                 \
    F(AnnullatoDaRiep, Text, 1)                                                        \
    F(NVoucher, Text, 20)                                                              \
    F(Stato, Text, 3)                                                                  \
    F(CFiscale, Text, 16)

// The key list is expanded in place with the same F, so the row starts with the five key fields
// and goes on with seven of its own. Those five fields name the document, not one of its lines:
// there is no line number, and two equal charges on one document give two equal rows. Code that
// changes or deletes by the key alone therefore touches the whole document. CodiceVoce is an
// Integer like Codice in VociFattura, and Descrizione has that table's 40 characters, so an item's
// text fits here without a cut.
#define ARCHIVES_DETTAGLIO_FATTURA(F)                                                  \
    ARCHIVES_CHIAVE_DOCUMENTO(F)                                                       \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataAddebito, Text, 8)                                                           \
    F(CodiceVoce, Integer, 0)                                                          \
    F(Descrizione, Text, 40)                                                           \
    F(Quantità, Integer, 0)                                                            \
    F(Importo, Currency, 0)                                                            \
    F(Iva, Integer, 0)

// CodiceIva is the only number here that points to a VAT code; the percentage itself has no field,
// and the two amounts are kept as Currency. A reader that needs the rate has to look it up
// elsewhere, while one that only totals can add Imponibile and Imposta as they stand.
// DescrizioneIva is narrower than its source: CodiciIva allows 39 characters and this field 30, so
// a description of 35 loses its last 5 when it is copied. Several codes on one document need
// several rows, which share the key and differ from CodiceIva on.
#define ARCHIVES_SCORPORO_FATTURA(F)                                                   \
    ARCHIVES_CHIAVE_DOCUMENTO(F)                                                       \
    F(CodiceIva, Integer, 0)                                                           \
    F(DescrizioneIva, Text, 30)                                                        \
    F(Imponibile, Currency, 0)                                                         \
    F(Imposta, Currency, 0)

// The key fields tie a takings row to its document, and the row adds what was taken, under which
// Sigla and at what time. There is no RiepAcc here, so a total that must count credit notes as
// negative has to find the row in DatiFattura by the key fields first and then apply signedAmount.
// Sigla has 5 characters here but 10 in Carte_Credito, so a text valid there may not fit. The
// key's DataEmissione is the only date in the row; Orario has no date of its own.
#define ARCHIVES_INCASSI(F)                                                            \
    ARCHIVES_CHIAVE_DOCUMENTO(F)                                                       \
    F(Sigla, Text, 5)                                                                  \
    F(Importo, Currency, 0)                                                            \
    F(Orario, Text, 4)                                                                 \
    F(Nota, Text, 20)

// Both the company and the guest are kept by code and by name, so a list of open documents can be
// printed without opening the masters. NomeDitta has 40 characters here and 30 in DatiFattura: a
// name copied from the document's head may already have been cut, while one taken from
// DitteAbituali still fits whole. ImportoPagato and ImportoDaPagare are two separate fields that
// nothing in the layout ties together, so code that books a payment has to write both in the same
// update. With 30.00 paid on 100.00 owed, they go from 0.00 and 100.00 to 30.00 and 70.00.
#define ARCHIVES_SOSPESI(F)                                                            \
    ARCHIVES_CHIAVE_DOCUMENTO(F)                                                       \
    F(CodiceDitta, Long, 0)                                                            \
    F(NomeDitta, Text, 40)                                                             \
    F(CodiceCliente, Long, 0)                                                          \
    F(NomeCliente, Text, 40)                                                           \
    F(ImportoPagato, Currency, 0)                                                      \
    F(ImportoDaPagare, Currency, 0)

// A row carries two dates: DataEmissione in the key belongs to the document, DataPagamento to the
// payment. A report by day must choose between them, since a document issued on 20240530 and paid
// on 20240603 falls in May by the first and in June by the second. FormaPagamento has only 6
// characters here against 20 in DatiFattura, so a form written out in full there does not survive
// a plain copy: "Carta credito" would be cut to "Carta ". The key does not tell two payments of
// one document apart.
#define ARCHIVES_PAGAMENTI(F)                                                          \
    ARCHIVES_CHIAVE_DOCUMENTO(F)                                                       \
    F(DataPagamento, Text, 8)                                                          \
    F(OrarioPagamento, Text, 4)                                                        \
    F(FormaPagamento, Text, 6)                                                         \
    F(ImportoPagamento, Currency, 0)

// ---------------------------------------------------------------- reservations
#define ARCHIVES_SCHEDA_PRENOTAZIONE(F)                                                \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(DataRegistrazione, Text, 8)                                                      \
    F(DataModifica, Text, 8)                                                           \
    F(OraRegistrazione, Text, 4)                                                       \
    F(Operatore, Text, 3)                                                              \
    F(NomeCliente, Text, 40)                                                           \
    F(CodiceCliente, Long, 0)                                                          \
    F(Ditta, Text, 30)                                                                 \
    F(CodiceDitta, Long, 0)                                                            \
    F(Agenzia, Text, 30)                                                               \
    F(CodiceAgenzia, Long, 0)                                                          \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Località, Text, 30)                                                              \
    F(Provincia, Text, 3)                                                              \
    F(Telefono, Text, 15)                                                              \
    F(Calendario, Text, 5)                                                             \
    F(Listino, Text, 5)                                                                \
    F(Trattamento, Text, 6)                                                            \
    F(Prezzo, Currency, 0)                                                             \
    F(NumeroPersone, Integer, 0)                                                       \
    F(OraArrivo, Integer, 0)                                                           \
    F(TimeLimit, Integer, 0)                                                           \
    F(TipoPrenotazione, Text, 1)                                                       \
    F(DataScadenza, Text, 8)                                                           \
    F(Agente, Text, 30)                                                                \
    F(CodiceAgente, Long, 0)                                                           \
    F(Commento, Text, 40)                                                              \
    F(NVoucher, Text, 20)                                                              \
    F(CodiceAllotment, Long, 0)                                                        \
    F(Preventivo, Integer, 0)                                                          \
    F(Stato, Text, 3)                                                                  \
    F(Nazione, Text, 3)                                                                \
    F(OffertaS, Text, 10)                                                              \
    F(IdUser, Text, 10)                                                                \
    F(Pagamento, Text, 1)                                                              \
    F(TipoCliente, Text, 3)

// A line covers the nights from DataArrivo up to, but not including, DataPartenza, as coversDay
// applies it. Arrival 20240510 and departure 20240512 cover the 10th and the 11th, so another line
// may start in the same room on the 12th. The texts compare correctly because year, month and day
// stand in that order at fixed width; a date in another form would break the comparison without an
// error. QuantitàCamere is spelt with the accent, which belongs to the field's name. TipoCamera
// and NumeroCamera are as wide as the same fields of NumeriCamere.
#define ARCHIVES_CAMERE_PRENOTAZIONE(F)                                                \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(DataArrivo, Text, 8)                                                             \
    F(DataPartenza, Text, 8)                                                           \
    F(TipoCamera, Text, 6)                                                             \
    F(QuantitàCamere, Integer, 0)                                                      \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataRegistrazione, Text, 8)                                                      \
    F(DataModifica, Text, 8)                                                           \
    F(OraRegistrazione, Text, 4)                                                       \
    F(TipoPrenotazione, Text, 1)                                                       \
    F(Trattamento, Text, 6)                                                            \
    F(NumeroPersone, Integer, 0)                                                       \
    F(Note, Text, 50)                                                                  \
    F(Prezzo, Currency, 0)                                                             \
    F(Totale, Currency, 0)                                                             \
    F(GiorniTariffa, Integer, 0)                                                       \
    F(CodiceAllotment, Long, 0)                                                        \
    F(OffertaS, Text, 10)                                                              \
    F(Food, Integer, 0)                                                                \
    F(Beverage, Integer, 0)

// Codice has exactly the 6 characters that advanceCode builds: one kind digit and five digits of
// number, so kind 2 with number 123 is "200123". The leading zeros must be written, or a lookup by
// equal text finds nothing. A number such as 100000 has no code, and a writer must handle that
// empty result before it fills the field. TipoDocumento is a single character, unlike the 15 of
// the invoice tables. DataDoc, TDoc and NDoc have the types and widths of a document's
// DataEmissione, TipoDocumento and NDocumento, but no counter goes with them.
#define ARCHIVES_REGISTRO_ACCONTI(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDocumento, Text, 1)                                                          \
    F(NDocumento, Long, 0)                                                             \
    F(DataEmissione, Text, 8)                                                          \
    F(Contatore, Integer, 0)                                                           \
    F(Codice, Text, 6)                                                                 \
    F(Totale, Currency, 0)                                                             \
    F(DataDoc, Text, 8)                                                                \
    F(TDoc, Text, 15)                                                                  \
    F(NDoc, Long, 0)                                                                   \
    F(Importo, Currency, 0)                                                            \
    F(Restante, Currency, 0)

// Paying categories of a reservation room or of a guest's room.
#define ARCHIVES_ARGB_PRENOTAZIONE(F)                                                  \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroCamera, Text, 6)                                                           \
    F(Adulti, Integer, 0)                                                              \
    F(Ragazzi, Integer, 0)                                                             \
    F(Bambini, Integer, 0)                                                             \
    F(Gratis, Integer, 0)

// ---------------------------------------------------------------- masters
#define ARCHIVES_NOMI_ARRANGIAMENTI(F)                                                 \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 6)                                                                  \
    F(Descrizione, Text, 30)                                                           \
    F(Tipo, Text, 1)

// One letter separates this table from Arrangiamento, the board lines of a guest's account, and
// both have Descrizione and Importo, so a mix-up can compile and fail only when the data are read.
// Here a row gives a board's Sigla together with one item and its amount; a board made of three
// items would need three rows with the same Sigla. NomiArrangiamenti holds a Sigla of the same 6
// characters, as do Trattamento in the reservations and Arrangiamento in the board lines, so the
// code passes between them uncut.
#define ARCHIVES_ARRANGIAMENTI(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 6)                                                                  \
    F(Descrizione, Text, 30)                                                           \
    F(CodiceVoce, Integer, 0)                                                          \
    F(Importo, Currency, 0)

// Several fields look like those of the guest card but do not have the same shape. Provincia has 2
// characters here and 3 there, so copying a card into this master can lose the last one. Localita
// has no accent, while Ditta_Intestataria, DatiFattura and Scheda_Prenotazione use Località.
// Prezzo is a Long, so it cannot keep the cents: 45.50 fits the Currency field of a reservation
// but not this one. TipoDocumento, with 4 characters, belongs with the fields for the document's
// number, issuing authority and issue date, and has nothing to do with the invoices' field of the
// same name.
#define ARCHIVES_CLIENTI_ABITUALI(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Long, 0)                                                                 \
    F(CognomeNome, Text, 40)                                                           \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Localita, Text, 30)                                                              \
    F(Provincia, Text, 2)                                                              \
    F(Nazione, Text, 3)                                                                \
    F(Stato, Text, 3)                                                                  \
    F(LuogoNascita, Text, 30)                                                          \
    F(DataNascita, Text, 8)                                                            \
    F(TipoDocumento, Text, 4)                                                          \
    F(NumeroDocumento, Text, 16)                                                       \
    F(AutoritaRilascioDocumento, Text, 30)                                             \
    F(DataRilascioDocumento, Text, 8)                                                  \
    F(Telefono1, Text, 20)                                                             \
    F(Telefono2, Text, 20)                                                             \
    F(Fax, Text, 20)                                                                   \
    F(Etichetta, Text, 8)                                                              \
    F(Sconto, Long, 0)                                                                 \
    F(Tariffario, Text, 5)                                                             \
    F(Arrangiamento, Text, 6)                                                          \
    F(Prezzo, Long, 0)                                                                 \
    F(TipoCliente, Text, 3)                                                            \
    F(Lingua, Text, 5)                                                                 \
    F(Sesso, Text, 1)                                                                  \
    F(Camera, Text, 6)                                                                 \
    F(DataUltimoArrivo, Text, 8)                                                       \
    F(DataInserimento, Text, 8)                                                        \
    F(Accompagnatore, Text, 30)                                                        \
    F(CapoFamiglia, Text, 1)                                                           \
    F(DittaAbituale, Long, 0)                                                          \
    F(Commento, Text, 40)                                                              \
    F(TipoFatturazione, Text, 10)                                                      \
    F(TipoPagamento, Text, 10)                                                         \
    F(TipoSaldo, Text, 10)                                                             \
    F(ConsensoPrivacy, Text, 1)                                                        \
    F(CodiceCOGE, Text, 20)                                                            \
    F(DataMailing, Text, 8)

// RagioneSociale is wider here than where it is copied to: Ditta_Intestataria and the NomeDitta of
// DatiFattura take 30 characters, so a 36-character name loses 6 there and a search by the copied
// name will not match this row. Use Codice, a Long like the CodiceDitta fields, to get back to the
// company. TipoDitta has 2 characters and is not the one-character TipoDitta of the vouchers,
// which tells a company from an agency. Commissione is a Single, a binary fraction of about seven
// digits, so an amount worked out from it needs rounding before it goes into a Currency field.
#define ARCHIVES_DITTE_ABITUALI(F)                                                     \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Long, 0)                                                                 \
    F(RagioneSociale, Text, 40)                                                        \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Localita, Text, 30)                                                              \
    F(Provincia, Text, 2)                                                              \
    F(Nazione, Text, 3)                                                                \
    F(Tariffario, Text, 5)                                                             \
    F(Arrangiamento, Text, 6)                                                          \
    F(Sconto, Long, 0)                                                                 \
    F(Lingua, Text, 5)                                                                 \
    F(Etichetta, Text, 8)                                                              \
    F(Telefono1, Text, 20)                                                             \
    F(Telefono2, Text, 20)                                                             \
    F(Telefono3, Text, 20)                                                             \
    F(Fax, Text, 20)                                                                   \
    F(TipoDitta, Text, 2)                                                              \
    F(PartitaIva, Text, 16)                                                            \
    F(CodiceFiscale, Text, 16)                                                         \
    F(Interlocutore, Text, 30)                                                         \
    F(DataUltimoArrivo, Text, 8)                                                       \
    F(DataInserimento, Text, 8)                                                        \
    F(Commento, Text, 40)                                                              \
    F(TipoFatturazione, Text, 10)                                                      \
    F(TipoPagamento, Text, 10)                                                         \
    F(TipoSaldo, Text, 10)                                                             \
    F(Selezionato, Text, 1)                                                            \
    F(Commissione, Single, 0)                                                          \
    F(Imp_Lordo, Text, 1)                                                              \
    F(PercIva, Integer, 0)                                                             \
    F(CodiceCOGE, Text, 20)

// The first eight fields match DitteAbituali in name, type and order, but the ninth is
// DataContratto here and Tariffario there, so code shared by the two masters has to address fields
// by name. An agency has no Tariffario, Arrangiamento, Sconto, Commento or CodiceCOGE; a lookup of
// one of these through fieldOf gives nullptr, which the caller must test. Company and agency codes
// are both plain Long numbers in separate tables, so the same number can occur in each, and a row
// that may point to either needs a mark such as the vouchers' TipoDitta.
#define ARCHIVES_AGENZIE_ABITUALI(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Long, 0)                                                                 \
    F(RagioneSociale, Text, 40)                                                        \
    F(Indirizzo, Text, 30)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Localita, Text, 30)                                                              \
    F(Provincia, Text, 2)                                                              \
    F(Nazione, Text, 3)                                                                \
    F(DataContratto, Text, 8)                                                          \
    F(Commissione, Single, 0)                                                          \
    F(Lingua, Text, 5)                                                                 \
    F(PartitaIva, Text, 16)                                                            \
    F(CodiceFiscale, Text, 16)                                                         \
    F(Fax, Text, 20)                                                                   \
    F(TipoAgenzia, Text, 2)                                                            \
    F(Telefono1, Text, 20)                                                             \
    F(Telefono2, Text, 20)                                                             \
    F(Telefono3, Text, 20)                                                             \
    F(Interlocutore, Text, 30)                                                         \
    F(DataUltimoArrivo, Text, 8)                                                       \
    F(DataInserimento, Text, 8)                                                        \
    F(TipoFatturazione, Text, 10)                                                      \
    F(TipoPagamento, Text, 10)                                                         \
    F(TipoSaldo, Text, 10)

// Room numbers are texts, so they are matched and sorted as texts: "10" comes before "9", and
// "101" and "0101" are two different rooms. The 6 characters are repeated in most tables that name
// a room, but the board lines allow 7, and a value taken from there may not fit here. TipoCamera
// is as wide as Sigla in TipiCamere, and NumeroTableau is an Integer like Codice in Tableau.
// Agibile is one mark without dates; periods out of order are kept apart, in Camere_Inagibili, so
// a reader that asks about a given day needs that table too.
#define ARCHIVES_NUMERI_CAMERE(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroCamera, Text, 6)                                                           \
    F(TipoCamera, Text, 6)                                                             \
    F(Attributi, Text, 7)                                                              \
    F(PostiLetto, Long, 0)                                                             \
    F(Agibile, Text, 1)                                                                \
    F(NumeroTableau, Integer, 0)

// Sigla is the room type's code and has the same 6 characters as TipoCamera in NumeriCamere and
// Camere_Prenotazione, and as TipoCamere in Riserva. Widening it here alone would let a clerk
// enter a code that the rooms and the reservations could only hold cut short, and two types that
// differ only in the seventh character would then become one. Quantita is a Long without an
// accent, unlike Quantità in the charge lines, so the two names cannot stand for each other in a
// query.
#define ARCHIVES_TIPI_CAMERE(F)                                                        \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 6)                                                                  \
    F(Descrizione, Text, 30)                                                           \
    F(Quantita, Long, 0)                                                               \
    F(Tipologia, Text, 1)

// The general codes (CodiciVari.mdb) and the geographic codes (Comuni.mdb).
#define ARCHIVES_CODICI_VARI(F)                                                        \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Tipo, Integer, 0)                                                                \
    F(Sigla, Text, 5)                                                                  \
    F(Descrizione, Text, 40)                                                           \
    F(Provincia, Text, 2)                                                              \
    F(Regione, Text, 2)                                                                \
    F(CAP, Text, 5)                                                                    \
    F(Nazione, Text, 5)

// Codice identifies a billing item, and other tables refer to it under other names: CodiceVoce in
// the rate lists, the boards and the invoice lines, VoceAddebito in the charge lines and the board
// lines. These are Integers, which in an .mdb archive have 16 bits, so an item number has to stay
// at or below 32767 even though C++ code passes it as an int. Descrizione has 40 characters, as in
// the charge lines, the invoice lines and TraduzioneVoci, so either the item's text or its
// translation fits on an account. Importo is the item's own amount and takes no part in listPrice,
// which reads the rate lists.
#define ARCHIVES_VOCI_FATTURA(F)                                                       \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Integer, 0)                                                              \
    F(Descrizione, Text, 40)                                                           \
    F(AliquotaIva, Integer, 0)                                                         \
    F(GruppoFatturazione, Integer, 0)                                                  \
    F(GruppoStatistico, Integer, 0)                                                    \
    F(TipoVoce, Text, 1)                                                               \
    F(RichiestaQuantita, Text, 1)                                                      \
    F(Importo, Currency, 0)                                                            \
    F(Gruppo, Text, 1)                                                                 \
    F(Reparto, Text, 3)

// This is the first step of the price rule: rateListOn looks for the row with the hotel, the
// calendar's Sigla and the day, and takes its SiglaTariffario. Suppose a line names calendar "EST"
// and rate list "BASE", and the row for 20240812 says "ALTA": the price is then looked up in
// "ALTA" and "BASE" is not used. On a day without a row, "BASE" stands. A calendar therefore needs
// a row for a day only where another list must apply. Descrizione is in the day rows themselves,
// so changing it for a calendar means changing all of its rows.
#define ARCHIVES_CALENDARI(F)                                                          \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 5)                                                                  \
    F(Descrizione, Text, 30)                                                           \
    F(Data, Text, 8)                                                                   \
    F(SiglaTariffario, Text, 5)

// Holds the name of a rate list apart from its prices, under the same hotel and the same
// 5-character Sigla that Tariffari uses. The price rule does not read this table: listPrice finds
// an item's amount in Tariffari alone, so a list named here but without price rows gives no listed
// price, and priceOfItem falls back to the line's own amount. A code renamed here has to be
// renamed in Tariffari, in the calendars and in the lines that name it, since they are joined by
// the text alone.
#define ARCHIVES_NOMI_TARIFFARI(F)                                                     \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 5)                                                                  \
    F(Descrizione, Text, 30)

// This is the second step of the price rule: listPrice takes Importo from the row with the hotel,
// the list's Sigla and the item in CodiceVoce. There is no second try in another list. If the
// calendar has replaced "BASE" with "ALTA" and "ALTA" lacks item 12, listedPriceOfItem gives
// nothing even when "BASE" has it, and priceOfItem returns the line's own amount. A row with
// Importo 0 is different from a missing row: it is a listed price of zero and keeps the own amount
// from being used. The two Variazione fields are Doubles and are not part of that lookup.
#define ARCHIVES_TARIFFARI(F)                                                          \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 5)                                                                  \
    F(Descrizione, Text, 40)                                                           \
    F(CodiceVoce, Integer, 0)                                                          \
    F(Importo, Currency, 0)                                                            \
    F(VocePrincipale, Long, 0)                                                         \
    F(VariazionePercentuale, Double, 0)                                                \
    F(VariazioneImporto, Double, 0)

// ---------------------------------------------------------------- statistics
#define ARCHIVES_RIEPILOGHI(F)                                                         \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Tipo, Text, 20)                                                                  \
    F(Dettaglio, Text, 20)                                                             \
    F(AnnoMese, Text, 6)                                                               \
    F(Valore, Currency, 0)

// It has the shape of Riepiloghi, with hotel, Tipo, Dettaglio and Valore, but the fourth field is
// DataInserimento, 10 characters wide, instead of the 6-character AnnoMese. The width differs from
// the 8 characters used for dates in most of the archives, so check how the rows are written
// before comparing this field with an eight-character date. The table and its third field share
// the name Dettaglio, which is allowed because the field's name lives inside the table's
// namespace. Statistics archives can lie in the DIROV folder, so their path should come from
// archiveLocation.
#define ARCHIVES_DETTAGLIO(F)                                                          \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Tipo, Text, 20)                                                                  \
    F(Dettaglio, Text, 20)                                                             \
    F(DataInserimento, Text, 10)                                                       \
    F(Valore, Currency, 0)

// ---------------------------------------------------------------- other archives
#define ARCHIVES_TABLEAU(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Integer, 0)                                                              \
    F(Descrizione, Text, 30)

// Both dates belong to the period, unlike the dates of a reservation line. For a room out of order
// from 20240510 to 20240512, a stay arriving on the 12th is refused, because the period ends on or
// after the arrival; a stay arriving on the 13th is free of it, and so is one that departs on the
// 10th, since the period does not begin before that departure. stayMeetsOutOfOrder applies this
// rule and outOfOrderOn does the same for a single day. Using coversDay here would drop the last
// day. Note is a Memo, so it has no length in the list.
#define ARCHIVES_CAMERE_INAGIBILI(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataInizio, Text, 8)                                                             \
    F(DataFine, Text, 8)                                                               \
    F(Note, Memo, 0)

// The row has no NumeroHotel, so its rooms cannot be told apart by hotel: room "101" means the
// same room whoever reads the archive. The two room fields differ only in their last letter, and
// both are 6 characters wide, so neither the compiler nor the engine notices when a writer swaps
// them. No reservation number is stored either; a row is found only by its date and its rooms.
#define ARCHIVES_CAMBIO_PRENOTAZIONE(F)                                                \
    F(DataCambio, Text, 8)                                                             \
    F(NumeroCameraP, Text, 6)                                                          \
    F(NumeroCameraD, Text, 6)

// The row repeats the guest's name, the dates and the number of persons as plain values and holds
// no reservation or guest number, so it cannot be traced back by a code and does not follow later
// changes to the reservation. It also has no NumeroHotel. Note is a Text of 255 characters, the
// most that the engine allows in a Text field; a longer note would need the Memo type, as in
// Camere_Inagibili, and not a bigger size here. A text from outside should be cut to the field
// before it is stored.
#define ARCHIVES_SOTTOCONTO_PRENOTAZIONE(F)                                            \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataArrivo, Text, 8)                                                             \
    F(DataPartenza, Text, 8)                                                           \
    F(NomeCliente, Text, 40)                                                           \
    F(NumeroPersone, Integer, 0)                                                       \
    F(Note, Text, 255)

// CodiceCliente is a Long, as wide as Codice in ClientiAbituali. The list has no NumeroHotel,
// which sets it apart from the similar table Note, where the hotel comes first and an Urgente
// field is added. The two are easily confused because both have Tipo, CodiceCliente, NumeroNota
// and Nota; a query that filters by hotel works on Note and fails here. NumeroNota is a number of
// its own beside the client's code, so a client can have several notes, and a writer has to choose
// a number that the client does not already use.
#define ARCHIVES_NOTE_ABITUALI(F)                                                      \
    F(CodiceCliente, Long, 0)                                                          \
    F(Tipo, Integer, 0)                                                                \
    F(NumeroNota, Long, 0)                                                             \
    F(Nota, Memo, 0)

// Nothing in the row says what the due amount belongs to: there is no hotel, document, reservation
// or client. Two instalments with the same date and amount cannot be told apart, so an update that
// looks for date and amount may hit both. Pagato is a one-character mark here and in
// Carte_Credito, but a Currency amount in Voucher_Prenotazione; code that handles a field by its
// name alone must look at its type first.
#define ARCHIVES_SCHEDA_SCADENZE(F)                                                    \
    F(DataScadenza, Text, 8)                                                           \
    F(Importo, Currency, 0)                                                            \
    F(Pagato, Text, 1)

// AMC is 8 characters wide here and 12 in Monitor, so the same name does not promise the same
// content, and a value from Monitor may not fit. Read the width from this table's own definition,
// through fieldOf and textCapacity, instead of keeping one constant for both. Descrizione takes 50
// characters, more than the 30 or 40 of most masters, so a copy into one of those may be cut.
#define ARCHIVES_MANIFESTAZIONI(F)                                                     \
    F(NumeroHotel, Integer, 0)                                                         \
    F(AMC, Text, 8)                                                                    \
    F(Descrizione, Text, 50)

// The card number is a Text of 20 characters and not a number, which keeps leading zeros and
// allows more digits than a Long, whose largest value, 2147483647, has ten. Compare it as text and
// do not convert it: "0042" and "42" are two different cards. The row ties the card to a room and
// not to a guest, and it has no date, so it does not say whose stay the card was issued for.
#define ARCHIVES_TESSERE(F)                                                            \
    F(NumeroTessera, Text, 20)                                                         \
    F(NumeroCamera, Text, 6)

// Police code tables: states and municipalities (Codice of nine characters).
#define ARCHIVES_CODICI_POLIZIA(F)                                                     \
    F(Descrizione, Text, 50)                                                           \
    F(Codice, Text, 9)

// The description comes first and the code second, as in the police code tables and against the
// order of the other masters, so a reader that takes fields by position must not assume that the
// code leads. Sigla allows 5 characters, while TipoDocumento allows 4 on the guest card and in
// ClientiAbituali; a code of five characters would lose its last one there and no longer match
// this table. There is no NumeroHotel, so one list serves whichever hotel reads the archive.
#define ARCHIVES_TIPO_DOCUMENTI(F)                                                     \
    F(Descrizione, Text, 50)                                                           \
    F(Sigla, Text, 5)

// The room's field is called Camera here, not NumeroCamera as in NumeriCamere, but it has the same
// 6 characters, so the two can be matched as texts. Interno is a Text of 10, which keeps leading
// zeros and signs that a number would drop. The list has no NumeroHotel; where two hotels both
// have a room "101", the row alone does not say which one is meant.
#define ARCHIVES_INTERNI(F)                                                            \
    F(Camera, Text, 6)                                                                 \
    F(Interno, Text, 10)

// Only the web-bookings link opens it; it keeps one note per reservation.
#define ARCHIVES_NOTE_PRENOTAZIONE(F)                                                  \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(Nota, Memo, 0)

// ---------------------------------------------------------------- hotel registry, printers, counters
#define ARCHIVES_ANAGRAFICA_HOTELS(F)                                                  \
    F(Numero, Integer, 0)                                                              \
    F(NumeroHotel, Integer, 0)                                                         \
    F(RagioneSociale, Text, 50)                                                        \
    F(CodiceAssistenza, Text, 20)                                                      \
    F(Indirizzo, Text, 50)                                                             \
    F(CAP, Text, 8)                                                                    \
    F(Localita, Text, 50)                                                              \
    F(Provincia, Text, 2)                                                              \
    F(Nazione, Text, 30)                                                               \
    F(Telefono1, Text, 20)                                                             \
    F(Fax, Text, 20)                                                                   \
    F(Modem, Text, 20)                                                                 \
    F(Riferimento, Text, 50)                                                           \
    F(Categoria, Text, 50)

// TipoStampa is an Integer like the first field of SetStampa, and through it a printer finds its
// row of print settings. Numero tells the printers of one hotel apart, so a lookup needs both
// NumeroHotel and Numero. Linea is declared at 255 characters, the widest a Text field can be, and
// so cannot be enlarged without a change of type. Destinazione has 30 characters only, so a longer
// text put in it is cut and will no longer compare equal to its source.
#define ARCHIVES_STAMPANTI(F)                                                          \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Numero, Integer, 0)                                                              \
    F(Destinazione, Text, 30)                                                          \
    F(Linea, Text, 255)                                                                \
    F(TipoStampa, Integer, 0)

// The settings depend on TipoStampa alone: there is no hotel and no printer number, so changing a
// row changes it for each printer in Stampanti that has this TipoStampa. The four texts share one
// width of 36 characters. Their content matters character by character, so a text longer than the
// field should be refused or reported and not quietly shortened, as a cut setting is not the
// setting that was meant. An empty one may come back as a single blank, which isBlank recognises.
#define ARCHIVES_SET_STAMPA(F)                                                         \
    F(TipoStampa, Integer, 0)                                                          \
    F(Compresso, Text, 36)                                                             \
    F(Grassetto, Text, 36)                                                             \
    F(Corsivo, Text, 36)                                                               \
    F(Sottolineato, Text, 36)

// The row keeps the counters side by side, one column for each, so a program that takes a number
// has to read and write back the same column without other programs stepping in between, or two
// records get the same number. The counters are Longs, but users of the numbers can be narrower:
// advanceCode gives nothing from 100000 on. The history rule adds 1,000,000 for each year, so
// in-house number 1000123 of 2024 and number 123 of 2025 would both become 25000123. LungPagComp,
// LungPagNoComp and VarBook are Integers that sit among the counters.
#define ARCHIVES_CONTATORI(F)                                                          \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Clienti, Long, 0)                                                                \
    F(Ditte, Long, 0)                                                                  \
    F(Agenzie, Long, 0)                                                                \
    F(SchedeNotifica, Long, 0)                                                         \
    F(StatFormC, Long, 0)                                                              \
    F(RegistroArrivi, Long, 0)                                                         \
    F(ClientiCasa, Long, 0)                                                            \
    F(PrenotazioniHotel, Long, 0)                                                      \
    F(PrenotazioniSale, Long, 0)                                                       \
    F(PrenotazioniRisto, Long, 0)                                                      \
    F(LungPagComp, Integer, 0)                                                         \
    F(LungPagNoComp, Integer, 0)                                                       \
    F(VarBook, Integer, 0)                                                             \
    F(ClientiExt, Long, 0)                                                             \
    F(ClientiIndesiderati, Long, 0)                                                    \
    F(Preventivi, Long, 0)

// ---------------------------------------------------------------- window passwords
// Read by the front office to lock its windows: no index, no key.
#define ARCHIVES_COD_INS(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NomeFrm, Text, 40)                                                               \
    F(TitoloFrm, Text, 40)                                                             \
    F(Codice, Text, 40)

// ---------------------------------------------------------------- the mail archive, MailLog's own
#define ARCHIVES_MAIL_LOG(F)                                                           \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NPratica, Text, 20)                                                              \
    F(NPrenotazione, Long, 0)                                                          \
    F(NMail, Integer, 0)                                                               \
    F(NomeCliente, Text, 100)                                                          \
    F(DataArrivo, Text, 8)                                                             \
    F(DataPartenza, Text, 8)                                                           \
    F(DataMail, Text, 8)                                                               \
    F(Mail, Memo, 0)                                                                   \
    F(Oggetto, Text, 100)

// ---------------------------------------------------------------- special offers
// No program of the suite writes it; a missing archive means no offer.
#define ARCHIVES_OFFERTE_SPECIALI(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 10)                                                                 \
    F(Standard, Integer, 0)                                                            \
    F(DataInizio, Text, 8)                                                             \
    F(DataFine, Text, 8)                                                               \
    F(AttivaGGSettimana, Integer, 0)                                                   \
    F(GGSettimana, Text, 7)                                                            \
    F(SoggiornoMinimo, Integer, 0)                                                     \
    F(SoggiornoMinimo2, Integer, 0)                                                    \
    F(ApplTarif, Text, 5)                                                              \
    F(DopoTotGiorni, Integer, 0)                                                       \
    F(PerNumeroGiorni, Integer, 0)                                                     \
    F(Ripetere, Integer, 0)                                                            \
    F(ScontoApplicato, Double, 0)
// ---------------------------------------------------------------- statement archives
// Deposits asked for and received on reservations, credited to a guest's account.
#define ARCHIVES_CAPARRE_PRENOTAZIONE(F)                                               \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroConto, Integer, 0)                                                         \
    F(Importo, Currency, 0)                                                            \
    F(ImportoRicevuto, Currency, 0)                                                    \
    F(DataScadenza, Text, 8)                                                           \
    F(DataRicevimento, Text, 8)

// The billing items' descriptions in the guests' languages.
#define ARCHIVES_TRADUZIONE_VOCI(F)                                                    \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Lingua, Text, 5)                                                                 \
    F(Codice, Integer, 0)                                                              \
    F(Descrizione, Text, 40)

// The departments of the statements' totals; Sigla is the Reparto of VociFattura.
#define ARCHIVES_REPARTI(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Sigla, Text, 3)                                                                  \
    F(Descrizione, Text, 40)

// ---------------------------------------------------------------- notes of clients and companies
// Written by the contract program and by the web link; the desk shows the urgent ones.
#define ARCHIVES_NOTE(F)                                                               \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Tipo, Integer, 0)                                                                \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroNota, Long, 0)                                                             \
    F(Urgente, Integer, 0)                                                             \
    F(Nota, Memo, 0)

// ---------------------------------------------------------------- the operations log
// Rows are only appended, never changed: no key.
#define ARCHIVES_STORICO(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(DataOp, Text, 8)                                                                 \
    F(OraOp, Text, 4)                                                                  \
    F(TipoOp, Text, 2)                                                                 \
    F(Operatore, Text, 50)                                                             \
    F(Operazione, Text, 100)

// ---------------------------------------------------------------- VAT codes
// One row a hotel and code, kept by the front office; the cash-desk reports only read it.
#define ARCHIVES_CODICI_IVA(F)                                                         \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Codice, Integer, 0)                                                              \
    F(Descrizione, Text, 39)                                                           \
    F(Valore, Long, 0)

// ---------------------------------------------------------------- card amounts, the cash desk's
// One row per document paid by card: what the card company still owes (Importo) and what it
// has credited (ImportoPagato); their sum stays the document's card amount. The front office
// creates the archive and adds the rows; the card settlement edits the last four fields.
#define ARCHIVES_CARTE_CREDITO(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDocumento, Text, 1)                                                          \
    F(NDocumento, Long, 0)                                                             \
    F(DataEmissione, Text, 8)                                                          \
    F(Sigla, Text, 10)                                                                 \
    F(Importo, Currency, 0)                                                            \
    F(Pagato, Text, 1)                                                                 \
    F(ImportoPagato, Currency, 0)                                                      \
    F(DataPagamento, Text, 8)

// ---------------------------------------------------------------- reservation vouchers
// Written by the front office; the voucher audit changes only Pagato, DaPagare and
// DataPagamento. TipoDitta "D" a company (DitteAbituali), "A" an agency (AgenzieAbituali).
#define ARCHIVES_VOUCHER_PRENOTAZIONE(F)                                               \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NVoucher, Text, 20)                                                              \
    F(CodiceDitta, Long, 0)                                                            \
    F(TipoDitta, Text, 1)                                                              \
    F(CodiceCliente, Long, 0)                                                          \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(Totale, Currency, 0)                                                             \
    F(DaPagare, Currency, 0)                                                           \
    F(Pagato, Currency, 0)                                                             \
    F(TipoDocumento, Text, 15)                                                         \
    F(NDocumento, Long, 0)                                                             \
    F(DataEmissione, Text, 8)                                                          \
    F(DataPagamento, Text, 8)

// Every table: (namespace, table name, field list).
// ---------------------------------------------------------------- allotments (Davurivadu.mdb, Generico1.mdb)
// Dates are yyyymmdd in fields 10 wide; the tables have no index and no key.
#define ARCHIVES_RISERVA(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDitta, Text, 1)                                                              \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceDitta, Long, 0)                                                            \
    F(DataAllotments, Text, 10)                                                        \
    F(TipoCamere, Text, 6)                                                             \
    F(TotaleCamere, Integer, 0)                                                        \
    F(CamereUtilizzate, Integer, 0)                                                    \
    F(CamereNonUtilizzate, Integer, 0)                                                 \
    F(Scaduto, Text, 1)                                                                \
    F(NumeroCamera, Text, 6)

// The first five fields are those of Riserva, with the same names, types and order, so a row here
// can be matched to the reserved rooms by hotel, TipoDitta, NumeroPrenotazione, CodiceDitta and
// day. TipoDitta must be part of the match, since a company and an agency may have the same code.
// The day's field is 10 wide but holds 8 characters; Text fields in an .mdb archive vary in
// length, so "20240510" is stored without padding and still compares equal to an eight-character
// date.
#define ARCHIVES_SCADENZE(F)                                                           \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDitta, Text, 1)                                                              \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceDitta, Long, 0)                                                            \
    F(DataAllotments, Text, 10)                                                        \
    F(GiorniScadenza, Integer, 0)

// Unlike Scadenze, which has one row for one day, a row here spans DataArrivo to DataPartenza with
// a single number of days in Giorni. The first four fields are the same in both, so the two can be
// read together for one allotment, but the dates cannot be matched by equality: a day has to be
// tested against the range. With no key on the table, storing the same range twice gives two rows,
// so a writer that means to replace a range has to delete the old row first.
#define ARCHIVES_DATI_SCADENZA(F)                                                      \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDitta, Text, 1)                                                              \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceDitta, Long, 0)                                                            \
    F(DataArrivo, Text, 10)                                                            \
    F(DataPartenza, Text, 10)                                                          \
    F(Giorni, Integer, 0)

// The first six fields equal those of DatiScadenza, and the row ends with a room where the other
// ends with Giorni. One row holds one room, so an allotment with four rooms assigned for the same
// dates takes four rows, and taking one room back means matching NumeroCamera as well as the
// fields before it. The table has no key to stop the same room from being assigned twice; a writer
// has to look for an existing row before it adds one.
#define ARCHIVES_CAMERE_ASSEGNATE(F)                                                   \
    F(NumeroHotel, Integer, 0)                                                         \
    F(TipoDitta, Text, 1)                                                              \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(CodiceDitta, Long, 0)                                                            \
    F(DataArrivo, Text, 10)                                                            \
    F(DataPartenza, Text, 10)                                                          \
    F(NumeroCamera, Text, 6)

// The first four fields match Camere_Inagibili in name, type and width, but Note is a Text of 40
// here and a Memo there, so a long note cannot be moved across whole. The dates are 8 wide,
// against the 10 of the other allotment tables, and a date that is already yyyymmdd fits both. The
// allotment is named by CodiceAllotments, in the plural, while the reservations call their field
// CodiceAllotment; both are Longs. There is no TipoDitta, so CodiceDitta alone does not say
// whether the code is a company's or an agency's.
#define ARCHIVES_CAMERE_RISERVA(F)                                                     \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroCamera, Text, 6)                                                           \
    F(DataInizio, Text, 8)                                                             \
    F(DataFine, Text, 8)                                                               \
    F(Note, Text, 40)                                                                  \
    F(CodiceDitta, Long, 0)                                                            \
    F(CodiceAllotments, Long, 0)

// ---------------------------------------------------------------- availability (Disponibilita.mdb, Colori.mdb)
// Day cells packed into texts: counters of five characters, chart cells of 1, 5 and 3.
#define ARCHIVES_DISPONIBILITA_TIPI(F)                                                 \
    F(NumeroHotel, Integer, 0)                                                         \
    F(AMT, Text, 12)                                                                   \
    F(Libere, Text, 155)                                                               \
    F(Occupate, Text, 155)                                                             \
    F(Confermate, Text, 155)                                                           \
    F(Opzionate, Text, 155)                                                            \
    F(Allotment, Text, 155)

// Each text has room for 31 cells, enough for the longest month: 31 x 1 = 31 for Uso, 31 x 5 = 155
// for Codice and 31 x 3 = 93 for the other four. Laid end to end from the left, cell 17 starts
// after 16 others, at character 81 in Codice and at character 49 in Cliente. Cells must be padded
// to their full width, as one short cell moves all that follow it. A number of six digits has no
// room in a Codice cell. The widths change together or not at all.
#define ARCHIVES_MONITOR(F)                                                            \
    F(NumeroHotel, Integer, 0)                                                         \
    F(AMC, Text, 12)                                                                   \
    F(Uso, Text, 31)                                                                   \
    F(Codice, Text, 155)                                                               \
    F(Cliente, Text, 93)                                                               \
    F(Red, Text, 93)                                                                   \
    F(Green, Text, 93)                                                                 \
    F(Blue, Text, 93)

// A colour is kept here as three Integers, while Monitor keeps Red, Green and Blue as texts with
// three characters a cell, so a value passed between the two has to be turned into text or back,
// and up to three digits fit. The names differ as well: Rosso, Verde and Blu here. An Integer
// field accepts values far above 255, so the range of a colour part has to be checked by the code
// that writes or uses it. Codice is a Long, which can hold more digits than the five of a Monitor
// cell.
#define ARCHIVES_COLORI(F)                                                             \
    F(NumeroHotel, Integer, 0)                                                         \
    F(Tipo, Text, 5)                                                                   \
    F(Utente, Text, 1)                                                                 \
    F(Codice, Long, 0)                                                                 \
    F(Rosso, Integer, 0)                                                               \
    F(Verde, Integer, 0)                                                               \
    F(Blu, Integer, 0)

// The third argument is the bare name of a field list. A function-like macro is not expanded
// without its parenthesis, so the name reaches T intact and T applies it to an F. That is also why
// ARCHIVES_RIFALLOT_PRENOTAZIONE may be defined further down: it need only exist where this list
// is expanded. Stati and Comuni share one list and get the same fields. A new table needs its list
// and an entry here. The last entry ends in a backslash, so the blank line after it closes the
// macro and has to stay.
#define ARCHIVES_ALL_TABLES(T)                                                         \
    T(Scheda_Cliente, "Scheda_Cliente", ARCHIVES_SCHEDA_CLIENTE)                       \
    T(Ditta_Intestataria, "Ditta_Intestataria", ARCHIVES_DITTA_INTESTATARIA)           \
    T(Arrangiamento, "Arrangiamento", ARCHIVES_ARRANGIAMENTO)                          \
    T(Conto_Cliente, "Conto_Cliente", ARCHIVES_CONTO_CLIENTE)                          \
    T(DatiFattura, "DatiFattura", ARCHIVES_DATI_FATTURA)                               \
    T(DettaglioFattura, "DettaglioFattura", ARCHIVES_DETTAGLIO_FATTURA)                \
    T(ScorporoFattura, "ScorporoFattura", ARCHIVES_SCORPORO_FATTURA)                   \
    T(Incassi, "Incassi", ARCHIVES_INCASSI)                                            \
    T(Sospesi, "Sospesi", ARCHIVES_SOSPESI)                                            \
    T(Pagamenti, "Pagamenti", ARCHIVES_PAGAMENTI)                                      \
    T(Scheda_Prenotazione, "Scheda_Prenotazione", ARCHIVES_SCHEDA_PRENOTAZIONE)        \
    T(Camere_Prenotazione, "Camere_Prenotazione", ARCHIVES_CAMERE_PRENOTAZIONE)        \
    T(Registro_Acconti, "Registro_Acconti", ARCHIVES_REGISTRO_ACCONTI)                 \
    T(ARGB_Prenotazione, "ARGB_Prenotazione", ARCHIVES_ARGB_PRENOTAZIONE)              \
    T(NomiArrangiamenti, "NomiArrangiamenti", ARCHIVES_NOMI_ARRANGIAMENTI)             \
    T(Arrangiamenti, "Arrangiamenti", ARCHIVES_ARRANGIAMENTI)                          \
    T(ClientiAbituali, "ClientiAbituali", ARCHIVES_CLIENTI_ABITUALI)                   \
    T(DitteAbituali, "DitteAbituali", ARCHIVES_DITTE_ABITUALI)                         \
    T(AgenzieAbituali, "AgenzieAbituali", ARCHIVES_AGENZIE_ABITUALI)                   \
    T(NumeriCamere, "NumeriCamere", ARCHIVES_NUMERI_CAMERE)                            \
    T(TipiCamere, "TipiCamere", ARCHIVES_TIPI_CAMERE)                                  \
    T(CodiciVari, "CodiciVari", ARCHIVES_CODICI_VARI)                                  \
    T(VociFattura, "VociFattura", ARCHIVES_VOCI_FATTURA)                               \
    T(Calendari, "Calendari", ARCHIVES_CALENDARI)                                      \
    T(NomiTariffari, "NomiTariffari", ARCHIVES_NOMI_TARIFFARI)                         \
    T(Tariffari, "Tariffari", ARCHIVES_TARIFFARI)                                      \
    T(Riepiloghi, "Riepiloghi", ARCHIVES_RIEPILOGHI)                                   \
    T(Dettaglio, "Dettaglio", ARCHIVES_DETTAGLIO)                                      \
    T(Tableau, "Tableau", ARCHIVES_TABLEAU)                                            \
    T(Camere_Inagibili, "Camere_Inagibili", ARCHIVES_CAMERE_INAGIBILI)                 \
    T(Cambio_Prenotazione, "Cambio_Prenotazione", ARCHIVES_CAMBIO_PRENOTAZIONE)        \
    T(Sottoconto_Prenotazione, "Sottoconto_Prenotazione", ARCHIVES_SOTTOCONTO_PRENOTAZIONE) \
    T(Note_Abituali, "Note_Abituali", ARCHIVES_NOTE_ABITUALI)                          \
    T(Scheda_Scadenze, "Scheda_Scadenze", ARCHIVES_SCHEDA_SCADENZE)                    \
    T(Manifestazioni, "Manifestazioni", ARCHIVES_MANIFESTAZIONI)                       \
    T(Tessere, "Tessere", ARCHIVES_TESSERE)                                            \
    T(Stati, "Stati", ARCHIVES_CODICI_POLIZIA)                                         \
    T(Comuni, "Comuni", ARCHIVES_CODICI_POLIZIA)                                       \
    T(TipoDocumenti, "TipoDocumenti", ARCHIVES_TIPO_DOCUMENTI)                         \
    T(Interni, "Interni", ARCHIVES_INTERNI)                                            \
    T(Note_Prenotazione, "Note_Prenotazione", ARCHIVES_NOTE_PRENOTAZIONE)              \
    T(AnagraficaHotels, "AnagraficaHotels", ARCHIVES_ANAGRAFICA_HOTELS)                \
    T(Stampanti, "Stampanti", ARCHIVES_STAMPANTI)                                      \
    T(SetStampa, "SetStampa", ARCHIVES_SET_STAMPA)                                     \
    T(Contatori, "Contatori", ARCHIVES_CONTATORI)                                      \
    T(CodIns, "CodIns", ARCHIVES_COD_INS)                                            \
    T(MailLog, "MailLog", ARCHIVES_MAIL_LOG)                                          \
    T(OfferteSpeciali, "OfferteSpeciali", ARCHIVES_OFFERTE_SPECIALI)                  \
    T(Caparre_Prenotazione, "Caparre_Prenotazione", ARCHIVES_CAPARRE_PRENOTAZIONE)     \
    T(TraduzioneVoci, "TraduzioneVoci", ARCHIVES_TRADUZIONE_VOCI)                      \
    T(Reparti, "Reparti", ARCHIVES_REPARTI)                                            \
    T(Storico, "Storico", ARCHIVES_STORICO)                                            \
    T(CodiciIva, "CodiciIva", ARCHIVES_CODICI_IVA)                                      \
    T(Carte_Credito, "Carte_Credito", ARCHIVES_CARTE_CREDITO)                          \
    T(Voucher_Prenotazione, "Voucher_Prenotazione", ARCHIVES_VOUCHER_PRENOTAZIONE)     \
    T(Riserva, "Riserva", ARCHIVES_RISERVA)                                            \
    T(Scadenze, "Scadenze", ARCHIVES_SCADENZE)                                         \
    T(DatiScadenza, "DatiScadenza", ARCHIVES_DATI_SCADENZA)                            \
    T(CamereAssegnate, "CamereAssegnate", ARCHIVES_CAMERE_ASSEGNATE)                   \
    T(Camere_Riserva, "Camere_Riserva", ARCHIVES_CAMERE_RISERVA)                       \
    T(Note, "Note", ARCHIVES_NOTE)                                                     \
    T(DisponibilitàTipi, "DisponibilitàTipi", ARCHIVES_DISPONIBILITA_TIPI)            \
    T(Monitor, "Monitor", ARCHIVES_MONITOR)                                            \
    T(Colori, "Colori", ARCHIVES_COLORI)                                               \
    T(RifAllot_Prenotazione, "RifAllot_Prenotazione", ARCHIVES_RIFALLOT_PRENOTAZIONE) \

// ---------------------------------------------------------------- reservations against allotments
// RifAllot_Prenotazione.mdb: the room lines of a reservation of one room type to be charged to
// another room type of its allotment. Rows are only added; readers take the first one found.
// The texts are as wide as the room types and rooms of Camere_Prenotazione.
#define ARCHIVES_RIFALLOT_PRENOTAZIONE(F)                                              \
    F(NumeroHotel, Integer, 0)                                                         \
    F(NumeroPrenotazione, Long, 0)                                                     \
    F(TipoCameraPre, Text, 6)                                                          \
    F(TipoCameraAll, Text, 6)                                                          \
    F(NumeroCamera, Text, 6)
