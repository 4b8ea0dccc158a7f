/*
 * Moves a table between data files, the grids and the build, and shows what the build returns. Two
 * grids share one place in the window: the typed one, and a large one for opened tables beyond the
 * typed size; which of them is hidden decides where saving and building read from. state_ carries
 * what the grids cannot hold: the count, the names and where the table came from. A change of
 * count resets that origin, so opening a file sets it last.
 */
#include "form.h"

#include <QFontMetrics>
#include <QSignalBlocker>

#include "core/fpu.h"
#include "course_view.h"
#include "tree_cut.h"
#include "value_grid.h"
#include "datafile.h"
#include "dendrogram.h"
#include "hierarchy.h"
#include "merges_text.h"
#include "qt/accessibility.h"
#include "qt/data_files.h"
#include "qt/form_builder.h"
#include "qt/handler.h"
#include "qt/keyboard.h"
#include "qt/language.h"
#include "qt/message_box.h"
#include "qt/picture_menu.h"
#include "qt/step_window.h"
#include "window.h"

constexpr const char* kCaption = WindowCaption(
    QT_TRANSLATE_NOOP("TForm1", "Классификация объектов методом иерархического группирования"));

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, tr(kCaption), kClientWidth, kClientHeight);
  QLabel* label1 =
      rt::MakeLabel(this, "Label1", {16, 8, 152, 13}, tr("Расстояния между объектами"));
  StringGrid1 = rt::MakeStringGrid(this, "StringGrid1", {16, 27, 263, 253}, 10, 10, 25);
  // A table from a file beyond what can be typed takes the typed grid's place while it is shown.
  LargeGrid = new hiergroup::ValueGrid(this);
  LargeGrid->setObjectName("LargeGrid");
  LargeGrid->setGeometry(16, 27, 263, 253);
  LargeGrid->hide();
  QLabel* label2 = rt::MakeLabel(this, "Label2", {320, 8, 118, 13}, tr("Иерархическое дерево"));
  const rt::Bounds paintArea{320, 27, hiergroup::kAreaWidth, hiergroup::kAreaHeight};
  rt::MakeBevel(this, "Bevel1", paintArea);
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", paintArea, rt::clBtnFace);
  QGroupBox* RadioGroup1 =
      rt::MakeGroupBox(this, "RadioGroup1", {16, 286, 145, 78}, tr("Критерий классификации"));
  // Made after the frame so that they lie over it without being its items.
  RadioButton1 = rt::MakeRadioButton(this, "RadioButton1", {24, 305, 113, 17}, tr("Максимум"));
  RadioButton2 = rt::MakeRadioButton(this, "RadioButton2", {24, 328, 113, 17}, tr("Минимум"));
  RadioButton1->setChecked(true);
  QLabel* label3 = rt::MakeLabel(this, "Label3", {176, 286, 112, 13}, tr("Количество объектов"));
  ListBox1 = rt::MakeListBox(this, "ListBox1", {176, 305, 48, 17},
                             {"2", "3", "4", "5", "6", "7", "8", "9", "10"}, 13);
  Button2 = rt::MakeButton(this, "Button2", {176, 328, 66, 36}, tr("Заполнить матрицу"));
  Button1 = rt::MakeButton(this, "Button1", {249, 328, 66, 36}, tr("Построить иерархию"));
  rt::SetTabOrder(
      {StringGrid1, RadioGroup1, RadioButton1, RadioButton2, Button1, ListBox1, Button2});

  StringGrid1->setToolTip(
      tr("Значения между объектами: симметричная таблица с нулями на диагонали"));
  RadioButton1->setToolTip(tr("Числа таблицы — сходства: первыми объединяются самые большие"));
  RadioButton2->setToolTip(tr("Числа таблицы — расстояния: первыми объединяются самые малые"));
  ListBox1->setToolTip(tr("Число объектов, от 2 до 10: размер таблицы"));
  Button2->setToolTip(tr("Заполнить таблицу случайными целыми числами"));
  Button1->setToolTip(tr("Проверить таблицу и нарисовать дендрограмму"));
  PaintBox1->setToolTip(tr("Дендрограмма: объединения объектов и их уровни"));

  // This signal also comes when code changes the selection, not just on a click; hence the signal
  // blockers wherever the list is adjusted below.
  connect(ListBox1, &QListWidget::itemSelectionChanged, this,
          [this] { rt::RunHandler([this] { ListBox1Click(); }); });
  rt::OnClick(Button1, [this] { return Button1Click(); });
  rt::OnClick(Button2, [this] { Button2Click(); });

  rt::PressOnEnter(Button1, {StringGrid1});
  connect(LargeGrid, &hiergroup::ValueGrid::EnterPressed, Button1, &QPushButton::click);
  rt::NameByLabel(StringGrid1, label1);
  rt::NameByLabel(LargeGrid, label1);
  rt::NameByLabel(ListBox1, label3);
  rt::JoinFrame(RadioGroup1, {RadioButton1, RadioButton2});
  rt::NamePicture(PaintBox1, label2->text());
  rt::OfferPicture(PaintBox1);
  rt::OfferCourse(this, tr("Нажмите «Построить иерархию»."),
                  QSize(hiergroup::kAreaWidth, hiergroup::kAreaHeight));
  rt::OfferData(this);
}

