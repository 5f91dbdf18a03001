#include "window/platform/window_frame.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <dwmapi.h>
#include <windows.h>
#endif

namespace {

QMargins ReckonedFrameMargins(const QWidget &window)
{
    const QRect inside = window.geometry();
    const QRect outer = window.frameGeometry();
    return {inside.left() - outer.left(), inside.top() - outer.top(), outer.right() - inside.right(),
            outer.bottom() - inside.bottom()};
}

}  // namespace

QMargins FrameMargins(const QWidget &window)
{
#ifdef _WIN32
    // Only the windows platform has a system window to ask (not offscreen).
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return ReckonedFrameMargins(window);
    // The frame's visible bounds (Windows 10 and later keep invisible
    // resizing borders outside them), or the whole window rectangle where
    // the system has no such bounds. Both in physical pixels.
    const auto handle = reinterpret_cast<HWND>(window.winId());
    RECT frame{};
    RECT client{};
    if ((FAILED(DwmGetWindowAttribute(handle, DWMWA_EXTENDED_FRAME_BOUNDS, &frame, sizeof frame))
         && !GetWindowRect(handle, &frame))
        || !GetClientRect(handle, &client))
        return ReckonedFrameMargins(window);
    POINT origin{0, 0};
    ClientToScreen(handle, &origin);
    const qreal ratio = window.devicePixelRatioF();
    const auto scaled = [ratio](long pixels) { return int(qRound(qreal(pixels) / ratio)); };
    return {scaled(origin.x - frame.left), scaled(origin.y - frame.top), scaled(frame.right - origin.x - client.right),
            scaled(frame.bottom - origin.y - client.bottom)};
#else
    return ReckonedFrameMargins(window);
#endif
}
