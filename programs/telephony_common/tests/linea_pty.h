#pragma once
// A fixture whose pseudo-terminal stands for COM2: the tests play the exchange on the master
// while the program under test opens the slave as its serial line.
#include "testing/temp_folder.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>
#include <functional>

#include <csignal>
#include <fcntl.h>
#include <memory>
#include <pty.h>
#include <unistd.h>

namespace telefonia::prova {

// Runs the event loop until `ok` holds; false after a generous wait, so a slow machine only
// makes the test slower.
inline bool aspetta(const std::function<bool()>& ok, std::chrono::seconds limite = std::chrono::seconds(30)) {
    const auto fine = std::chrono::steady_clock::now() + limite;
    while (!ok()) {
        if (std::chrono::steady_clock::now() > fine) return false;
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

class LineaPty : public ::testing::Test {
protected:
    void SetUp() override {
        alarm(240);  // a hang ends the test process instead of the whole run
        ASSERT_EQ(openpty(&master_, &slave_, nome_, nullptr, nullptr), 0);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
        porta_ = std::make_unique<testing_support::ScopedEnv>("SUITE_PORT_COM2", nome_);
    }
    void TearDown() override {
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
        alarm(0);
    }

    int master_ = -1, slave_ = -1;
    char nome_[256] = {};
    std::unique_ptr<testing_support::ScopedEnv> porta_;
};

} // namespace telefonia::prova
