/*
 * Keeps the latest course of a form and shows it in a step window created only when first asked
 * for. A holder object, child of the form, stores the course and the maker of its tool; the free
 * functions find it by its object name, so OfferCourse has to run before the others have an
 * effect. A course that arrives before the window exists waits in the holder and is handed over at
 * creation.
 */
#include "qt/step_window.h"

#include <QAction>

#include "qt/language.h"
#include "qt/step_window_widget.h"

namespace rt {

namespace {

QString Text(const char* source) { return Translated("StepWindow", source); }

// The course of a press stopped by a message: that message, and nothing drawn.
class MessageStep : public StepSource {
 public:
  explicit MessageStep(std::string message) : message_(std::move(message)) {}
  int64_t Count() const override { return 1; }
  std::vector<std::string> Columns() const override { return {Text(kMessageColumn).toStdString()}; }
  std::vector<std::string> Row(int64_t) const override { return {message_}; }
  std::vector<std::string> Details(int64_t) const override { return Lines(message_); }
  void Draw(int64_t, Canvas&) const override {}
  std::string Describe(int64_t) const override { return {}; }

 private:
  std::string message_;
};

// What the form keeps between presses: the last course and its tool and, once opened, the window.
class CourseOffer : public QObject {
 public:
  CourseOffer(QWidget* form, QString hint, QSize picture)
      : QObject(form), form_(form), hint_(std::move(hint)), picture_(picture) {
    setObjectName("CourseOffer");
  }
  StepWindow* Window() {
    if (window_ == nullptr) {
      window_ = new StepWindow(form_, hint_, picture_);
      if (course_ != nullptr) window_->SetCourse(course_, tool_);
    }
    window_->FollowMainWindow();
    window_->Refresh();
    return window_;
  }
  void Set(std::shared_ptr<const StepSource> course, ToolMaker tool) {
    course_ = std::move(course);
    tool_ = std::move(tool);
    if (window_ != nullptr) window_->SetCourse(course_, tool_);
  }

 private:
  QWidget* form_;
  QString hint_;
  QSize picture_;
  std::shared_ptr<const StepSource> course_;
  ToolMaker tool_;
  StepWindow* window_ = nullptr;
};

CourseOffer* OfferOf(QWidget* form) {
  // The class has no Q_OBJECT macro, so qobject_cast cannot be used for it; dynamic_cast gives
  // null both for no match and for a namesake of another type. The search stays among direct
  // children, so a nested form's holder is not picked up.
  return dynamic_cast<CourseOffer*>(
      form->findChild<QObject*>("CourseOffer", Qt::FindDirectChildrenOnly));
}

}  // namespace

void OfferCourse(QWidget* form, const QString& hint, QSize picture) {
  // The form, as its parent, owns the holder and deletes it.
  new CourseOffer(form, hint, picture);
  auto* action = new QAction(Text(kCourseMenuText), form);
  action->setObjectName("CourseAction");
  action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  action->setShortcutContext(Qt::WindowShortcut);
  QObject::connect(action, &QAction::triggered, form, [form] { OpenCourse(form); });
  form->addAction(action);
}

void ShowCourse(QWidget* form, std::shared_ptr<const StepSource> course, ToolMaker tool) {
  if (CourseOffer* offer = OfferOf(form)) offer->Set(std::move(course), std::move(tool));
}

void AppendSteps(QWidget* form, std::shared_ptr<const StepSource> grown) {
  if (CourseOffer* offer = OfferOf(form)) offer->Set(std::move(grown), {});
}

void ShowFailureStep(QWidget* form, const std::string& message) {
  // No tool is passed, so the tool maker of an earlier course is replaced by an empty one along
  // with the course.
  ShowCourse(form, std::make_shared<MessageStep>(message));
}

QWidget* OpenCourse(QWidget* form) {
  CourseOffer* offer = OfferOf(form);
  if (offer == nullptr) return nullptr;
  StepWindow* window = offer->Window();
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace rt
