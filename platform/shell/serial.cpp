/*
 * Turns a settings text and a port name into a configured Qt serial port. Parsing and device
 * lookup are free functions that throw Error on bad text; SerialLine::open does the lookup itself
 * but takes settings already parsed. A failure while opening or configuring leaves the port
 * closed.
 */
#include "platform/shell/serial.h"

#include "platform/shell/shell.h"
#include "platform/text/casefold.h"

#include <QSerialPort>

#include <cstdlib>

namespace shell {

namespace {

Error badSettings(std::string_view text) {
    return Error("Impostazioni della linea seriale non valide: '" + std::string(text) + "'");
}

// Takes digits only, so a sign is refused, and at most six of them, so atoi cannot overflow. On
// failure out keeps its value.
bool parseInt(const std::string& s, int& out) {
    if (s.empty() || s.size() > 6) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    out = std::atoi(s.c_str());
    return true;
}

} // namespace

SerialSettings parseSerialSettings(std::string_view text) {
    std::string parts[4];
    int n = 0;
    for (char c : text) {
        if (c == ',') {
            // n is both the count of commas and the index of the current part, so a fourth comma
            // must throw before parts[4] is touched.
            if (++n > 3) throw badSettings(text);
        } else if (c != ' ') {
            // Blanks are dropped wherever they stand: "9600, n, 8, 1" reads as "9600,N,8,1".
            parts[n].push_back(c);
        }
    }
    if (n != 3) throw badSettings(text);
    SerialSettings s;
    static const int bauds[] = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 28800, 38400, 56000, 57600, 115200};
    bool knownBaud = false;
    if (parseInt(parts[0], s.baud))
        for (int b : bauds) knownBaud = knownBaud || b == s.baud;
    std::string parity = text::upper(parts[1]);
    // The size test comes before parity[0] is read, so an empty part is refused there.
    if (!knownBaud || parity.size() != 1 || std::string("EMNOS").find(parity[0]) == std::string::npos ||
        !parseInt(parts[2], s.dataBits) || s.dataBits < 4 || s.dataBits > 8)
        throw badSettings(text);
    s.parity = parity[0];
    // Compared as text, so "1.0" or "01" is an error.
    if (parts[3] == "1") s.stopBits = 1;
    else if (parts[3] == "1.5" || parts[3] == "1,5") s.stopBits = 1.5;
    else if (parts[3] == "2") s.stopBits = 2;
    else throw badSettings(text);
    return s;
}

std::string serialDevice(std::string_view port) {
    std::string name = text::upper(port);
    if (!name.empty() && name.back() == ':') name.pop_back();
    // A bare number gains the prefix: "2" and "com2:" both become COM2, then /dev/ttyS1.
    if (name.rfind("COM", 0) != 0) name = "COM" + name;
    int number = 0;
    if (!parseInt(name.substr(3), number) || number < 1)
        throw Error("Porta seriale non valida: '" + std::string(port) + "'");
    // Rebuilt from the number so that "COM02" looks up SUITE_PORT_COM2 too.
    name = "COM" + std::to_string(number);
    if (const char* mapped = std::getenv(("SUITE_PORT_" + name).c_str()); mapped && *mapped) return mapped;
    return "/dev/ttyS" + std::to_string(number - 1);
}

SerialLine::SerialLine() : port_(std::make_unique<QSerialPort>()) {}

// Defined here because QSerialPort is only declared in the header, and unique_ptr needs the full
// type to delete it.
SerialLine::~SerialLine() { close(); }

void SerialLine::open(std::string_view port, const SerialSettings& s, Handshake h) {
    close();
    name_ = std::string(port);
    std::string device = serialDevice(port);
    port_->setPortName(QString::fromStdString(device));
    // Copies the error text before closing, since closing the port clears it.
    auto fail = [&](const std::string& what) {
        std::string why = port_->errorString().toStdString();
        port_->close();
        return Error("Impossibile " + what + " la porta " + name_ + " (" + device + "): " + why);
    };
    // The parser accepts 4 data bits but Qt starts at 5, so this is refused before the device is
    // touched.
    if (s.dataBits < 5) throw Error("La porta " + name_ + " non accetta " + std::to_string(s.dataBits) + " bit di dati");
    if (!port_->open(QIODevice::ReadWrite)) throw fail("aprire");
    QSerialPort::Parity parity = QSerialPort::NoParity;
    switch (s.parity) {
    case 'E': parity = QSerialPort::EvenParity; break;
    case 'O': parity = QSerialPort::OddParity; break;
    case 'M': parity = QSerialPort::MarkParity; break;
    case 'S': parity = QSerialPort::SpaceParity; break;
    default: break;
    }
    QSerialPort::StopBits stop = s.stopBits == 2 ? QSerialPort::TwoStop
                                 : s.stopBits == 1.5 ? QSerialPort::OneAndHalfStop
                                                     : QSerialPort::OneStop;
    // Qt takes a single kind of flow control, so Both is driven as hardware control, like RtsCts.
    QSerialPort::FlowControl flow = h == Handshake::None ? QSerialPort::NoFlowControl
                                    : h == Handshake::XonXoff ? QSerialPort::SoftwareControl
                                                              : QSerialPort::HardwareControl;
    // Set after opening, because on a closed port Qt only stores the values and cannot report that
    // the device refuses one.
    if (!port_->setBaudRate(s.baud) || !port_->setParity(parity) ||
        !port_->setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)) || !port_->setStopBits(stop) ||
        !port_->setFlowControl(flow))
        throw fail("impostare");
}

void SerialLine::close() {
    if (port_->isOpen()) port_->close();
}

bool SerialLine::isOpen() const { return port_->isOpen(); }

void SerialLine::setDtr(bool on) { port_->setDataTerminalReady(on); }

// Qt refuses manual RTS under hardware flow control, so this is for lines opened with None or
// XonXoff.
void SerialLine::setRts(bool on) { port_->setRequestToSend(on); }

// Success means Qt has accepted the bytes into its buffer, not that they have left the line.
void SerialLine::write(std::string_view bytes) {
    if (port_->write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        throw Error("Scrittura non riuscita sulla porta " + name_);
}

// Does not wait: returns what Qt has received so far, possibly nothing.
std::string SerialLine::readAvailable() { return port_->readAll().toStdString(); }

} // namespace shell
