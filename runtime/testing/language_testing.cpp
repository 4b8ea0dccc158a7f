/*
 * Holds a language switch for the span of a test and searches a window for text that still has
 * Cyrillic letters or outgrows its control. Both searches visit the window's child widgets and
 * return readable lines that begin with the widget concerned, so an empty vector means nothing was
 * found. The Cyrillic search passes each widget to a collector, which also descends into actions
 * and submenus. The fit search measures with the widgets' own fonts and styles, so its results
 * depend on the platform style in use.
 */
#include "testing/language_testing.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTextEdit>

namespace rt::testing {

// before_ is initialised before the body switches, so it keeps the language found on entry; nested
// scopes unwind in reverse order back to the outermost one.
LanguageScope::LanguageScope(Language language) : before_(CurrentLanguage()) {
  UseLanguage(language);
}
LanguageScope::~LanguageScope() { UseLanguage(before_); }

// The range spans the Unicode blocks Cyrillic and Cyrillic Supplement. "Ход" begins with U+0425
// and gives true; an empty text gives false.
bool HasCyrillic(const std::string& text) {
  for (const QChar c : QString::fromStdString(text))
    if (c.unicode() >= 0x0400 && c.unicode() <= 0x052F) return true;
  return false;
}

namespace {

// Falls back to the class name, so that a finding on an unnamed widget can still be traced.
std::string Where(const QObject* object) {
  const QString name = object->objectName();
  return (name.isEmpty() ? QString::fromLatin1(object->metaObject()->className()) : name)
      .toStdString();
}

// Keeps findings in visiting order without removing duplicates: an action attached to two widgets
// is listed under both.
class Collector {
 public:
  void Add(const QObject* object, const char* what, const QString& text) {
    if (HasCyrillic(text.toStdString()))
      found_.push_back(Where(object) + " " + what + ": " + text.toStdString());
  }
  void Actions(const QObject* owner, const QList<QAction*>& actions) {
    for (const QAction* action : actions) {
      Add(owner, "item", action->text());
      // QAction offers its own text as the tooltip when none is set, so one untranslated item
      // usually yields two findings.
      Add(owner, "item tooltip", action->toolTip());
      if (action->menu() != nullptr) {
        Add(action->menu(), "title", action->menu()->title());
        // The recursion reads items of menus that were not opened, and ends at actions without a
        // menu.
        Actions(action->menu(), action->menu()->actions());
      }
    }
  }
  void Widget(const QWidget* w) {
    Add(w, "title", w->windowTitle());
    Add(w, "tooltip", w->toolTip());
    Add(w, "accessible name", w->accessibleName());
    Add(w, "accessible description", w->accessibleDescription());
    Add(w, "status tip", w->statusTip());
    Add(w, "what's this", w->whatsThis());
    // The casts are separate tests, not a chain, so a widget gets the checks of each class it
    // derives from.
    if (auto* label = qobject_cast<const QLabel*>(w)) Add(w, "text", label->text());
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) Add(w, "text", button->text());
    if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
      Add(w, "text", edit->text());
      Add(w, "placeholder", edit->placeholderText());
    }
    if (auto* memo = qobject_cast<const QPlainTextEdit*>(w)) Add(w, "text", memo->toPlainText());
    if (auto* rich = qobject_cast<const QTextEdit*>(w)) Add(w, "text", rich->toPlainText());
    if (auto* group = qobject_cast<const QGroupBox*>(w)) Add(w, "title", group->title());
    if (auto* view = qobject_cast<const QAbstractItemView*>(w); view != nullptr && view->model()) {
      const QAbstractItemModel* model = view->model();
      // rowCount() without a parent counts top-level rows; children in a tree model are not
      // visited.
      for (int r = 0; r < model->rowCount(); ++r) {
        Add(w, "row header", model->headerData(r, Qt::Vertical).toString());
        for (int c = 0; c < model->columnCount(); ++c) {
          Add(w, "cell", model->index(r, c).data().toString());
          Add(w, "cell tooltip", model->index(r, c).data(Qt::ToolTipRole).toString());
        }
      }
      // Stands outside the row loop so that the headers of an empty table are read too.
      for (int c = 0; c < model->columnCount(); ++c)
        Add(w, "column header", model->headerData(c, Qt::Horizontal).toString());
    }
    Actions(w, w->actions());
  }
  std::vector<std::string> found_;
};

std::string Size(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

}  // namespace

std::vector<std::string> CyrillicTexts(QWidget* window) {
  Collector collect;
  // findChildren() leaves out the window itself, so it is visited first. Hidden children are
  // included.
  collect.Widget(window);
  for (const QWidget* w : window->findChildren<QWidget*>()) collect.Widget(w);
  return collect.found_;
}

std::vector<std::string> UnfitControls(QWidget* window) {
  std::vector<std::string> unfit;
  for (const QWidget* w : window->findChildren<QWidget*>()) {
    // isVisibleTo() asks whether the widget would show once the window does, so the check also
    // works on a window not shown yet.
    if (!w->isVisibleTo(window)) continue;
    if (auto* label = qobject_cast<const QLabel*>(w)) {
      // A label grows with its text: it must stay inside its parent and off the controls
      // beside it (a frame it lies on excepted).
      if (label->text().isEmpty() || w->parentWidget() == nullptr) continue;
      // expandedTo() takes the larger of each dimension: a 50x20 label with an 80x16 hint needs
      // 80x20.
      const QRect room(w->pos(), w->size().expandedTo(label->sizeHint()));
      if (!w->parentWidget()->rect().contains(room))
        unfit.push_back(Where(w) + ": needs " + Size(room.size()) + ", leaves its parent");
      // Only siblings are compared, because geometry() is in the parent's coordinates, as `room`
      // is. The other control counts at its present size, even if it is a label that would grow as
      // well.
      for (const QWidget* other :
           w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == w || !other->isVisibleTo(window) || qobject_cast<const QGroupBox*>(other))
          continue;
        if (room.intersects(other->geometry()))
          unfit.push_back(Where(w) + ": needs " + Size(room.size()) + ", runs into " +
                          Where(other));
      }
      continue;
    }
    // A default QSize is empty, so widgets that get no value below are skipped before the
    // comparison.
    QSize needs;
    if (auto* button = qobject_cast<const QAbstractButton*>(w);
        button != nullptr && !button->text().isEmpty()) {
      // The text and the room the style keeps around it; not the size hint, which adds a
      // least button width and a taller indicator row that a short text does not need.
      const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
      // With a 40x16 text and a button margin of 6, a push button needs 52x18. Other buttons take
      // the hint's width, which includes the indicator, but only the text's height.
      if (qobject_cast<const QPushButton*>(w) != nullptr)
        needs = text + QSize(2 * w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w), 2);
      else
        needs = QSize(button->sizeHint().width(), text.height());
    } else if (auto* group = qobject_cast<const QGroupBox*>(w);
               group != nullptr && !group->title().isEmpty()) {
      // The title alone: a frame's children lie where the window puts them.
      QStyleOptionGroupBox option;
      option.initFrom(group);
      option.text = group->title();
      option.subControls = QStyle::SC_GroupBoxLabel;
      const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, group);
      // QRect::right() is left + width - 1, so a title at x 9 and 50 wide ends at 58 and needs 59
      // pixels from the widget's edge.
      needs = QSize(title.right() + 1, title.bottom() + 1);
    }
    if (needs.isEmpty()) continue;
    if (needs.width() > w->width() || needs.height() > w->height())
      unfit.push_back(Where(w) + ": needs " + Size(needs) + ", has " + Size(w->size()));
  }
  return unfit;
}

}  // namespace rt::testing
