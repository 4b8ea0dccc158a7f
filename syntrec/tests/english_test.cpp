// The English window at work: every verdict "Analyse" can give, every file it refuses, and
// what the picture tells screen readers afterwards, all in English and fitting their controls;
// and a scene saved in one language opens in the other.
#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "datafile.h"
#include "form.h"
#include "qt/data_files.h"
#include "qt/main_window.h"
#include "qt/paint_area.h"
#include "qt/picture_export.h"
#include "scene_files.h"
#include "spider.h"
#include "testing/language_testing.h"
#include "testing/window_testing.h"

namespace {

using rt::testing::Find;
using syntrec::Placement;

// The correct spider of spider.h with some kinds taken away and some placed anew (a kind
// already there moves).
std::vector<Placement> Spider(std::vector<int> without, std::vector<Placement> with) {
  std::vector<Placement> parts;
  for (const Placement& p : syntrec::kSpider)
    if (std::find(without.begin(), without.end(), p.kind) == without.end()) parts.push_back(p);
  for (const Placement& p : with) {
    std::erase_if(parts, [&](const Placement& q) { return q.kind == p.kind; });
    parts.push_back(p);
  }
  return parts;
}

// One scene opened in the English window, then analysed; the file is saved from the window, so
// an English header and English names come in through the reader too.
struct VerdictCase {
  const char* name;
  std::vector<Placement> scene;
};

const VerdictCase kVerdicts[] = {
    {"recognised", Spider({}, {syntrec::kSpiderPattern, syntrec::kSpiderStigmata})},
    {"T1 no abdomen", Spider({syntrec::kAbdomen}, {})},
    {"T2 three left legs", Spider({syntrec::kLeftMiddleLeg1}, {})},
    {"T3 left legs at equal height", Spider({}, {{syntrec::kLeftMiddleLeg1, 165, 250}})},
    {"T4 three right legs", Spider({syntrec::kRightLowerLeg}, {})},
    {"T5 right legs at equal height", Spider({}, {{syntrec::kRightLowerLeg, 325, 320}})},
    {"T6 left legs too near",
     Spider({}, {{12, 200, 250}, {13, 200, 280}, {14, 200, 320}, {15, 200, 350}})},
    {"T7 right legs too far",
     Spider({}, {{16, 370, 250}, {17, 380, 280}, {18, 380, 320}, {19, 370, 350}})},
    {"T8 pattern away", Spider({}, {{syntrec::kAbdomenPattern, 310, 380}})},
    {"T9 stigmata away", Spider({}, {{syntrec::kStigmata, 250, 270}})},
    {"T10 a wing", Spider({}, {{syntrec::kLeftWing, 250, 300}})},
    {"C1 no cephalothorax", Spider({syntrec::kCephalothorax}, {})},
    {"C2 no left eye", Spider({syntrec::kLeftEye}, {})},
    {"C3 no right eye", Spider({syntrec::kRightEye}, {})},
    {"C4 eyes at the same x", Spider({}, {{syntrec::kRightEye, 235, 150}})},
    {"C5 no left chelicera", Spider({syntrec::kLeftChelicera}, {})},
    {"C6 no right chelicera", Spider({syntrec::kRightChelicera}, {})},
    {"C7 chelicerae swapped", Spider({}, {{5, 257, 150}, {6, 243, 150}})},
    {"C8 chelicerae beside the eyes", Spider({}, {{5, 263, 150}, {6, 277, 150}})},
    {"C9 cephalothorax aside", Spider({}, {{syntrec::kCephalothorax, 290, 200}})},
    {"C10 an antenna", Spider({}, {{syntrec::kLeftAntenna, 120, 130}})},
    {"F1 head too high",
     Spider({}, {{2, 250, 170}, {3, 235, 120}, {4, 265, 120}, {5, 243, 120}, {6, 257, 120}})},
};

// The text without what it quotes: a refused file's field is the user's own, in any language.
std::string WithoutQuotes(const std::string& text) {
  std::string left;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t open = text.find("“", at);
    left += text.substr(at, open - at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find("”", open);
    at = close == std::string::npos ? text.size() : close + std::string("”").size();
  }
  return left;
}

// Nothing Russian is left in the window or in what it said, but for what it quotes, and every
// text fits its control.
void ExpectEnglish(rt::MainWindow& window, const std::vector<std::string>& boxes) {
  for (const std::string& text : boxes)
    EXPECT_FALSE(rt::testing::HasCyrillic(WithoutQuotes(text))) << "box: " << text;
  for (const std::string& text : rt::testing::CyrillicTexts(&window)) ADD_FAILURE() << text;
  for (const std::string& control : rt::testing::UnfitControls(window.Client()))
    ADD_FAILURE() << control;
}

class EnglishWork : public testing::Test {
 protected:
  void SetUp() override {
    rt::testing::App();
    if (!QFile::exists(":/patrec/i18n/program_en.qm")) GTEST_SKIP() << "no English built in";
  }
  std::string FileWith(const std::string& name, const std::string& text) {
    const std::string path = dir_.filePath(QString::fromStdString(name)).toStdString();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  QTemporaryDir dir_;
};

TEST_F(EnglishWork, EveryVerdictAndWhatThePictureTellsAreEnglish) {
  const rt::testing::LanguageScope english(rt::Language::English);
  for (const VerdictCase& c : kVerdicts) {
    SCOPED_TRACE(c.name);
    rt::MainWindow window(std::make_unique<TForm1>());
    window.show();
    auto& form = static_cast<TForm1&>(*window.Client());
    const std::string file = syntrec::WriteScene(c.scene, ',');
    ASSERT_EQ(form.OpenData(file), std::nullopt) << file;
    rt::testing::BoxRecorder boxes;
    rt::testing::Click(Find<QPushButton>(&form, "Button2"));
    ASSERT_EQ(boxes.Texts().size(), 1u);
    ExpectEnglish(window, boxes.Texts());
  }

  // A couple of texts word for word, so that a broken translation cannot pass for English.
  rt::MainWindow window(std::make_unique<TForm1>());
  auto& form = static_cast<TForm1&>(*window.Client());
  EXPECT_EQ(Find<QPushButton>(&form, "Button2")->text().toStdString(), "Analyse");
  rt::testing::BoxRecorder boxes;
  rt::testing::Click(Find<QPushButton>(&form, "Button2"));
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Not a spider: no abdomen!"});
  EXPECT_EQ(
      rt::testing::AccessibleText(Find<QWidget>(&form, "PaintBox1"), QAccessible::Description),
      "Last analysis: Not a spider: no abdomen!");
  rt::testing::Click(Find<QPushButton>(&form, "Button3"));
  EXPECT_TRUE(form.SaveData().starts_with("Number,Primitive,x,y\r\n1,Abdomen,")) << form.SaveData();
}

TEST_F(EnglishWork, EveryRefusedFileIsToldInEnglish) {
  const rt::testing::LanguageScope english(rt::Language::English);
  std::vector<std::string> paths;
  for (const syntrec::BadSceneFile& file : syntrec::kBadSceneFiles)
    paths.push_back(FileWith(std::string(file.name) + ".csv", file.text));
  paths.push_back(dir_.filePath("missing.csv").toStdString());
  paths.push_back(dir_.path().toStdString());
  rt::MainWindow window(std::make_unique<TForm1>());
  window.show();
  auto& form = static_cast<TForm1&>(*window.Client());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    rt::testing::BoxRecorder boxes;
    rt::OpenDataFile(&form, path);
    ASSERT_EQ(boxes.Texts().size(), 1u);
    ExpectEnglish(window, boxes.Texts());
  }
  rt::testing::BoxRecorder boxes;
  const std::string kindTwice = FileWith("twice.csv", "1,Abdomen,250,400\n1,Abdomen,10,10\n");
  rt::OpenDataFile(&form, kindTwice);
  EXPECT_EQ(boxes.Texts().back(), "Could not open the file “" + kindTwice +
                                      "”: line 2, column 1: “1”: this primitive is already on "
                                      "line 1.");

