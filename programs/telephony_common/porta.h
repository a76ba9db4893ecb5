#pragma once
// The errors of the serial port under the numbers and texts the logger shows (8000-8020),
// and the failures of QSerialPort mapped onto them.
#include <QSerialPort>

#include <string>

namespace telefonia {

// The text of error `numero`, "" for a number outside the table (8017 has none).
std::string testoErrorePorta(int numero);
// The number a failure of QSerialPort stands for; 0 when none fits.
int erroreDaPorta(QSerialPort::SerialPortError e);

// The events of the port, as the logger counts them.
inline constexpr int kEventoInvio = 1;
inline constexpr int kEventoRicezione = 2;
inline constexpr int kEventoInterruzione = 1001;

} // namespace telefonia
