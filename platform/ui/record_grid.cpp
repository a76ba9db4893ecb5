/*
 * Shows a db::Recordset as a table and edits it in place, one row at a time. reset() copies the
 * rows into memory and data() paints from those copies, except for the row being edited, which is
 * read from the recordset's edit buffer. setData() opens the edit, and save() writes it when the
 * selection changes row, before a bind or refresh, or on request. The recordset is shared with the
 * caller: its current row follows the selection and must stay put while an edit is open.
 */
#include "platform/ui/record_grid.h"

#include "platform/ui/dialogs.h"
#include "platform/ui/text.h"
#include "platform/text/format.h"

#include <map>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QItemSelectionModel>

#include <algorithm>

namespace ui {

// `cells` and `stored` run parallel, one entry per row, and `rows` is their length. `editing` is
// -1 or the row on which the recordset stands with its edit open.
class RecordGrid::Model : public QAbstractTableModel {
public:
    // Borrowed, never deleted here; it must outlive its binding to the grid.
    db::Recordset* rs = nullptr;
    std::vector<std::string> headings;
    bool readOnly = false;
    int rows = 0;
    int editing = -1;  // the row whose edit is open
    std::function<void(const std::string&)> onError = [](const std::string& m) { dialogs().message(m); };

    // Every row is read once here: the recordset must not move while a row is being edited,
    // so painting the other rows cannot go back to it. The grids show a booking's lines, not
    // whole archives.
    std::vector<std::vector<QString>> cells;
    std::map<int, std::string> formats;  // column -> pattern
    std::vector<std::vector<QString>> stored;  // the values unformatted, for the edits

    // A pattern applies to numbers only, so null and text values are shown as they are even in a
    // formatted column.
    QString shown(int column, const db::Value& v) const {
        auto f = formats.find(column);
        if (f == formats.end() || v.isNull() || v.isText()) return qs(v.toText());
        return qs(text::Format(v.toDouble(), f->second));
    }

    // Drops the edit mark without writing anything, so an edit worth keeping must go through
    // save() first, as in bind() and refresh().
    void reset() {
        beginResetModel();
        cells.clear();
        stored.clear();
        editing = -1;
        // bof and eof both true means there are no rows, and then no move is tried.
        if (rs && rs->isOpen() && !(rs->bof() && rs->eof())) {
            for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
                cells.push_back(readRow());
                stored.push_back(readRow(false));
            }
            // The loop ends past the last row; this puts the recordset back on a real one.
            rs->moveFirst();
        }
        rows = static_cast<int>(cells.size());
        endResetModel();
    }

    std::vector<QString> readRow(bool formatted = true) const {
        std::vector<QString> row;
        for (int c = 0; c < rs->fieldCount(); ++c)
            row.push_back(formatted ? shown(c, rs->field(c).value()) : qs(rs->field(c).value().toText()));
        return row;
    }

    // Grid rows and recordset positions both count from 0. A row out of range returns false
    // without a move.
    bool moveTo(int row) const {
        if (!rs || row < 0 || row >= rows) return false;
        if (rs->absolutePosition() != row) rs->setAbsolutePosition(row);
        return !rs->eof() && !rs->bof();
    }

    // True when nothing was open. A refused write is reported through onError and ends the edit
    // too: with row 3 open, update() throws, row 3 is read again with its old values, and false is
    // returned.
    bool save() {
        if (editing < 0 || !rs) return true;
        int row = editing;
        // Cleared before update() so that, if onError opens a box, repaints behind it use the
        // copied cells and a nested save() returns at once.
        editing = -1;
        bool ok = true;
        try {
            rs->update();
        } catch (const db::Error& e) {
            onError(e.what());
            ok = false;
        }
        // The stored row: the new values, or the old ones when the write was refused.
        if (moveTo(row)) {
            cells[static_cast<size_t>(row)] = readRow();
            stored[static_cast<size_t>(row)] = readRow(false);
        }
        // The whole row is repainted, because a refused write can put back several columns.
        emit dataChanged(index(row, 0), index(row, columnCount() - 1));
        return ok;
    }

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !rs || !rs->isOpen() ? 0 : rs->fieldCount();
    }

    QVariant data(const QModelIndex& i, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
        if (i.row() >= rows) return {};
        // The edit buffer of the row being edited, the rows as read otherwise.
        if (editing == i.row())
            return role == Qt::EditRole ? qs(rs->field(i.column()).value().toText()) : shown(i.column(), rs->field(i.column()).value());
        // A formatted column starts its edit from the stored value.
        if (role == Qt::EditRole && formats.count(i.column()))
            return stored[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())];
        return cells[static_cast<size_t>(i.row())][static_cast<size_t>(i.column())];
    }

    // The value goes into the edit buffer and is written only by save(). With row 2 open, a change
    // in row 5 first saves row 2, then moves and opens row 5; a second change in row 5 goes
    // straight to setValue(). If row 2 is refused, the new value is not taken.
    bool setData(const QModelIndex& i, const QVariant& v, int role) override {
        if (role != Qt::EditRole || readOnly || !rs) return false;
        try {
            if (editing != i.row()) {
                if (!save()) return false;
                moveTo(i.row());
                rs->edit();
                // Set only after edit() succeeds, so an exception there leaves no row marked as
                // open.
                editing = i.row();
            }
            rs->field(i.column()).setValue(db::Value(cp(v.toString())));
        } catch (const db::Error& e) {
            onError(e.what());
            return false;
        }
        emit dataChanged(i, i);
        return true;
    }

    Qt::ItemFlags flags(const QModelIndex& i) const override {
        Qt::ItemFlags f = QAbstractTableModel::flags(i);
        if (!readOnly && rs && rs->updatable()) f |= Qt::ItemIsEditable;
        return f;
    }

    QVariant headerData(int section, Qt::Orientation o, int role) const override {
        if (role != Qt::DisplayRole) return {};
        if (o == Qt::Vertical) return QVariant();
        // The headings may be fewer than the columns: a missing or empty one falls back to the
        // field's name.
        if (section < static_cast<int>(headings.size()) && !headings[static_cast<size_t>(section)].empty())
            return qs(headings[static_cast<size_t>(section)]);
        return rs ? qs(rs->field(section).name()) : QVariant();
    }
};

