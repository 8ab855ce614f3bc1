/*
 * Converts the program's text and pictures into the toolkit's types and builds its message boxes
 * on top of that. Text is taken by its length, so a view need not end in a null character.
 */
#include "platform/toolkit.h"

#include <stdexcept>
#include <string>

#include <QAbstractButton>
#include <QGridLayout>
#include <QMessageBox>

namespace zulvara {
namespace {

constexpr int NarrowestText = 170;  // pixels

}  // namespace

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text)).replace("\r\n", "\n");
}

QImage Decode(Picture picture) {
    // The prefix makes the toolkit look among the resources in the executable, not on the disk.
    QImage image{":/" + ToQString(picture.file_name)};
    if (image.isNull()) {
        throw std::runtime_error{"Не удалось загрузить картинку " + std::string{picture.file_name}};
    }
    return image;
}

void ShowMessageBox(QWidget* owner, std::string_view text, MessageIcon icon, std::string_view title) {
    QMessageBox box{owner};
    box.setWindowTitle(ToQString(title));
    box.setIcon(icon == MessageIcon::Error ? QMessageBox::Critical : QMessageBox::Information);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQString(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText("ОК");
    box.button(QMessageBox::Ok)->setIcon({});

    // A box that only fits its text, "Ничья" say, has no room for its title.
    if (auto* const grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->setColumnMinimumWidth(grid->columnCount() - 1, NarrowestText);
    }
    box.exec();
}

}  // namespace zulvara
