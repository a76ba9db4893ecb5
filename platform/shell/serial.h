#pragma once
// A serial line opened with the settings text of the communications control ("9600,N,8,1").
// COMn is the device $SUITE_PORT_COMn when set, else /dev/ttyS<n-1>.
#include <memory>
#include <string>
#include <string_view>

class QSerialPort;

namespace shell {

struct SerialSettings {
    int baud = 9600;
    char parity = 'N';  // E, M, N, O, S
    int dataBits = 8;   // 4..8 (Qt drives 5..8)
    double stopBits = 1;  // 1, 1.5, 2
};

enum class Handshake { None, XonXoff, RtsCts, Both };

// Parses "9600,N,8,1"; an Error for any other form or value out of range.
SerialSettings parseSerialSettings(std::string_view text);

// The device a port name ("COM2", "com2:") or number (2) stands for.
std::string serialDevice(std::string_view port);

class SerialLine {
public:
    SerialLine();
    ~SerialLine();
    // Opens the line; an Error naming the port when it cannot be opened or set.
    void open(std::string_view port, const SerialSettings& s, Handshake h = Handshake::XonXoff);
    void close();
    bool isOpen() const;
    void setDtr(bool on);
    void setRts(bool on);
    // Bytes as they come, without any conversion.
    void write(std::string_view bytes);
    std::string readAvailable();
    QSerialPort& port() { return *port_; }

private:
    std::unique_ptr<QSerialPort> port_;
    std::string name_;
};

} // namespace shell