// The whole table is read and then dropped; only the fault, if there is one, is kept.
std::optional<rt::csv::Fault> TForm1::CheckData(std::string_view bytes) {
  return rt::csv::FaultOf(hiergroup::ReadTable(bytes));
}

rt::OpenEnd TForm1::OpenData(std::string_view bytes) {
  return rt::ShowRead(hiergroup::ReadTable(bytes),
                      [this](hiergroup::TableData& table) { ShowTable(table); });
}

// The hidden flag of LargeGrid is the one record of which grid is in use. isHidden() reports an
// explicit hide(), so the answer holds even before the window itself is shown, when isVisible()
// would be false for both grids.
bool TForm1::LargeTable() const { return !LargeGrid->isHidden(); }

void TForm1::DropLargeCount() {
  // Removing the current item moves the selection, which would otherwise run ListBox1Click in the
  // middle of the change.
  const QSignalBlocker quiet(ListBox1);
  // Counts start at 2, so a limit of 10 means 9 items; whatever stands after them is a large
  // table's count. takeItem gives up ownership, so the item is deleted here.
  while (ListBox1->count() > hiergroup::kMaxObjects - 1)
    delete ListBox1->takeItem(ListBox1->count() - 1);
}

void TForm1::ShowTable(hiergroup::TableData& table) {
  // Counted first: for a large table the count comes from the size of numbers, which is moved out
  // below.
  const int n = table.Objects();
  // A cell being typed into would write its text over the file's when it closes.
  if (StringGrid1->Editing())
    static_cast<QAbstractItemView*>(StringGrid1)
        ->closePersistentEditor(StringGrid1->currentIndex());
  if (LargeGrid->Editing())
    static_cast<QAbstractItemView*>(LargeGrid)->closePersistentEditor(LargeGrid->currentIndex());
  // Done before a new count is added, so that opening one large table after another leaves a
  // single extra item in the list.
  DropLargeCount();
  if (n > hiergroup::kMaxObjects) {
    {
      // The count list reaches the table's count while it is shown.
      const QSignalBlocker quiet(ListBox1);
      ListBox1->addItem(QString::number(n));
      ListBox1->setCurrentRow(ListBox1->count() - 1);
    }
    ListBox1->scrollToItem(ListBox1->currentItem());
    state_.ObjectCount = n;
    if (state_.names.size() != static_cast<std::size_t>(n)) state_.names.clear();
    LargeGrid->SetTable({n, std::move(table.numbers), {}});
    // From here LargeTable() is true, and saving and building read this grid.
    LargeGrid->show();
    StringGrid1->hide();
    state_.names = std::move(table.names);
    state_.opened = true;
    ShowFeatures(table.features);
    return;
  }
  {
    // Chosen once, whether or not the item was already the current one.
    const QSignalBlocker quiet(ListBox1);
    // Row 0 stands for 2 objects, so a table of 5 selects row 3.
    ListBox1->setCurrentRow(n - 2);
  }
  ListBox1->scrollToItem(ListBox1->currentItem());
  // Has to precede the lines that fill the cells and the state: it sizes the typed grid, brings it
  // back if a large table was shown, and clears opened and features.
  SetObjectCount(n);
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column)
      StringGrid1->SetCell(
          column, row,
          table.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
  state_.names = std::move(table.names);
  state_.opened = true;
  ShowFeatures(table.features);
}

void TForm1::ShowFeatures(int features) {
  state_.features = features;
  // Distances computed from features join the nearest first.
  if (features > 0) RadioButton2->setChecked(true);
}

std::string TForm1::SaveData() const {
  // The names are copied, since the window goes on using them after the save.
  hiergroup::TableData table{state_.names, {}, {}};
  if (LargeTable()) {
    // Cell takes the column first, while the table to be written is indexed by row and then
    // column.
    const int n = LargeGrid->Table().n;
    for (int row = 0; row < n; ++row) {
      std::vector<std::string>& cells = table.cells.emplace_back();
      for (int column = 0; column < n; ++column) cells.push_back(LargeGrid->Cell(column, row));
    }
    return hiergroup::WriteTable(table, rt::csv::SaveSeparator());
  }
  // The size comes from the grid itself, not from ObjectCount, which is 0 until a count is chosen
  // or a table opened.
  for (int row = 0; row < StringGrid1->rowCount(); ++row) {
    std::vector<std::string>& cells = table.cells.emplace_back();
    for (int column = 0; column < StringGrid1->columnCount(); ++column)
      cells.push_back(StringGrid1->Cell(column, row));
  }
  return hiergroup::WriteTable(table, rt::csv::SaveSeparator());
}

