#pragma once

// What the files of this folder share. Nothing outside the folder includes this.

#include <string_view>

#include <QImage>
#include <QString>
#include <QWidget>

#include "platform/picture.h"
#include "platform/window.h"

namespace zulvara {

/// From UTF-8. CR LF becomes the toolkit's one-character line break.
QString ToQString(std::string_view text);

/// Throws std::runtime_error if the picture cannot be read.
QImage Decode(Picture picture);

/// Blocks all the program's windows until the box is closed. The box lies over its owner, if it has one.
void ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon, std::string_view title);

}  // namespace zulvara
