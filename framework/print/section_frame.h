#pragma once
// The framed table of the period reports: columns of fixed widths under their headings, with
// a title row across the whole width when the table has one, rows of cells, a total row and
// the bottom rule. Every line of a frame has the same length: the widths, one vertical
// between columns and one at each side.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace framework::print {

class SectionFrame {
public:
    struct Column {
        int width = 0;
        std::string heading;  // of exactly `width` characters; a longer one is cut, a shorter padded
    };

    explicit SectionFrame(std::vector<Column> columns);

    size_t width() const { return width_; }
    const std::vector<int>& widths() const { return widths_; }

    // ┌──────┐ over the whole width, for a frame whose next line is its title.
    std::string top() const;
    // ┌──┬──┐ over the columns, for a frame that opens with its headings.
    std::string columnTop() const;
    // │title│: the title left-aligned across the whole width.
    std::string title(std::string_view text) const;
    // ├──┬──┤: between the title and the headings.
    std::string titleRule() const;
    // │heading│heading│
    std::string headings() const;
    // ├──┼──┤
    std::string separator() const;
    // │cell│cell│: one cell a column; a cell of another width is cut or padded to its column's,
    // so the frame stays straight whatever a caller hands in. Missing cells are blank.
    std::string row(const std::vector<std::string>& cells) const;
    // The row with every column blank but `column`, which holds `cell`.
    std::string rowWithOnly(size_t column, std::string_view cell) const;
    // └──┴──┘
    std::string bottom() const;

    // Top, title, title rule, headings and separator: where a titled section's rows begin.
    std::vector<std::string> titledHead(std::string_view title) const;
    // Separator, the total row with `total` in the column `column` and the bottom: how a
    // section with one amount column ends.
    std::vector<std::string> totalFoot(size_t column, std::string_view total) const;
    // The foot of a frame whose total row stands under its last `tail` columns only: the
    // closing rule (┴ under the columns the total leaves, ┼ over those it keeps), the total
    // row, one cell a kept column and blanks in place of the others, and its bottom.
    std::vector<std::string> tailFoot(size_t tail, const std::vector<std::string>& cells) const;

private:
    std::vector<Column> columns_;
    std::vector<int> widths_;
    size_t width_ = 0;
};

} // namespace framework::print
