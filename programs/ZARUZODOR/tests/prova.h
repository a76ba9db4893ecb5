#pragma once
// What the form tests share: contract rows written straight into the archive, and a way to act
// inside a modal form once it is up.
#include "programs/zaruzodor_common/contratti.h"

#include "platform/db/database.h"
#include "testing/ui/keys.h"
#include "testing/ui/modal.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zaruzodor::prova {

struct Riga {
    long numero;
    std::string nome;
    std::string ditta = " ";
    std::string arrivo = " ";  // yyyymmdd
    int hotel = 1;
};

// Appends the rows, in the given order, with the terms at 0.
inline void aggiungiContratti(const std::filesystem::path& folder, const std::vector<Riga>& righe) {
    CreaArchivioZaruzodor(folder);
    db::Database d = db::Database::open(kArchivio, folder);
    d.beginTrans();
    for (const Riga& r : righe)
        d.execute("INSERT INTO Zaruzodor (NumeroHotel, NumeroProgressivo, NomeCliente, RagioneSociale, DataArrivo, "
                  "ImportoMensile, Cauzione, CodiceVoce, Registrato) VALUES (?, ?, ?, ?, ?, 0, 0, 0, 0)",
                  {db::Value::integer(static_cast<int16_t>(r.hotel)), db::Value::longValue(static_cast<int32_t>(r.numero)),
                   db::Value(r.nome), db::Value(r.ditta), db::Value(r.arrivo)});
    d.commitTrans();
}

// One Enter in a box: what the clerk types, what the box then shows, where the focus goes.
struct Invio {
    int casella;
    std::string battuto;
    std::string mostrato;
    QWidget* fuoco;
};

// Types each step into `form`'s Text1 boxes and checks it.
template <class Form>
void invii(Form& form, const std::vector<Invio>& passi) {
    for (const Invio& p : passi) {
        testing_ui::enter(form, form.Text1(p.casella), p.battuto);
        EXPECT_EQ(form.Text1(p.casella).value(), p.mostrato) << p.casella << " <- " << p.battuto;
        EXPECT_TRUE(p.fuoco->hasFocus()) << p.casella << " <- " << p.battuto;
    }
}

} // namespace zaruzodor::prova
