#pragma once
// The window of PhraseBase: "&Ok" across the top, four status lines below.
#include "programs/PhraseBase/phrase_base.h"

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"

#include <QLabel>
#include <QPushButton>

namespace phrasebase {

class PhraseBaseForm : public ui::Form {
public:
    explicit PhraseBaseForm(const fs::path& folder);
    QPushButton& Tasto() { return *tasto_; }
    ui::ControlArray<QLabel> Label1;
    // "&Ok": the scan and the phrase file, then the window closes.
    void ok();

private:
    fs::path folder_;
    QPushButton* tasto_;
};

} // namespace phrasebase
