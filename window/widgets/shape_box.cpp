/*
 * Paints a white box with a one-pixel black line just inside its edges.
 */
#include "window/widgets/shape_box.h"

#include <QPainter>

#include "window/widgets/device_grid.h"

ShapeBox::ShapeBox(QWidget *parent)
    : QWidget(parent)
{
}

void ShapeBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    DrawOnDeviceGrid(painter, rect(), [&painter](const QRect &area) {
        painter.setPen(QPen(Qt::black, 1));
        // Shrinking by one keeps the right and bottom lines inside the area.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    });
}
