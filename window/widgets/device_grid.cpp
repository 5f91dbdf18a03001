#include "window/widgets/device_grid.h"

#include <QGroupBox>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <qdrawutil.h>

#include <algorithm>

#include "window/widgets/deferred_icon.h"
#include "window/widgets/png_picture.h"

void DrawOnDeviceGrid(QPainter &painter, const QRect &area, const std::function<void(const QRect &)> &draw)
{
    const QTransform toDevice = painter.deviceTransform();
    const qreal density = toDevice.m11();
    const int whole = std::max(1, qRound(density));
    if (toDevice.isRotating() || qFuzzyCompare(density, qreal(whole))) {
        draw(area);
        return;
    }
    // The area's edges on the device, each rounded to the nearest pixel, so
    // neighbouring boxes keep their gaps.
    const QRectF exact = toDevice.mapRect(QRectF(area));
    const QPoint topLeft(qRound(exact.left()), qRound(exact.top()));
    const QSize size(qRound(exact.right()) - topLeft.x(), qRound(exact.bottom()) - topLeft.y());
    painter.save();
    // World to device is world * rest; with world' = scale * move * toDevice⁻¹ * world
    // a unit drawn is `whole` device pixels from the area's corner on.
    QTransform grid = QTransform::fromScale(whole, whole);
    grid *= QTransform::fromTranslate(topLeft.x(), topLeft.y());
    painter.setWorldTransform(grid * toDevice.inverted() * painter.worldTransform());
    draw(QRect(QPoint(0, 0), size / whole));
    painter.restore();
}

DeviceGridStyle::DeviceGridStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void DeviceGridStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                    const QWidget *widget) const
{
    switch (element) {
    case PE_FrameLineEdit:
    case PE_PanelButtonCommand:
    case PE_FrameFocusRect:
        break;
    case PE_FrameGroupBox:
        drawGroupBoxFrame(option, painter, widget);
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    DrawOnDeviceGrid(*painter, option->rect, [&](const QRect &area) {
        // A copy of the option, of its own kind (style options have no
        // virtual destructor), with the rectangle on the device grid.
        const auto drawMoved = [&](auto moved) {
            moved.rect = area;
            QProxyStyle::drawPrimitive(element, &moved, painter, widget);
        };
        if (area == option->rect)
            QProxyStyle::drawPrimitive(element, option, painter, widget);
        else if (const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option))
            drawMoved(*frame);
        else if (const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option))
            drawMoved(*button);
        else if (const auto *focus = qstyleoption_cast<const QStyleOptionFocusRect *>(option))
            drawMoved(*focus);
        else
            drawMoved(*option);
    });
}

void DeviceGridStyle::drawGroupBoxFrame(const QStyleOption *option, QPainter *painter, const QWidget *widget) const
{
    if (m_groupBoxFrame.isNull())
        m_groupBoxFrame = ReadPng(QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"));
    // Where Fusion puts the frame: below the title's line, or below a radio
    // button's height if that is taller; near the top only for a box with
    // neither title nor check box.
    constexpr int topMargin = 3;
    const auto *box = qobject_cast<const QGroupBox *>(widget);
    const bool plain = box && !box->isCheckable() && box->title().isEmpty();
    const int top =
        topMargin
        + (plain ? 0 : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight), option->fontMetrics.height()));
    qDrawBorderPixmap(painter, option->rect.adjusted(0, top, 0, 0), QMargins(6, 6, 6, 6), m_groupBoxFrame);
}

QIcon DeviceGridStyle::standardIcon(StandardPixmap icon, const QStyleOption *option, const QWidget *widget) const
{
    if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton)
        return QProxyStyle::standardIcon(icon, option, widget);
    // Neither the option nor the widget may outlive this call; the icon
    // reads what the look gives without them (the layout direction is the
    // program's), unless the look is gone by then.
    return DeferredIcon([style = QPointer<QStyle>(baseStyle()), icon] {
        return style ? style->standardIcon(icon, nullptr, nullptr) : QIcon();
    });
}
