#pragma once
// DeskTop: one button per old file; a click converts that file into its archives.
#include "programs/ArchiveMigrate/frame.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>

#include <optional>

namespace archivemigrate {

class DeskTop : public ui::Form, private Avanzamento {
public:
    explicit DeskTop(fs::path cartella);

    ui::ControlArray<QPushButton> Tasto;
    ui::TextBox* Text1 = nullptr;
    QLabel* Label1 = nullptr;

    // What a click of Tasto(indice) does; the account of the last import run.
    void clickTasto(int indice);
    const std::optional<Esito>& ultimoEsito() const { return ultimo_; }

private:
    void riga(long lette, const std::string& mostra) override;
    void mostra(long lette, const std::string& testo);

    fs::path cartella_;
    std::optional<Esito> ultimo_;
    std::string ultimoRecord_;
    QElapsedTimer ridisegno_;
};

} // namespace archivemigrate
