/*
 * Keeps one cut of a finished tree in two matching forms: cut_, the number of merges under the
 * cut, and line_, its level in the picture. The spin box or the pointer sets one form and the
 * other is derived from it; then Refresh refills the cluster list and Redraw is called. Draw and
 * Describe only read this state, so the cut stays the same whichever step is displayed.
 */
#include "tree_cut.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "core/translate.h"
#include "dendrogram.h"

namespace hiergroup {

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

class TreeCut : public rt::StepTool {
 public:
  TreeCut(QWidget* parent, std::shared_ptr<const CourseView> course)
      : rt::StepTool(parent), course_(std::move(course)) {
    setObjectName("TreeCut");
    const Hierarchy& built = course_->Built();
    auto* label = new QLabel(Q(rt::Tr("hiergroup", "Разрезать дерево, кластеров:")), this);
    count_ = new QSpinBox(this);
    count_->setObjectName("CutCount");
    // 0 lies below every real cluster count and means no cut; the special text is displayed in its
    // place.
    count_->setRange(0, built.n);
    count_->setSpecialValueText(Q(rt::Tr("hiergroup", "нет")));
    count_->setValue(0);
    count_->setAccessibleName(Q(rt::Tr("hiergroup", "Разрезать дерево, кластеров")));
    count_->setToolTip(Q(rt::Tr("hiergroup",
                                "Число кластеров разреза; разрез можно также перетащить по рисунку "
                                "мышью")));
    label->setBuddy(count_);
    list_ = new QListWidget(this);
    list_->setObjectName("CutClusters");
    list_->setAccessibleName(Q(rt::Tr("hiergroup", "Кластеры разреза")));
    list_->setToolTip(
        Q(rt::Tr("hiergroup", "Кластеры под разрезом и их объекты, в цветах рисунка")));
    list_->setMaximumHeight(list_->fontMetrics().height() * 5 + 8);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(count_);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(list_);
    connect(count_, &QSpinBox::valueChanged, this, [this](int k) { CutIntoClusters(k); });
    // There is no cut yet, so this leaves the list empty and disabled.
    Refresh();
  }

  void Show(int64_t /*step*/) override {}
  void Draw(int64_t step, rt::Canvas& canvas) const override {
    course_->DrawCut(step, cut_, line_, canvas);
  }
  std::string Describe(int64_t step) const override {
    return course_->DescribeCutClusters(step, cut_);
  }
  // The picture's own context menu stays on the right button.
  bool Input(int64_t /*step*/, const rt::PictureInput& input) override {
    if (input.kind == rt::PictureInput::Kind::Press || input.kind == rt::PictureInput::Kind::Drag)
      CutAtLevel(static_cast<int>(std::lround(input.y)));
    return false;
  }

 private:
  const Dendrogram& Tree() const { return *course_->Built().dendrogram; }

  void CutIntoClusters(int k) {
    if (k <= 0) {
      cut_.reset();
    } else {
      // Each merge lowers the number of clusters by one, so k clusters are left after n - k
      // merges: 5 objects cut into 2 clusters give 3. The range of count_ keeps k at most n, so
      // the difference cannot go negative before the cast.
      cut_ = static_cast<std::size_t>(course_->Built().n - k);
      line_ = CutLine(Tree(), *cut_);
    }
    Refresh();
    Redraw();
  }

  void CutAtLevel(int y) {
    // A drag that leaves the tree at either end still gives a level from 0 to kBaseline.
    line_ = std::clamp(y, 0, kBaseline);
    cut_ = MergesBelow(Tree(), line_);
    {
      // Unblocked, setValue would emit valueChanged and run CutIntoClusters, which would replace
      // the pointer's line_ with the level CutLine derives from the count.
      const QSignalBlocker quiet(count_);
      count_->setValue(course_->Built().n - static_cast<int>(*cut_));
    }
    Refresh();
    Redraw();
  }

  void Refresh() {
    list_->clear();
    list_->setEnabled(cut_.has_value());
    // The list is already cleared here, so the clusters of an earlier cut do not linger.
    if (!cut_) return;
    const std::vector<std::string> clusters = course_->CutClusters(*cut_);
    for (std::size_t i = 0; i < clusters.size(); ++i) {
      auto* item =
          new QListWidgetItem(Q(rt::Fill(rt::Tr("hiergroup", "Кластер %1: %2"),
                                         {rt::IntToStr(static_cast<int64_t>(i + 1)), clusters[i]})),
                              list_);
      const rt::Color c = ClusterColor(i);
      item->setForeground(QColor(c.r, c.g, c.b));
    }
  }

  std::shared_ptr<const CourseView> course_;
  QSpinBox* count_ = nullptr;
  QListWidget* list_ = nullptr;
  std::optional<std::size_t> cut_;
  int32_t line_ = kBaseline;
};

}  // namespace

rt::ToolMaker TreeCutTool(std::shared_ptr<const CourseView> course) {
  if (!course->Cuttable()) return {};
  // The lambda holds its own shared_ptr, so the course lives as long as the maker does.
  return [course](QWidget* parent) -> rt::StepTool* { return new TreeCut(parent, course); };
}

}  // namespace hiergroup
