/*
 * Fills three Qt lists that lead from a drive to a folder to a file. DriveList pairs each label
 * with the folder it stands for, FolderList shows the open folder between its parents and its
 * subfolders, and FileList shows the files there that pass matchesPattern(). The lists do not know
 * each other: their owner links them through the hooks, handing root() or path() to the next
 * list's setPath().
 */
#include "platform/ui/choosers.h"

#include "platform/files/files.h"
#include "platform/files/windows_path.h"
#include "platform/text/casefold.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"

#include <QRegularExpression>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace ui {

namespace fs = std::filesystem;

namespace {

fs::path pathOf(std::string_view s) { return files::toPath(s); }
std::string textOf(const fs::path& p) { return files::fromPath(p); }

// Names of the entries of `folder` that are folders (or not), sorted without regard to case;
// the suite's own lock, swap and journal files stay out, as in every listing.
std::vector<std::string> entries(const std::string& folder, bool folders) {
    std::vector<std::string> names;
    for (const files::DirEntry& e : files::list(pathOf(folder), "*", folders))
        if (e.folder == folders) names.push_back(e.name);
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return text::collate(a, b) < 0; });
    return names;
}

} // namespace

bool matchesPattern(std::string_view name, std::string_view patterns) {
    size_t start = 0;
    // The bound includes the end of the text so that "" still gives one pass: the piece is empty
    // and matches every name.
    while (start <= patterns.size()) {
        size_t end = patterns.find(';', start);
        if (end == std::string_view::npos) end = patterns.size();
        std::string p(patterns.substr(start, end - start));
        start = end + 1;
        // Spaces after a ";" are dropped, so "*.txt; *.doc" tries "*.doc" second. A piece of
        // spaces alone is erased whole and counts as empty.
        p.erase(0, p.find_first_not_of(' '));
        if (p.empty() || p == "*.*" || p == "*") return true;
        QRegularExpression re(QRegularExpression::wildcardToRegularExpression(qs(p)),
                              QRegularExpression::CaseInsensitiveOption);
        if (re.match(qs(name)).hasMatch()) return true;
    }
    return false;
}

DriveList::DriveList(QWidget* parent) : QComboBox(parent) {
    addItem(QStringLiteral("c:"), QString::fromStdString(files::driveFolder('c').string()));
    addItem(QStringLiteral("/"), QStringLiteral("/"));
    QObject::connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (onChange_) onChange_();
    });
}

std::string DriveList::drive() const { return cp(currentText()); }

void DriveList::setDrive(std::string_view drive) {
    // The labels are lower case and findText() is case-sensitive, so "C:\DATI" is cut and lowered
    // to "c:" before the search.
    std::string d = text::lower(drive.substr(0, std::min<size_t>(drive.size(), 2)));
    int i = findText(qs(d));
    // A letter not yet listed gets its own line at the end; other unknown text leaves the choice
    // as it was.
    if (i < 0 && d.size() == 2 && d[1] == ':') {
        addItem(qs(d), QString::fromStdString(files::driveFolder(d[0]).string()));
        i = count() - 1;
    }
    if (i >= 0) setCurrentIndex(i);
}

std::string DriveList::root() const { return cp(currentData().toString()); }

FolderList::FolderList(QWidget* parent) : QListWidget(parent) {
    QObject::connect(this, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) {
        // cp() makes a string of the item's folder first, because setPath() clears the list and
        // deletes the item.
        setPath(cp(it->data(Qt::UserRole).toString()));
    });
}

void FolderList::setPath(std::string_view folder) {
    fs::path p = fs::absolute(pathOf(folder)).lexically_normal();
    // A trailing separator leaves an empty file name: "/a/b/" becomes "/a/b" here, or the open
    // folder would get a blank label.
    if (p.has_filename() == false && p != p.root_path()) p = p.parent_path();
    path_ = textOf(p);
    clear();
    std::vector<fs::path> chain;
    // Walks up to the root, putting each parent in front: "/a/b" gives "/", "/a", "/a/b", shown at
    // indents 0, 1 and 2.
    for (fs::path q = p;; q = q.parent_path()) {
        chain.insert(chain.begin(), q);
        if (q == q.root_path() || !q.has_parent_path()) break;
    }
    int depth = 0;
    auto add = [this](const fs::path& f, const std::string& label, int indent) {
        auto* it = new QListWidgetItem(QString(indent * 2, ' ') + qs(label), this);
        it->setData(Qt::UserRole, qs(textOf(f)));
    };
    for (const auto& q : chain) {
        add(q, q == q.root_path() ? textOf(q) : textOf(q.filename()), depth++);
    }
    // Must come before the subfolders are added, while the last line is still the open folder.
    setCurrentRow(count() - 1);
    for (const auto& name : entries(path_, true)) add(p / pathOf(name), name, depth);
    if (onChange_) onChange_();
}

FileList::FileList(QWidget* parent) : QListWidget(parent) {
    QObject::connect(this, &QListWidget::itemClicked, this, [this] {
        if (onClick_) onClick_();
    });
}

void FileList::setPath(std::string_view folder) {
    path_ = std::string(folder);
    refresh();
}

void FileList::setPattern(std::string_view pattern) {
    pattern_ = std::string(pattern);
    refresh();
}

void FileList::refresh() {
    clear();
    if (path_.empty()) return;
    for (const auto& name : entries(path_, false))
        if (matchesPattern(name, pattern_)) addItem(qs(name));
}

int FileList::listIndex() const { return currentLine(*this); }

std::string FileList::fileName() const { return item(listIndex()); }

std::string FileList::item(int index) const {
    QListWidgetItem* it = QListWidget::item(index);
    return it ? cp(it->text()) : std::string();
}

} // namespace ui
