/*
 * Connects a window with its data files. The dialog, a dropped file and OpenDataFile all end in
 * Open, which reads the bytes, hands them to the window's own callback and shows a message or
 * error box if that fails; SaveAs goes the other way, from the save callback to the file. Both run
 * through the press runner, so a standard exception from a callback ends in the error box.
 * CheckDataFile reads and tests a file without a window and returns the refusal as text.
 */
#include "qt/data_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>
#include <variant>

#include "core/csv_file.h"
#include "core/filewrite.h"
#include "qt/handler.h"
#include "qt/message_box.h"
#include "qt/startup.h"
#include "qt/language.h"

namespace rt {

namespace {

// The first local file of a drag, if it brings one.
std::optional<QString> DroppedFile(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return std::nullopt;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) return url.toLocalFile();
  return std::nullopt;
}

class DataFiles : public QObject {
 public:
  DataFiles(QWidget* form, DataOffer offer, NamedOpen named = {})
      : QObject(form),
        form_(form),
        offer_(std::move(offer)),
        named_(std::move(named)),
        folder_(QDir::homePath()) {
    // OpenDataFile finds this object by this name; under another name it would silently open
    // nothing.
    setObjectName("DataFiles");
    AddAction("OpenData", kOpenDataText, QKeySequence::Open, [this] { OpenAs(); });
    AddAction("SaveData", kSaveDataText, QKeySequence::Save, [this] { SaveAs(); });
    form->setAcceptDrops(true);
    // Fields take drops of their own (a dropped file would become its name typed in); the
    // whole application is watched so that a file dropped on any control of this window opens.
    qApp->installEventFilter(this);
  }

  void Open(const QString& path) {
    // Set before reading, so the next dialog starts in this folder even when the file is refused.
    folder_ = QFileInfo(path).absolutePath();
    RunPress([&]() -> PressEnd {
      const std::string name = path.toStdString();
      auto bytes = csv::ReadFile(name);
      if (const auto* fault = std::get_if<csv::Fault>(&bytes)) {
        ShowMessage(csv::RefusalText(name, *fault));
        return std::nullopt;
      }
      // The callback gets a view into bytes, which lives until this lambda returns; it must copy
      // what it keeps.
      const std::string& data = std::get<std::string>(bytes);
      const OpenEnd end =
          named_ ? named_(data, QFileInfo(path).fileName().toStdString()) : offer_.open(data);
      if (!end) return std::nullopt;
      if (const auto* fault = std::get_if<csv::Fault>(&*end)) {
        ShowMessage(csv::RefusalText(name, *fault));
        return std::nullopt;
      }
      // A Fault was handled above, so the variant holds a Failure, which RunPress shows in the
      // error box.
      return std::get<Failure>(*end);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const auto type = event->type();
    // The filter sees events of objects all over the application, so everything but the three drag
    // events is let through first.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget == nullptr || widget->window() != form_->window()) return false;
    // Drag enter and move events derive from QDropEvent, so one cast serves all three types.
    auto* drop = static_cast<QDropEvent*>(event);
    const auto file = DroppedFile(drop->mimeData());
    if (!file) return false;
    // Copy tells the source to keep its file even if it proposed a move.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop) Open(*file);
    return true;
  }

 private:
  void AddAction(const char* name, const char* text, QKeySequence::StandardKey key,
                 std::function<void()> run) {
    // The mnemonic for the menu bar: Alt, then the underlined first letter.
    auto* action = new QAction(Translated("DataFiles", text), form_);
    action->setObjectName(name);
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, std::move(run));
    // The shortcut works only once the action is added to a widget.
    form_->addAction(action);
  }

  void OpenAs() {
    // The title is the menu text without its ellipsis and mnemonic mark: "&Открыть данные…"
    // becomes "Открыть данные".
    QFileDialog dialog(
        form_,
        Translated("DataFiles", kOpenDataText).remove(QChar(0x2026)).remove(QLatin1Char('&')));
    dialog.setObjectName("OpenDataDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(Translated("DataFiles", kDataFilterText));
    dialog.setDirectory(folder_);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    Open(dialog.selectedFiles().front());
  }

  void SaveAs() {
    QFileDialog dialog(
        form_,
        Translated("DataFiles", kSaveDataText).remove(QChar(0x2026)).remove(QLatin1Char('&')));
    dialog.setObjectName("SaveDataDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Translated("DataFiles", kDataFilterText));
    dialog.setDefaultSuffix("csv");
    dialog.setDirectory(folder_);
    dialog.selectFile(ProgramTitle().toLower() + ".csv");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().front();
    folder_ = QFileInfo(path).absolutePath();
    RunHandler([&] {
      const std::string name = path.toStdString();
      // save() runs before the writing starts, so an exception from it leaves the file on disk
      // untouched.
      if (const auto why = WriteWholeFile(name, offer_.save()))
        ShowMessage(csv::SaveFailureText(name, *why));
    });
  }

  QWidget* form_;
  DataOffer offer_;
  NamedOpen named_;
  // Where the dialogs start: the folder of the last file while the program runs.
  QString folder_;
};

}  // namespace

// The form, as parent, owns and deletes the new object, so no pointer is kept.
void OfferData(QWidget* form, DataOffer offer) { new DataFiles(form, std::move(offer)); }

void OfferData(QWidget* form, DataOffer offer, NamedOpen named) {
  new DataFiles(form, std::move(offer), std::move(named));
}

void OpenDataFile(QWidget* form, const std::string& path) {
  // No meta-object of its own: found by name, then by type.
  auto* files =
      dynamic_cast<DataFiles*>(form->findChild<QObject*>("DataFiles", Qt::FindDirectChildrenOnly));
  if (files != nullptr) files->Open(QString::fromStdString(path));
}

std::optional<std::string> CheckDataFile(
    const std::string& path,
    const std::function<std::optional<csv::Fault>(std::string_view)>& read) {
  // The bytes are dropped after the check; OpenDataFile reads the file again.
  auto bytes = csv::ReadFile(path);
  if (const auto* fault = std::get_if<csv::Fault>(&bytes)) return csv::RefusalText(path, *fault);
  if (const auto fault = read(std::get<std::string>(bytes))) return csv::RefusalText(path, *fault);
  return std::nullopt;
}

}  // namespace rt