  // Nor does saving the picture where it cannot go say anything in Russian.
  const std::optional<std::string> failed =
      rt::SavePicture(*Find<rt::PaintBox>(&form, "PaintBox1"),
                      dir_.filePath("no folder/spider.png"), rt::PictureFormat::Png);
  ASSERT_NE(failed, std::nullopt);
  EXPECT_FALSE(rt::testing::HasCyrillic(*failed)) << *failed;
}

// The reader does not read names and knows a header by its columns, so a scene saved in either
// language opens in the other.
TEST_F(EnglishWork, SceneSavedInOneLanguageOpensInTheOther) {
  std::string russian, english;
  {
    TForm1 form;
    ASSERT_EQ(form.OpenData(syntrec::kSpiderFileText), std::nullopt);
    russian = form.SaveData();
  }
  {
    const rt::testing::LanguageScope scope(rt::Language::English);
    TForm1 form;
    ASSERT_EQ(form.OpenData(russian), std::nullopt);
    english = form.SaveData();
    EXPECT_NE(english, russian);
    EXPECT_FALSE(rt::testing::HasCyrillic(english)) << english;
  }
  TForm1 form;
  ASSERT_EQ(form.OpenData(english), std::nullopt);
  EXPECT_EQ(form.SaveData(), russian);
}

}  // namespace
