#pragma once
// Controls addressed by index (Tasto(i), Text1(i)) that share one handler taking the index.
#include <QEvent>
#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

namespace ui {

namespace detail {

// Runs a hook on the control's FocusOut while its array lives.
class LostFocusHook : public QObject {
public:
    LostFocusHook(QObject* control, std::weak_ptr<void> array, std::function<void()> hook)
        : QObject(control), array_(std::move(array)), hook_(std::move(hook)) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::FocusOut && !array_.expired()) hook_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::weak_ptr<void> array_;
    std::function<void()> hook_;
};

} // namespace detail

template <class W>
class ControlArray {
public:
    // Indexes need not be contiguous, as on the original forms.
    W& add(int index, W* control) {
        items_[index] = control;
        return *control;
    }
    W& operator()(int index) const {
        auto it = items_.find(index);
        if (it == items_.end()) throw std::out_of_range("no control of index " + std::to_string(index));
        return *it->second;
    }
    bool has(int index) const { return items_.count(index) != 0; }
    int count() const { return static_cast<int>(items_.size()); }
    int lowerBound() const { return items_.empty() ? 0 : items_.begin()->first; }
    int upperBound() const { return items_.empty() ? -1 : items_.rbegin()->first; }

    // Connects `signal` of every control added so far to one handler given the index.
    template <class Signal>
    void on(Signal signal, std::function<void(int)> handler) {
        for (auto& [index, control] : items_) {
            int i = index;
            QObject::connect(control, signal, control, [handler, i] { handler(i); });
        }
    }
    // Runs `handler(index)` each time that control loses the focus (a LostFocus event). A form
    // drops its arrays before Qt deletes its controls, and the focused one loses the focus
    // then: the hook goes with the array, so it never runs on a form half destroyed.
    void onLostFocus(int index, std::function<void(int)> handler) {
        new detail::LostFocusHook(&(*this)(index), alive_, [handler, index] { handler(index); });
    }
    // Runs `f(index, control)` for each control in index order.
    template <class F>
    void each(F f) const {
        for (auto& [index, control] : items_) f(index, *control);
    }

private:
    std::map<int, W*> items_;
    std::shared_ptr<void> alive_ = std::make_shared<int>(0);
};

} // namespace ui
