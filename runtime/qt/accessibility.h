// What screen readers read of a window: its role, the names of its fields after their labels,
// the groups of framed radio buttons, and the paint areas as pictures with a description.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QString>
#include <QWidget>
#include <initializer_list>
#include <string>

#include "core/translate.h"

namespace rt {

class PaintBox;

// The program's main window is read as a window (a plain widget would be read as a filler).
void ReadAsWindow(QWidget* form);

// Names `field` for screen readers after its label, which becomes its buddy: the captions of
// the groups the field lies in, then the label's text on one line without a closing "=",
// joined by ", " ("Для первого класса, Объект 1, x").
void NameByLabel(QWidget* field, QLabel* label,
                 std::initializer_list<const QGroupBox*> within = {});

// Radio buttons that lie over a captioned frame without being its children belong to its group
// for screen readers, as if they were its items.
void JoinFrame(const QGroupBox* frame, std::initializer_list<QRadioButton*> buttons);

// A paint area for screen readers: a picture with a name, and a description of what it shows.
void NamePicture(PaintBox* box, const QString& name);
// One line saying what the picture now shows; an empty text says that it shows nothing.
void DescribePicture(PaintBox* box, const std::string& description);
inline constexpr const char* kEmptyPictureText = PATREC_TR("Accessibility", "Ничего не нарисовано");

}  // namespace rt
