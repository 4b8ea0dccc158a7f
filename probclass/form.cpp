#include "form.h"

#include "qt/startup.h"
#include "qt/command_line.h"
#include "qt/message_box.h"
#include "qt/handler.h"
#include "qt/form_builder.h"
#include "qt/fields.h"
#include "qt/memo.h"
#include "qt/grid.h"
#include "qt/keyboard.h"
#include "qt/accessibility.h"
#include "qt/convert.h"
#include "densities.h"
#include "core/numtext.h"
#include "qt/paint_area.h"
#include "qt/image_canvas.h"
#include "qt/picture_export.h"
#include "qt/picture_menu.h"
#include "plot.h"
#include "window.h"

using namespace probclass;

TForm1::TForm1(std::unique_ptr<rt::RandomSource> random) : random_(std::move(random)) {
  rt::SetupForm(this, kWindowCaption, kClientWidth, kClientHeight);
  Button1 = rt::MakeButton(this, "Button1", {398, 8, 187, 48}, "Показать результат");
  Edit1 = rt::MakeEdit(this, "Edit1", {162, 8, 121, 21});
  Label1 = rt::MakeLabel(this, "Label1", {21, 11, 27, 13}, "p(C1)");
  Edit2 = rt::MakeEdit(this, "Edit2", {162, 35, 121, 21});
  Label2 = rt::MakeLabel(this, "Label2", {21, 39, 27, 13}, "p(C2)");
  PaintBox1 = rt::MakePaintBox(this, "PaintBox1", {21, 72, kAreaWidth, kAreaHeight}, rt::clMenu);
  Edit3 = rt::MakeEdit(this, "Edit3", {272, 559, 313, 21});
  Edit4 = rt::MakeEdit(this, "Edit4", {272, 586, 313, 21});
  Edit5 = rt::MakeEdit(this, "Edit5", {272, 613, 313, 21});
  Label3 = rt::MakeLabel(this, "Label3", {21, 562, 150, 13}, "Вероятность ложной тревоги");
  Label4 = rt::MakeLabel(this, "Label4", {21, 589, 227, 13},
                         "Вероятность пропуска обнаружения ошибки");
  Label5 = rt::MakeLabel(this, "Label5", {21, 616, 177, 13}, "Суммарная ошибка классификации");
  rt::SetTabOrder({Button1, Edit1, Edit2, Edit3, Edit4, Edit5});
  rt::OnClick(Button1, [this] { Button1Click(); });

  rt::PressOnEnter(Button1, {Edit1, Edit2});
  rt::NameByLabel(Edit1, Label1);
  rt::NameByLabel(Edit2, Label2);
  rt::NameByLabel(Edit3, Label3);
  rt::NameByLabel(Edit4, Label4);
  rt::NameByLabel(Edit5, Label5);
  rt::NamePicture(PaintBox1, "Плотности классов");
  rt::OfferPicture(PaintBox1);
}

void TForm1::Button1Click() {
  const Extended p1 = rt::StrToFloat(rt::Text(Edit1));
  const Extended p2 = rt::StrToFloat(rt::Text(Edit2));
  if (!PriorsAccepted(p1, p2)) {
    rt::ShowMessage(kPriorsRejectedText);
    return;
  }
  rt::Canvas& canvas = PaintBox1->canvas();
  PaintBox1->Repaint();
  rt::DescribePicture(PaintBox1, {});
  DrawFrame(canvas);

  random_->Randomize();
  const Estimates estimates = EstimateClasses(*random_);
  DrawDensities(canvas, estimates, p1, p2);
  DrawFrame(canvas);

  const ThresholdScan scan = ScanThreshold(p1, p2, estimates);
  const Extended missSum = MissSum(scan.threshold, p1, estimates.class1);
  DrawThreshold(canvas, scan.threshold);

  const Figures figures = FinalFigures(p1, p2, scan.falseAlarmSum, missSum);
  rt::SetText(Edit3, rt::FloatToStr(figures.falseAlarm));
  rt::SetText(Edit4, rt::FloatToStr(figures.miss));
  rt::SetText(Edit5, rt::FloatToStr(figures.total));
  rt::DescribePicture(PaintBox1, "Плотности классов C1 (красная) и C2 (синяя), умноженные на "
                                 "p(C1) и p(C2); порог " + rt::FloatToStr(scan.threshold) +
                                 " (зелёная линия); вероятность ложной тревоги " + rt::Text(Edit3) +
                                 ", вероятность пропуска обнаружения ошибки " + rt::Text(Edit4) +
                                 ", суммарная ошибка классификации " + rt::Text(Edit5));
}
