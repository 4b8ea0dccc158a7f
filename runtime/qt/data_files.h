// A window's data as files: Ctrl+O opens a CSV file through the file dialog, Ctrl+S saves the
// window's data as one, and a file dropped anywhere on the window (fields included) opens it.
// A file that cannot be opened gives one message that names it, the line, the column and why,
// and changes nothing; a save is atomic and a failed one says why. What the rows mean is the
// program's business: it gives the reading and the writing.
#pragma once

#include <QString>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "core/csv.h"
#include "core/csv_file.h"
#include "core/errors.h"
#include "core/translate.h"
#include "qt/background.h"
#include "qt/handler.h"

namespace rt {

// How opening a file's bytes ends: nothing more to show; the file's fault, with the window as
// it was; or the failure of the press the opening ran, after what that press completed.
using OpenEnd = std::optional<std::variant<csv::Fault, Failure>>;

struct DataOffer {
  // Reads a whole file's bytes; when they make good data, the window shows them as its own (and
  // computes where the program does so on opening).
  std::function<OpenEnd(std::string_view bytes)> open;
  // The bytes of a file of the window's data as it stands.
  std::function<std::string()> save;
};

// `open` with the name of the file (without its folder), for a window that names the file it
// shows.
using NamedOpen = std::function<OpenEnd(std::string_view bytes, const std::string& name)>;

// Gives the window the actions "OpenData" (Ctrl+O) and "SaveData" (Ctrl+S) and takes dropped
// files.
void OfferData(QWidget* form, DataOffer offer);
// The same with `named` opening the files instead of offer.open.
void OfferData(QWidget* form, DataOffer offer, NamedOpen named);

// The same for a window whose OpenData and SaveData make its offer.
template <class Form>
void OfferData(Form* form) {
  OfferData(form, {.open = [form](std::string_view bytes) { return form->OpenData(bytes); },
                   .save = [form] { return form->SaveData(); }});
}

// A file's bytes read by `read(bytes, stop, progress)`: under a progress dialog over `parent`
// saying `what`, which can cancel, when the file has more than `above` lines; at once otherwise.
// Nothing when the user cancelled.
template <class Data, class Reader>
std::optional<csv::Read<Data>> ReadWithProgress(QWidget* parent, std::string_view bytes,
                                                int64_t above, const QString& what,
                                                const Reader& read) {
  if (std::count(bytes.begin(), bytes.end(), '\n') <= above) return read(bytes, {}, nullptr);
  return RunWithProgress<csv::Read<Data>>(parent, what,
                                          [bytes, &read](std::stop_token stop, Progress& progress) {
                                            return read(bytes, stop, &progress);
                                          });
}

// Opening what a reader read: `show` puts good data into the window and ends as its press does
// (with nothing or its PressEnd); a reading that found a fault ends with it, nothing shown.
template <class Data, class Show>
OpenEnd ShowRead(csv::Read<Data>&& read, Show&& show) {
  if (!read) return read.error();
  if constexpr (std::is_void_v<std::invoke_result_t<Show&, Data&>>) {
    show(*read);
  } else {
    if (PressEnd end = show(*read)) return *std::move(end);
  }
  return std::nullopt;
}

// Opens `path` in a window given OfferData, as the dialog does once a file is chosen.
void OpenDataFile(QWidget* form, const std::string& path);

// For the command line, before any window: why `path` cannot be opened, or nothing.
std::optional<std::string> CheckDataFile(
    const std::string& path,
    const std::function<std::optional<csv::Fault>(std::string_view)>& read);

inline constexpr const char* kOpenDataText = PATREC_TR("DataFiles", "&Открыть данные…");
inline constexpr const char* kSaveDataText = PATREC_TR("DataFiles", "&Сохранить данные…");
inline constexpr const char* kDataFilterText = PATREC_TR("DataFiles", "Данные CSV (*.csv)");

}  // namespace rt
