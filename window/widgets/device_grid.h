#pragma once

#include <QProxyStyle>

#include <functional>

class QPainter;

// Frame lines one pixel wide look right only on whole device pixels. At a
// fractional density (125 %, 150 %, 175 %) a one-pixel line drawn by the
// toolkit covers a pixel and a half and is smeared over two, or rounded
// away on one side of a box and kept on the other. Drawing on the device
// grid instead, with the density rounded to a whole number, keeps every
// line whole: one device pixel at 125 %, two at 150 % and 175 %.

// Calls draw with the painter set so that one unit is a whole number of
// device pixels and the rectangle it gets covers `area` on the device grid.
// At whole densities draw gets the painter and `area` as they are.
void DrawOnDeviceGrid(QPainter &painter, const QRect &area, const std::function<void(const QRect &)> &draw);

// The program's look (Fusion), with the frames of edit boxes, buttons and
// focus drawn on the device grid. A group box's frame is a picture the
// toolkit stretches, not a line, and stays as it is; it is drawn here as
// Fusion draws it, only read with its format named (Fusion guesses it, which
// loads every picture plugin during the window's first paint). The icons of
// overflow buttons (the menu bar's, when its menus do not fit) are read when
// first drawn: every menu bar makes one, and it almost never shows.
class DeviceGridStyle : public QProxyStyle
{
    Q_OBJECT

public:
    DeviceGridStyle();

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const override;

private:
    void drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const;

    mutable QPixmap m_groupBoxFrame;  // Fusion's picture, read when first drawn
};
