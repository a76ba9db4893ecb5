/*
 * Draws the lines of a framed table as strings, from column widths fixed at construction. The
 * constructor checks the widths and adds up the full width; after that the object does not change,
 * and each method returns new text for the caller to write in order from top to bottom. Rules come
 * from the free function rule, cells from the member row, and the head and foot methods put these
 * together into ready blocks.
 */
#include "framework/print/section_frame.h"

#include "framework/print/report_cells.h"
#include "platform/text/layout.h"

#include <algorithm>
#include <stdexcept>

namespace framework::print {

SectionFrame::SectionFrame(std::vector<Column> columns) : columns_(std::move(columns)) {
    if (columns_.empty()) throw std::invalid_argument("a frame has at least one column");
    // One vertical more than there are columns, then the widths: columns of 10, 5 and 8 give 4 +
    // 23 = 27.
    width_ = columns_.size() + 1;
    for (const Column& c : columns_) {
        if (c.width <= 0) throw std::invalid_argument("a column of a frame is at least one character wide");
        widths_.push_back(c.width);
        width_ += static_cast<size_t>(c.width);
    }
}

std::string SectionFrame::top() const {
    return box::TopLeft + std::string(width_ - 2, box::H) + box::TopRight;
}

std::string SectionFrame::columnTop() const { return rule(box::TopLeft, widths_, box::Down, box::TopRight); }

std::string SectionFrame::title(std::string_view text) const {
    return box::V + text::fitLeft(text, width_ - 2) + box::V;
}

std::string SectionFrame::titleRule() const { return rule(box::Right, widths_, box::Down, box::Left); }

std::string SectionFrame::headings() const {
    std::vector<std::string> cells;
    for (const Column& c : columns_) cells.push_back(c.heading);
    // Inside the class this is the member row, so headings are cut or padded to their columns like
    // other cells.
    return row(cells);
}

std::string SectionFrame::separator() const { return rule(box::Right, widths_, box::Cross, box::Left); }

std::string SectionFrame::row(const std::vector<std::string>& cells) const {
    std::vector<std::string> fitted;
    // The loop runs over the columns, not the cells, so surplus cells are dropped.
    for (size_t i = 0; i < columns_.size(); ++i)
        fitted.push_back(text::fitLeft(i < cells.size() ? std::string_view(cells[i]) : std::string_view(),
                                       static_cast<size_t>(widths_[i])));
    // The qualified name is needed: a bare row would call this method again without end.
    return framework::print::row(fitted);
}

std::string SectionFrame::rowWithOnly(size_t column, std::string_view cell) const {
    std::vector<std::string> cells(columns_.size());
    // A column out of range gives a row that is blank throughout.
    if (column < cells.size()) cells[column] = std::string(cell);
    return row(cells);
}

std::string SectionFrame::bottom() const { return rule(box::BottomLeft, widths_, box::Up, box::BottomRight); }

std::vector<std::string> SectionFrame::titledHead(std::string_view text) const {
    return {top(), title(text), titleRule(), headings(), separator()};
}

std::vector<std::string> SectionFrame::totalFoot(size_t column, std::string_view total) const {
    return {separator(), rowWithOnly(column, total), bottom()};
}

std::vector<std::string> SectionFrame::tailFoot(size_t tail, const std::vector<std::string>& cells) const {
    const size_t n = columns_.size();
    // A tail of 0 counts as 1, and one larger than the frame as the whole frame.
    tail = std::clamp<size_t>(tail, 1, n);
    const size_t lead = n - tail;
    std::string joins;
    // With 4 columns and a tail of 2, lead is 2 and the joins are ┴┼┼: the second is already a
    // cross because the total row's left side hangs from it.
    for (size_t i = 0; i + 1 < n; ++i) joins += i + 1 >= lead ? box::Cross : box::Up;
    // With no column left out, the total row starts at the frame's left edge, so that edge goes on
    // downwards instead of closing.
    const std::string closing = rule(lead == 0 ? box::Right : box::BottomLeft, widths_, joins, box::Left);

    // One frame character for each column left out, plus their widths: leading columns of 10 and 5
    // give 2 + 15 = 17 blanks, which puts the total row's first vertical under its join.
    size_t indent = lead;
    std::vector<int> kept;
    std::vector<std::string> fitted;
    for (size_t i = 0; i < n; ++i) {
        if (i < lead) {
            indent += static_cast<size_t>(widths_[i]);
            continue;
        }
        kept.push_back(widths_[i]);
        const size_t k = i - lead;
        fitted.push_back(text::fitLeft(k < cells.size() ? std::string_view(cells[k]) : std::string_view(),
                                       static_cast<size_t>(widths_[i])));
    }
    const std::string blanks(indent, ' ');
    return {closing, blanks + framework::print::row(fitted), blanks + rule(box::BottomLeft, kept, box::Up, box::BottomRight)};
}

} // namespace framework::print
