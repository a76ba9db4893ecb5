#pragma once
// The clerk's part in a modal form a test opens through the program's own button: runs once
// on the first modal form of type T that is up with its caption set, while the button's exec
// waits for it to close.
#include <QApplication>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

namespace testing_ui {

template <class T>
class ModalClerk {
public:
    explicit ModalClerk(std::function<void(T&)> act) : act_(std::move(act)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* form = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (!form || form->caption().empty()) return;
            timer_.stop();
            act_(*form);
        });
        timer_.start();
    }

private:
    std::function<void(T&)> act_;
    QTimer timer_;
};

} // namespace testing_ui
