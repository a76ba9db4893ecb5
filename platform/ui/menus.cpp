/*
 * Builds menu bars, menus and entries from Windows-1252 captions, passing new entries through one
 * helper that attaches the handler; Qt parents own the objects, so the returned references hold
 * only while those parents live.
 */
#include "platform/ui/menus.h"

#include "platform/ui/text.h"

#include <QLayout>
#include <QVBoxLayout>

namespace ui {

namespace {

// An empty handler is left unconnected, since calling it would throw. The action is also the
// context object, so the connection ends with it.
QAction& connected(QAction* a, std::function<void()> onClick) {
    if (onClick) QObject::connect(a, &QAction::triggered, a, [f = std::move(onClick)] { f(); });
    return *a;
}

} // namespace

QMenuBar& addMenuBar(QWidget& form) {
    auto* bar = new QMenuBar(&form);
    // A widget has one layout at most, so an existing one is reused.
    QLayout* layout = form.layout();
    if (!layout) {
        layout = new QVBoxLayout(&form);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    layout->setMenuBar(bar);
    return *bar;
}

QMenu& addMenu(QMenuBar& bar, std::string_view caption) { return *bar.addMenu(qs(caption)); }

QMenu& addMenu(QMenu& parent, std::string_view caption) { return *parent.addMenu(qs(caption)); }

QAction& addEntry(QMenuBar& bar, std::string_view caption, std::function<void()> onClick) {
    return connected(bar.addAction(qs(caption)), std::move(onClick));
}

QAction& addEntry(QMenu& menu, std::string_view caption, std::function<void()> onClick) {
    return connected(menu.addAction(qs(caption)), std::move(onClick));
}

QAction& addCheck(QMenu& menu, std::string_view caption, bool checked, std::function<void()> onClick) {
    QAction* a = menu.addAction(qs(caption));
    a->setCheckable(true);
    // setChecked() does not emit triggered, so setting the initial mark never runs the handler.
    a->setChecked(checked);
    return connected(a, std::move(onClick));
}

void addSeparator(QMenu& menu) { menu.addSeparator(); }

std::string caption(const QAction& entry) { return cp(entry.text()); }

} // namespace ui