RecordGrid::RecordGrid(QWidget* parent) : QTableView(parent), model_(std::make_unique<Model>()) {
    // setModel() creates the selection model, so it must come before the connect below. The view
    // does not take ownership of the model.
    setModel(model_.get());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    QObject::connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                     [this](const QModelIndex& now, const QModelIndex& before) {
                         // The order matters: save() works on the old row, then the recordset
                         // moves to the new one, so the hook finds it there. A refused write does
                         // not stop the selection from moving.
                         if (before.isValid() && now.row() != before.row()) model_->save();
                         if (now.isValid() && model_->editing < 0) model_->moveTo(now.row());
                         if (onRowChange_) onRowChange_();
                     });
}

// model_ is destroyed before the QTableView base, so the view lets go of it first.
RecordGrid::~RecordGrid() { setModel(nullptr); }

void RecordGrid::bind(db::Recordset* rs, std::vector<std::string> headings) {
    // Must run before `rs` changes, so that an open edit reaches the recordset it belongs to,
    // which must still exist. A null `rs` then leaves an empty grid.
    model_->save();
    model_->rs = rs;
    model_->headings = std::move(headings);
    model_->reset();
    fitColumns();
}

// Set in both places: the model refuses changes and the view opens no editor.
void RecordGrid::setReadOnly(bool on) {
    model_->readOnly = on;
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers : QAbstractItemView::AllEditTriggers);
}

// Reads the rows again from the same recordset and leaves it on its first row.
void RecordGrid::refresh() {
    model_->save();
    model_->reset();
    fitColumns();
}

void RecordGrid::setColumnsFitText(bool on) {
    fitText_ = on;
    fitColumns();
}

void RecordGrid::fitColumns() {
    if (!fitText_ || !model_->rs) return;
    // The rows on show and a few pages more are enough to size by; a large dynaset is not read whole.
    horizontalHeader()->setResizeContentsPrecision(200);
    resizeColumnsToContents();
    // The window's size is set before its first show, the view's only after.
    const int most = std::max(60, std::max(viewport()->width(), window()->width() - 40));
    // With a viewport of 300 and a window of 640 pixels the cap is 600, so a column of 900 shrinks
    // to 600; the cap never drops below 60.
    for (int c = 0; c < model_->columnCount({}); ++c)
        if (columnWidth(c) > most) setColumnWidth(c, most);
}

bool RecordGrid::save() { return model_->save(); }

// The hook is called without a check, so it must not be empty.
void RecordGrid::setOnError(std::function<void(const std::string&)> hook) { model_->onError = std::move(hook); }

void RecordGrid::setOnRowChange(std::function<void()> hook) { onRowChange_ = std::move(hook); }

void RecordGrid::setColumnFormat(int column, std::string format) {
    model_->formats[column] = std::move(format);
    // Patterns are applied as rows are read, so a new one needs the rows read again.
    model_->reset();
}

int RecordGrid::rowCount() const { return model_->rows; }

// Gives the text as shown, pattern included, and the edit buffer's value for a row being edited.
// Both indexes must be in range.
std::string RecordGrid::cell(int row, int column) const {
    return cp(model_->data(model_->index(row, column), Qt::DisplayRole).toString());
}

} // namespace ui
