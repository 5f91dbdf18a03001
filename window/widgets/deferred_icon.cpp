/*
 * Builds an icon whose engine holds a reading function and runs it the first time anything reaches
 * the engine, then keeps the result and drops the function. Every engine call goes through icon(),
 * so the first paint, size query or null check does the read.
 */
#include "window/widgets/deferred_icon.h"

#include <QIconEngine>
#include <QPainter>

#include <utility>

namespace {

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::function<QIcon()> read)
        : m_read(std::move(read))
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, 1.0, mode, state);
    }
    // `size` is in device pixels here, as the icon asks its engine.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size / scale, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("zorvik-deferred"); }
    // The copy takes the function too, so a clone made before the read reads on its own.
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    // Reads at most once per engine: a read that gives a null icon is kept too, so it is not
    // retried.
    const QIcon &icon()
    {
        if (m_read) {
            m_icon = m_read();
            m_read = nullptr;
        }
        return m_icon;
    }

    std::function<QIcon()> m_read;
    QIcon m_icon;
};

}  // namespace

QIcon DeferredIcon(std::function<QIcon()> read)
{
    return QIcon(new DeferredIconEngine(std::move(read)));
}
