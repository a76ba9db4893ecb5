#pragma once
// A grid bound to a db::Recordset, as the data-bound grids of the forms: a heading row, one
// line per row of the recordset, its current row following the grid's. Editable in place
// or read-only; an edited row is written (Update) when the grid leaves it, or by save().
#include "platform/db/recordset.h"

#include <QTableView>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

class RecordGrid : public QTableView {
public:
    explicit RecordGrid(QWidget* parent = nullptr);
    ~RecordGrid() override;

    // Shows `rs` (which must outlive the binding, or be unbound with bind(nullptr)). Columns are
    // its fields, headed by their names unless `headings` gives them (empty ones keep the name).
    void bind(db::Recordset* rs, std::vector<std::string> headings = {});
    void setReadOnly(bool on);
    // Rereads the rows (after a requery or a change made elsewhere).
    void refresh();
    // Writes the row being edited now; false when the database refused it (reported).
    bool save();
    // A refused write: by default ui::dialogs() shows the error text.
    void setOnError(std::function<void(const std::string&)> hook);
    // Runs when the current row changes, after the recordset moved to it.
    void setOnRowChange(std::function<void()> hook);
    // Shows column `column` through `format` (as VB's Format patterns, "Yes/No"); an edit still
    // starts from the stored value.
    void setColumnFormat(int column, std::string format);
    // Each column as wide as its heading and texts need, none wider than the window, at
    // every bind and refresh.
    void setColumnsFitText(bool on);

    int rowCount() const;
    std::string cell(int row, int column) const;

private:
    class Model;
    std::unique_ptr<Model> model_;
    std::function<void()> onRowChange_;
    bool fitText_ = false;
    void fitColumns();
};

} // namespace ui
