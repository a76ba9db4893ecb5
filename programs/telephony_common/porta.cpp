/*
 * Translates serial port failures in two steps: erroreDaPorta turns a QSerialPort error into a
 * number of the 8000 range, and testoErrorePorta finds the Italian text for a number. Neither
 * keeps changing state between calls. A number without an entry, 0 included, gives an empty text,
 * so the result of one can go straight into the other.
 */
#include "programs/telephony_common/porta.h"

#include <utility>

namespace telefonia {

std::string testoErrorePorta(int numero) {
    static const std::pair<int, const char*> tabella[] = {
        {8000, "Operazione non valida mentre la porta è aperta."},
        {8001, "Il valore di timeout deve essere maggiore di zero."},
        {8002, "Numero della porta non valido."},
        {8003, "Proprietà disponibile solo in fase di esecuzione."},
        {8004, "Proprietà di sola lettura in fase di esecuzione."},
        {8005, "La porta è già aperta."},
        {8006, "L 'identificatore di periferica non è valido o non è supportato."},
        {8007, "La velocità di trasmissione della periferica non è supportata."},
        {8008, "La dimensione in byte specificata non è valida."},
        {8009, "I parametri predefiniti sono errati."},
        {8010, "Hardware non disponibile (bloccato da un'altra periferica)."},
        {8011, "La funzione non può assegnare le code."},
        {8012, "La periferica non è aperta."},
        {8013, "La periferica è già aperta."},
        {8014, "Impossibile attivare la notifica di comunicazione."},
        {8015, "Impossibile impostare lo stato di comunicazione."},
        {8016, "Impossibile impostare la maschera di eventi di comunicazione."},
        {8018, "Operazione valida solo se la porta è aperta."},
        {8019, "Periferica impegnata."},
        {8020, "Errore di lettura della periferica di comunicazione."},
    };
    // A linear search, so the entries need be neither sorted nor without gaps; 8017 runs through
    // to the empty result.
    for (const auto& [n, t] : tabella)
        if (n == numero) return t;
    return {};
}

int erroreDaPorta(QSerialPort::SerialPortError e) {
    switch (e) {
    case QSerialPort::DeviceNotFoundError: return 8002;   // no such port on this machine
    case QSerialPort::PermissionError: return 8010;       // held by another program, or refused
    case QSerialPort::OpenError: return 8005;             // opened already by this one
    case QSerialPort::NotOpenError: return 8018;
    case QSerialPort::UnsupportedOperationError: return 8015;  // a setting the device refuses
    // A failed read and a device that disappears while open end in the same number.
    case QSerialPort::ReadError:
    case QSerialPort::ResourceError: return 8020;
    case QSerialPort::WriteError: return 8019;
    // NoError lands here too, along with errors that have no entry, so 0 does not by itself tell
    // success from failure.
    default: return 0;
    }
}

} // namespace telefonia
