// A window's data as files: Ctrl+O opens a CSV file through the file dialog, Ctrl+S saves the
// window's data as one, and a file dropped anywhere on the window (fields included) opens it.
// A file that cannot be opened gives one message that names it, the line, the column and why,
// and changes nothing; a save is atomic and a failed one says why. What the rows mean is the
// program's business: it gives the reading and the writing.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/csv.h"
#include "core/translate.h"

namespace rt {

struct DataOffer {
  // Reads a whole file's bytes; when they make good data, the window shows them as its own (and
  // computes where the program does so on opening) and nothing is returned; otherwise where and
  // why they do not, with nothing changed.
  std::function<std::optional<csv::Fault>(std::string_view bytes)> open;
  // The bytes of a file of the window's data as it stands.
  std::function<std::string()> save;
};

// Gives the window the actions "OpenData" (Ctrl+O) and "SaveData" (Ctrl+S) and takes dropped
// files.
void OfferData(QWidget* form, DataOffer offer);

// Opens `path` in a window given OfferData, as the dialog does once a file is chosen.
void OpenDataFile(QWidget* form, const std::string& path);

// For the command line, before any window: why `path` cannot be opened, or nothing.
std::optional<std::string> CheckDataFile(
    const std::string& path, const std::function<std::optional<csv::Fault>(std::string_view)>& read);

inline constexpr const char* kOpenDataText = PATREC_TR("DataFiles", "&Открыть данные…");
inline constexpr const char* kSaveDataText = PATREC_TR("DataFiles", "&Сохранить данные…");
inline constexpr const char* kDataFilterText = PATREC_TR("DataFiles", "Данные CSV (*.csv)");

}  // namespace rt
