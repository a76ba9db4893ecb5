#pragma once
// The colour dialog, the print dialog and pop-up menus: boxes that wait for the clerk. Forms
// reach them through ui::pickers(), so that tests can put a scripted double in their place.
#include <QColor>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <string>

class QAction;
class QMenu;

namespace ui {

// Colours as the forms store them: red + 256 * green + 65536 * blue; a negative value
// (0x80000000 + n) names the system colour n, such as 15 for button faces.
QColor colourOf(std::int32_t value);
std::int32_t colourValue(const QColor& c);
inline constexpr std::int32_t ButtonFace = static_cast<std::int32_t>(0x8000000Fu);

class Pickers {
public:
    virtual ~Pickers() = default;
    // The chosen colour, nothing when the clerk cancels.
    virtual std::optional<QColor> chooseColour(const QColor& start) = 0;
    // The common print dialog, opening on the printer `current` (Windows-1252 device name; ""
    // the system's default). The device name of the printer the clerk confirmed, nothing when
    // the clerk cancels.
    virtual std::optional<std::string> printDialog(const std::string& current) = 0;
    // Opens `menu` at `globalPos` (the pointer) and waits; the chosen entry has been
    // triggered when this returns it; nullptr when none was chosen.
    virtual QAction* popUp(QMenu& menu, const QPoint& globalPos) = 0;

    // At the pointer's current place.
    QAction* popUp(QMenu& menu);
};

// The pickers the forms use: Qt's, unless a test installed others.
Pickers& pickers();
// Installs `p` (nullptr puts Qt's back) and returns the previous one.
Pickers* setPickers(Pickers* p);

class QtPickers : public Pickers {
public:
    std::optional<QColor> chooseColour(const QColor& start) override;
    std::optional<std::string> printDialog(const std::string& current) override;
    QAction* popUp(QMenu& menu, const QPoint& globalPos) override;
    using Pickers::popUp;
};

} // namespace ui
