#pragma once
// The desk TillCloseDT of the cash closing: the reference day, the final withdrawal and its
// breakdown into notes, coins and cheques, which must add up to the withdrawal before the
// closing is printed.
#include "programs/TillClose/chiusura.h"

#include "framework/desk/desk.h"
#include "framework/print/report_file.h"
#include "platform/ui/control_array.h"

#include <QLabel>

#include <functional>

namespace tillclose {

class TillCloseDT : public framework::desk::Desk {
public:
    // `now` gives today's date and stamps the report; empty: the clock.
    TillCloseDT(framework::ProgramState& state, framework::print::PrintMenu menu,
                std::function<text::Date()> now = {});

    // 0 the reference day, 1 the final withdrawal.
    ui::TextBox& Text1(int index);
    // 0-6 the counts of the notes of 500 to 5, 7-13 their amounts, 14 the coins, 15 the
    // cheques' amount, 16 their count.
    ui::TextBox& Text2(int index) { return text2_(index); }
    // 0-6 the notes' labels, 7 the breakdown total.
    QLabel& Label2(int index) { return label2_(index); }

    // The breakdown as the fields hold it now.
    Scomposizione scomposizione() const;

    // The handlers, as the keys and the buttons call them; tests call them too.
    void enterText1(int index);
    void enterText2(int index);
    void Stampa();

private:
    void placeOwnControls();
    // Enter in a count field: false when the count is refused.
    bool contaPezzi(int index);
    void ricalcolaTotale();
    void mostra(ui::TextBox& field, const std::string& value);

    framework::ProgramState& state_;
    framework::print::PrintMenu menu_;
    std::function<text::Date()> now_;
    ui::TextBox* prelievo_ = nullptr;
    ui::ControlArray<ui::TextBox> text2_;
    ui::ControlArray<QLabel> label2_;
};

} // namespace tillclose
