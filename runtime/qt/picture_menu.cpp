#include "qt/picture_menu.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTableView>
#include <QTextEdit>
#include <functional>
#include <vector>

#include "qt/handler.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "qt/language.h"

namespace rt {

namespace {

// Whether the focus is in a control that has its own Ctrl+C and context menu for its text.
bool TextHasFocus() {
  for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
        qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w) ||
        qobject_cast<QTableView*>(w))
      return true;
    if (w->isWindow()) break;
  }
  return false;
}

// The keys and the menu of one paint area.
class PictureOffer : public QObject {
 public:
  PictureOffer(PaintBox* box, PictureMenu opens)
      : QObject(box), box_(box), opens_(opens), saveFolder_(DefaultPictureFolder()) {
    menu_ = new QMenu(box);
    QAction* copy = menu_->addAction(Translated("PictureMenu", kCopyPictureText));
    copy->setObjectName("CopyPicture");
    // Shown beside the item as a hint: an action only in a context menu has no key of its
    // own, the key is the window-wide shortcut below.
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    QAction* save = menu_->addAction(Translated("PictureMenu", kSavePictureText));
    save->setObjectName("SavePicture");
    const auto copyPicture = [this] { RunHandler([this] { CopyPicture(*box_); }); };
    connect(copy, &QAction::triggered, this, copyPicture);
    connect(save, &QAction::triggered, this,
            [this] { RunHandler([this] { SavePictureAs(*box_, saveFolder_); }); });

    // Ctrl+C and "Сохранить рисунок…" as actions of the window, which a menu bar shows too.
    window_ = box->window();
    auto* copyKey = new QAction(Translated("PictureMenu", kCopyPictureMenuText), window_);
    copyKey->setObjectName("CopyPictureAction");
    copyKey->setShortcut(QKeySequence::Copy);
    copyKey->setShortcutContext(Qt::WindowShortcut);
    connect(copyKey, &QAction::triggered, this, [copyPicture] {
      if (!TextHasFocus()) copyPicture();
    });
    window_->addAction(copyKey);
    auto* saveItem = new QAction(Translated("PictureMenu", kSavePictureMenuText), window_);
    saveItem->setObjectName("SavePictureAction");
    connect(saveItem, &QAction::triggered, save, &QAction::trigger);
    window_->addAction(saveItem);
    // A control with text of its own keeps Ctrl+C: the window's shortcut gives way to it.
    qApp->installEventFilter(this);
    AddKey(QKeySequence(Qt::SHIFT | Qt::Key_F10), [this] { OpenFromKeyboard(); });
    AddKey(QKeySequence(Qt::Key_Menu), [this] { OpenFromKeyboard(); });
    connect(qApp, &QApplication::focusChanged, this, [this] { UpdateKeys(); });
    UpdateKeys();

    box->installEventFilter(this);
    if (window_ != box) window_->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Copy) && TextHasFocus()) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget != nullptr && widget->window() == window_->window()) key->accept();
      }
      return false;
    }
    if (event->type() != QEvent::ContextMenu) return false;
    const auto* context = static_cast<QContextMenuEvent*>(event);
    if (watched == box_ && context->reason() == QContextMenuEvent::Mouse) {
      if (opens_ == PictureMenu::KeyboardOnly) return false;
      menu_->popup(context->globalPos());
      return true;
    }
    // The Menu key arrives here from the control with the focus, when that control has no
    // menu of its own.
    if (watched == window_ && context->reason() == QContextMenuEvent::Keyboard && !TextHasFocus()) {
      OpenFromKeyboard();
      return true;
    }
    return false;
  }

 private:
  // A key of the whole window.
  void AddKey(const QKeySequence& key, std::function<void()> action) {
    auto* shortcut = new QShortcut(key, box_);
    connect(shortcut, &QShortcut::activated, this, [action = std::move(action)] {
      if (!TextHasFocus()) action();
    });
    keys_.push_back(shortcut);
  }

  // The keys are off while a text control has the focus, so that the control gets them.
  void UpdateKeys() {
    const bool on = !TextHasFocus();
    for (QShortcut* key : keys_) key->setEnabled(on);
  }

  void OpenFromKeyboard() {
    if (menu_->isVisible()) return;
    menu_->popup(box_->mapToGlobal(box_->rect().center()));
  }

  PaintBox* box_;
  PictureMenu opens_;
  QWidget* window_ = nullptr;
  QMenu* menu_ = nullptr;
  std::vector<QShortcut*> keys_;
  // Where the next save starts: the folder of the last one while the program runs.
  QString saveFolder_;
};

}  // namespace

void OfferPicture(PaintBox* box, PictureMenu opens) { new PictureOffer(box, opens); }

}  // namespace rt
