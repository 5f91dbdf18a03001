/*
 * Reads a file only as PNG; an unreadable file gives a null pixmap.
 */
#include "window/widgets/png_picture.h"

#include <QImageReader>

QPixmap ReadPng(const QString &path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
