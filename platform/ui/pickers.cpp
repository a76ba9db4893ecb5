/*
 * Translates stored colour numbers to and from QColor, and runs the colour dialog, print dialog
 * and pop-up menus through one replaceable object that pickers() looks up at each call.
 */
#include "platform/ui/pickers.h"

#include "platform/ui/text.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QMenu>
#include <QPalette>
#include <QPrintDialog>
#include <QPrinter>

#include <utility>

namespace ui {

namespace {

// Not owned: whoever installs a double keeps it alive until it is replaced. Null means Qt's.
Pickers* installed = nullptr;

// The system colours the forms name, by their number.
QPalette::ColorRole roleOf(std::uint32_t n) {
    switch (n) {
    case 5: return QPalette::Base;          // window background
    case 8: return QPalette::Text;          // window text
    case 9: return QPalette::HighlightedText;
    case 13: return QPalette::Highlight;
    case 16: return QPalette::Dark;         // button shadow
    case 18: return QPalette::ButtonText;
    case 20: return QPalette::Light;        // button highlight
    default: return QPalette::Button;       // 15, button face, and any other
    }
}

} // namespace

// The low byte is red: 65535 gives red 255, green 255, blue 0. For 0x8000000F the mask leaves 15,
// the button role, looked up in the palette as it is now.
QColor colourOf(std::int32_t value) {
    auto v = static_cast<std::uint32_t>(value);
    if (value < 0) return QApplication::palette().color(QPalette::Active, roleOf(v & 0xFFFFFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

// A system colour passed through colourOf() comes back as a plain number, no longer tied to the
// palette.
std::int32_t colourValue(const QColor& c) {
    return std::int32_t(c.red() + 256 * c.green() + 65536 * c.blue());
}

QAction* Pickers::popUp(QMenu& menu) { return popUp(menu, QCursor::pos()); }

Pickers& pickers() {
    static QtPickers qt;
    return installed ? *installed : qt;
}

// Returns nullptr when Qt's were in use; handing the result back later restores the earlier state.
Pickers* setPickers(Pickers* p) { return std::exchange(installed, p); }

std::optional<QColor> QtPickers::chooseColour(const QColor& start) {
    QColorDialog box(start, QApplication::activeWindow());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return box.selectedColor();
}

// The dialog writes the choice into `printer`, so the name is set before it opens and read after
// it is accepted.
std::optional<std::string> QtPickers::printDialog(const std::string& current) {
    QPrinter printer;
    if (!current.empty()) printer.setPrinterName(qs(current));
    QPrintDialog box(&printer, QApplication::activeWindow());
    // The programs print on a printer by name; a file is not one.
    box.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    return cp(printer.printerName());
}

QAction* QtPickers::popUp(QMenu& menu, const QPoint& globalPos) { return menu.exec(globalPos); }

} // namespace ui
