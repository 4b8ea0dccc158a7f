// The picture menu: what lets the user take a paint area's picture away, by keys and by a
// context menu.
#pragma once

#include "core/translate.h"

namespace rt {

class PaintBox;

// Where the context menu opens from. Keyboard: Shift+F10 and the Menu key.
enum class PictureMenu { MouseAndKeyboard, KeyboardOnly };

// Ctrl+C copies the picture, and a context menu offers "Копировать рисунок" and "Сохранить
// рисунок…". A right click on the area opens the menu (unless KeyboardOnly, where every mouse
// button is the program's own). The keys work anywhere in the window except in an edit field,
// memo or grid, which keep their own Ctrl+C and menu.
void OfferPicture(PaintBox* box, PictureMenu opens = PictureMenu::MouseAndKeyboard);

// The menu item texts, for tests.
inline constexpr const char* kCopyPictureText = PATREC_TR("PictureMenu", "Копировать рисунок");
inline constexpr const char* kSavePictureText = PATREC_TR("PictureMenu", "Сохранить рисунок…");
// The same as items of the window's menu bar, with their mnemonics.
inline constexpr const char* kCopyPictureMenuText = PATREC_TR("PictureMenu", "&Копировать рисунок");
inline constexpr const char* kSavePictureMenuText = PATREC_TR("PictureMenu", "Сохранить &рисунок…");

}  // namespace rt
