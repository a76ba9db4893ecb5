#pragma once
// For a command that opens a modal form: the test's steps run on that form once it shows.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace testing_ui {

// Runs `f` with the modal form that the next command opens, once it is shown.
inline void whenModal(std::function<void(QWidget&)> f) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [f, weak = std::weak_ptr<std::function<void()>>(poll)] {
        if (QWidget* w = QApplication::activeModalWidget(); w && w->isVisible()) {
            QTimer::singleShot(0, w, [f, w] { f(*w); });
            return;
        }
        if (auto p = weak.lock()) QTimer::singleShot(5, [p] { (*p)(); });
    };
    QTimer::singleShot(0, [poll] { (*poll)(); });
}

} // namespace testing_ui
