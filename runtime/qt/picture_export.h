// Taking a paint area's picture away: copying it to the clipboard and saving it as PNG (the
// pixels as shown) or SVG (the drawing operations since the last clear, as vectors). The paint
// area only keeps the picture, and the picture menu offers these to the user.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>
#include <string>

namespace rt {

class PaintBox;

// The picture as the screen shows it: the window's background with the drawing over it, at
// the resolution of the paint area's image, without the frame around the area.
QImage PictureImage(PaintBox& box);

// The picture as an SVG document of the paint area's size: the background, then the
// operations since the last clear replayed as lines, ellipses, arcs and texts.
QByteArray PictureSvg(PaintBox& box);

enum class PictureFormat { Png, Svg };

// The format a file name asks for by its extension (either case); none for any other name.
std::optional<PictureFormat> FormatOfName(const QString& fileName);

// Writes the picture into the file. Returns nothing on success, otherwise the text of the
// message that names the file and says why; the file and the picture are then as they were.
std::optional<std::string> SavePicture(PaintBox& box, const QString& fileName,
                                       PictureFormat format);

// Puts the picture on the clipboard as an image (also offered as PNG).
void CopyPicture(PaintBox& box);

// Where the first save starts: the user's pictures folder, or the home folder where there is
// none.
QString DefaultPictureFolder();

// Asks for a file name and a format, starting in `folder`, and saves the picture, showing a
// message on failure. `folder` becomes the folder of the chosen file.
void SavePictureAs(PaintBox& box, QString& folder);

}  // namespace rt
