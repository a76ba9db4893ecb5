#pragma once
// Drive, folder and file lists, chained as on the original forms: choosing a drive sets the
// folder list to its root, opening a folder sets the file list's folder. Paths are this
// machine's, as Windows-1252 text; a drive letter is the folder files::driveFolder() gives it.
#include <QComboBox>
#include <QListWidget>

#include <functional>
#include <string>
#include <string_view>

namespace ui {

class DriveList : public QComboBox {
public:
    explicit DriveList(QWidget* parent = nullptr);
    // "c:" or "/" (the machine's root).
    std::string drive() const;
    void setDrive(std::string_view drive);
    // The root folder of the chosen drive.
    std::string root() const;
    void setOnChange(std::function<void()> hook) { onChange_ = std::move(hook); }

private:
    std::function<void()> onChange_;
};

class FolderList : public QListWidget {
public:
    explicit FolderList(QWidget* parent = nullptr);
    // The open folder; setPath() lists its parents and its subfolders.
    std::string path() const { return path_; }
    void setPath(std::string_view folder);
    // Runs when the open folder changes (a double click or Enter on a line, or setPath()).
    void setOnChange(std::function<void()> hook) { onChange_ = std::move(hook); }

private:
    std::string path_;
    std::function<void()> onChange_;
};

class FileList : public QListWidget {
public:
    explicit FileList(QWidget* parent = nullptr);
    std::string path() const { return path_; }
    void setPath(std::string_view folder);
    // "*.mdb", "*.txt;*.doc"; "*.*" or "" every file. Matched without regard to case.
    void setPattern(std::string_view pattern);
    void refresh();
    std::string fileName() const;  // the chosen file, "" when none
    std::string item(int index) const;
    int listIndex() const;
    void setListIndex(int index) { setCurrentRow(index); }
    void setOnClick(std::function<void()> hook) { onClick_ = std::move(hook); }

private:
    std::string path_;
    std::string pattern_ = "*.*";
    std::function<void()> onClick_;
};

// True when `name` matches one of the ";"-separated patterns, whatever the case.
bool matchesPattern(std::string_view name, std::string_view patterns);

} // namespace ui
