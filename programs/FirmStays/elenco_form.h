#pragma once
// CreaElenco: the list of particular companies ElencoDitte.txt edited beside the regular
// companies, found by the beginning of their name.
#include "platform/ui/form.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace firmstays {

class CreaElenco : public ui::Form {
public:
    // `hotel`: the desk's single hotel, whose companies alone are offered; none: every company
    // with a code above 0.
    CreaElenco(const std::filesystem::path& folder, std::optional<int> hotel, QWidget* parent = nullptr);

    QListWidget* List1[2] = {nullptr, nullptr};  // 0 the list edited, 1 the companies found
    QLabel* Label1[2] = {nullptr, nullptr};
    ui::TextBox* Text1 = nullptr;
    QPushButton* Tasto[2] = {nullptr, nullptr};

    // The handlers, as the events call them; tests call them too.
    void attiva();
    void cerca();
    void clicDestra(int row);
    void clicSinistra(int row);
    void registra();
    std::vector<std::string> elenco() const;

private:
    void riempiDestra(const std::string& inizio);

    std::filesystem::path folder_;
    std::optional<int> hotel_;
};

} // namespace firmstays
