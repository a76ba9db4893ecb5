#pragma once
// A progress display that throws at one line, as a failure of the engine or the disk would.
#include "programs/ArchiveMigrate/frame.h"

#include <stdexcept>

namespace archivemigrate {

struct GuastoAllaRiga : Avanzamento {
    long guasto;
    explicit GuastoAllaRiga(long r) : guasto(r) {}
    void riga(long lette, const std::string&) override {
        if (lette == guasto) throw std::runtime_error("guasto simulato");
    }
};

} // namespace archivemigrate
