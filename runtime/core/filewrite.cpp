#include "core/filewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "core/translate.h"

namespace rt {

namespace {

std::string Reason(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
      return Tr("filewrite", "такой папки нет");
    case EACCES:
    case EPERM:
      return Tr("filewrite", "нет прав на запись в эту папку или в этот файл");
    case EROFS:
      return Tr("filewrite", "диск доступен только для чтения");
    case ENOSPC:
    case EDQUOT:
      return Tr("filewrite", "на диске не хватает места");
    case EISDIR:
      return Tr("filewrite", "это имя папки, а не файла");
    case ENAMETOOLONG:
      return Tr("filewrite", "слишком длинное имя файла");
    default:
      return std::strerror(error);
  }
}

// The mode a new file gets from the user's file-creation mask.
mode_t NewFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::optional<std::string> WriteWholeFile(const std::string& path, std::string_view bytes) {
  if (path.empty() || path.back() == '/') return Reason(EISDIR);
  std::string target = path;
  mode_t mode = NewFileMode();
  struct stat existing {};
  if (stat(path.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) return Reason(EISDIR);
    // A file the user may not write stays as it is, even where the folder would allow
    // replacing it.
    if (access(path.c_str(), W_OK) != 0) return Reason(errno);
    // Through a symbolic link the file it points to is replaced, not the link.
    char resolved[PATH_MAX];
    if (realpath(path.c_str(), resolved) != nullptr) target = resolved;
    mode = existing.st_mode & 07777;
  }
  // The new file lies in the target's folder, so that renaming it replaces the target at once.
  const std::size_t cut = target.rfind('/') + 1;  // 0 without a folder
  std::string temporary = target.substr(0, cut) + "." + target.substr(cut) + ".XXXXXX";
  const int fd = mkstemp(temporary.data());
  if (fd < 0) return Reason(errno);

  int error = 0;
  if (fchmod(fd, mode) != 0 || !WriteAll(fd, bytes) || fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temporary.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temporary.c_str());
    return Reason(error);
  }
  return std::nullopt;
}

}  // namespace rt
