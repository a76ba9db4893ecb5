#pragma once
// Shared by the layer's sources only.
#include "platform/files/files.h"

#include <cstddef>
#include <string_view>

namespace files::detail {

// An Error for a failed system call: what was being done, the file, and errno's meaning.
[[noreturn]] void fail(std::string_view action, const fs::path& file, int err);
[[noreturn]] void fail(int number, std::string_view action, const fs::path& file, std::string_view why);

int openFile(const fs::path& p, int flags, std::string_view action);  // Error on failure
void writeAll(int fd, std::string_view bytes, const fs::path& p);
// Up to `n` bytes; 0 at the end of the file; an Error naming `p` on failure.
size_t readSome(int fd, char* buffer, size_t n, const fs::path& p);
void syncFolder(const fs::path& folder) noexcept;
bool sameNameIgnoringCase(std::string_view a, std::string_view b);

} // namespace files::detail