void TForm1::ListBox1Click() {
  const QListWidgetItem* item = ListBox1->currentItem();
  if (item == nullptr) return;
  // The item's text is read, not its row: a table of 50 objects has its count at row 9, where the
  // pattern of row plus 2 would give 11.
  const int n = hiergroup::ChosenCount(item->text().toStdString());
  // The large table's own count chosen again keeps it.
  if (LargeTable() && n == state_.ObjectCount) return;
  SetObjectCount(n);
}

void TForm1::SetObjectCount(int n) {
  if (LargeTable()) {
    // Hiding comes first, so LargeTable() is already false for the rest of the change.
    LargeGrid->hide();
    LargeGrid->SetTable({});
    StringGrid1->show();
    // Remembered before the large count is removed, as the removal can shift the current row. A
    // typed count chosen at row 3 stays at row 3; the large count's own row 9 becomes 8, the item
    // for 10 objects.
    const int row = ListBox1->currentRow();
    DropLargeCount();
    const QSignalBlocker quiet(ListBox1);
    ListBox1->setCurrentRow(std::min(row, ListBox1->count() - 1));
  }
  state_.ObjectCount = n;
  state_.opened = false;
  state_.features = 0;
  // Choosing 5 again for an opened table of 5 keeps its names, although the table no longer counts
  // as opened.
  if (state_.names.size() != static_cast<std::size_t>(n)) state_.names.clear();
  StringGrid1->setRowCount(n);
  StringGrid1->setColumnCount(n);
}

void TForm1::Button2Click() {
  // A large table gives way to typing: the count of objects the list shows last.
  if (LargeTable()) SetObjectCount(hiergroup::kMaxObjects);
  // The names are left alone: the filled table has the same number of objects, so they still label
  // its leaves.
  state_.opened = false;
  state_.features = 0;
  // The fill covers the full square, zeros on the diagonal and each random number at both mirrored
  // places: for 3 objects, 3 zeros and 6 numbers. No cell keeps an earlier text.
  for (const auto& [column, row, text] : hiergroup::RandomFill(state_.ObjectCount, *random_))
    StringGrid1->SetCell(column, row, text);
}

rt::PressEnd TForm1::Button1Click() {
  const int n = state_.ObjectCount;
  // Stays empty for a large table, whose numbers go to the build directly instead of through
  // texts.
  hiergroup::GridTexts cells(static_cast<std::size_t>(LargeTable() ? 0 : n));
  for (int row = 0; !LargeTable() && row < n; ++row)
    for (int column = 0; column < n; ++column)
      cells[static_cast<std::size_t>(row)].push_back(StringGrid1->Cell(column, row));
  // The paint box's own text font, so that names are shortened by the widths they have in that
  // font.
  const QFontMetrics metrics(PaintBox1->TextFont());
  const hiergroup::LeafNames names{
      state_.names, [&metrics](const std::string& name, int32_t width) {
        // The toolkit's measuring is none of the build's arithmetic.
        const rt::fpu::FlagsKeeper keep;
        return metrics.elidedText(QString::fromStdString(name), Qt::ElideRight, width)
            .toStdString();
      }};
  const hiergroup::TableSource source =
      state_.opened ? hiergroup::TableSource::opened : hiergroup::TableSource::typed;
  hiergroup::Hierarchy built =
      LargeTable()
          ? hiergroup::BuildHierarchy(LargeGrid->Table(), RadioButton1->isChecked(), names, source)
          : hiergroup::BuildHierarchy(cells, n, RadioButton1->isChecked(), names, source);

  PaintBox1->Repaint();
  // Emptied before the outcome is known and filled again only at the end, so a build that stops
  // does not leave the previous picture's description behind.
  rt::DescribePicture(PaintBox1, {});
  hiergroup::DrawHierarchy(built, PaintBox1->canvas());
  // The step window follows every build, the failed ones too: their course ends at the stop.
  const std::string note =
      state_.features > 0 ? hiergroup::FeaturesNote(state_.features) : std::string();
  // Copied out, like the description below, because built is moved into the course before these
  // are needed.
  const std::optional<rt::Failure> failure = built.failure;
  const bool valid = built.valid;
  std::string described;
  if (!failure && valid)
    described = (note.empty() ? std::string() : note + ". ") +
                (built.n > hiergroup::kMergesInWordsObjects
                     ? hiergroup::LeavesText(built.dendrogram->leaves, built.merges, built.n,
                                             built.maximum, state_.names)
                     : hiergroup::MergesText(built.merges, built.n, built.maximum, state_.names));
  // The step window takes the build over (a large table's matrix is not copied).
  const auto course =
      std::make_shared<const hiergroup::CourseView>(std::move(built), state_.names, note);
  // The course is shared by the step window and the tree cut tool, so both work on the same
  // unchangeable build.
  rt::ShowCourse(this, course, hiergroup::TreeCutTool(course));
  // What the build completed is drawn before the error box says why it stopped.
  if (failure) return failure;
  // A table that does not pass the check is no failure: the user gets a message and the press ends
  // normally.
  if (!valid) {
    rt::ShowMessage(rt::Translated("hiergroup", hiergroup::kInvalidMatrixText).toStdString());
    return std::nullopt;
  }
  rt::DescribePicture(PaintBox1, described);
  return std::nullopt;
}
