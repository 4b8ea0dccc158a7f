/*
 * Loads a data file into memory and words the messages about files that could not be opened or
 * saved. ReadFile looks at the file's kind and size through stat before opening it, and reports
 * each failure as a Fault with line and column 0. RefusalText takes such zeros as a sign to leave
 * the place out of its sentence.
 */
#include "core/csv_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>

#include "core/numtext.h"
#include "core/translate.h"

namespace rt::csv {

std::variant<std::string, Fault> ReadFile(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0)
    return Fault{0, 0,
                 errno == EACCES ? Tr("csv", "нет прав на чтение") : Tr("csv", "такого файла нет")};
  if (S_ISDIR(info.st_mode)) return Fault{0, 0, Tr("csv", "это папка, а не файл")};
  // Opening a named pipe, for one, could block until something writes to it.
  if (!S_ISREG(info.st_mode)) return Fault{0, 0, Tr("csv", "это не обычный файл")};
  if (static_cast<std::size_t>(info.st_size) > kMaxFileBytes)
    return Fault{0, 0, Tr("csv", "файл больше 16 МиБ")};
  std::ifstream in(path, std::ios::binary);
  if (!in) return Fault{0, 0, Tr("csv", "нет прав на чтение")};
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(info.st_size));
  // At most one byte beyond the limit, in case the file grew since it was measured.
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return Fault{0, 0, Tr("csv", "файл не удалось прочитать")};
  // Checked again on the bytes really read, since the size from stat may be out of date; exactly
  // 16777216 bytes still pass.
  if (bytes.size() > kMaxFileBytes) return Fault{0, 0, Tr("csv", "файл больше 16 МиБ")};
  return bytes;
}

std::string RefusalText(const std::string& path, const Fault& fault) {
  // A column is named only together with its line.
  if (fault.line > 0 && fault.column > 0)
    return Fill(Tr("csv", "Не удалось открыть файл «%1»: строка %2, столбец %3: %4."),
                {path, IntToStr(fault.line), IntToStr(fault.column), fault.why});
  if (fault.line > 0)
    return Fill(Tr("csv", "Не удалось открыть файл «%1»: строка %2: %3."),
                {path, IntToStr(fault.line), fault.why});
  return Fill(Tr("csv", "Не удалось открыть файл «%1»: %2."), {path, fault.why});
}

std::string SaveFailureText(const std::string& path, const std::string& why) {
  return Fill(Tr("csv", "Не удалось сохранить файл «%1»: %2."), {path, why});
}

}  // namespace rt::csv
