#include "window/widgets/picture_box.h"

#include <QMovie>
#include <QPainter>

#include <cmath>
#include <utility>

PictureBox::PictureBox(const char *picture, const QColor &back, QWidget *parent)
    : QLabel(parent)
    , m_picture(QString::fromLatin1(picture))
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, back);
    setPalette(colours);
}

bool PictureBox::loadPicture()
{
    if (m_movie || m_picture.isEmpty())
        return m_movie;
    auto *movie = new QMovie(std::exchange(m_picture, QString()), QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        return false;
    }
    movie->setCacheMode(QMovie::CacheAll);
    m_movie = movie;
    // The first frame is shown at once, and on screen the animation starts.
    // This runs within a paint, which draws the frame reached; only the
    // frames after it ask for paints of their own.
    movie->jumpToFrame(0);
    if (isVisible())
        movie->start();
    connect(movie, &QMovie::frameChanged, this, &PictureBox::showNextFrame);
    return true;
}

QPixmap PictureBox::forDensity(const QImage &frame, qreal density)
{
    if (density == 1.0 || frame.isNull())
        return QPixmap::fromImage(frame);
    const int whole = std::max(1, int(std::ceil(density - 1e-6)));
    QImage image = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image = image.scaled(image.size() * whole, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QSize target(qRound(frame.width() * density), qRound(frame.height() * density));
    if (image.size() != target)
        image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(density);
    return pixmap;
}

const QPixmap &PictureBox::currentFrame(qreal density)
{
    if (density != m_scaledDensity) {
        m_scaledFrames.clear();
        m_scaledDensity = density;
    }
    const auto index = std::size_t(std::max(0, m_movie->currentFrameNumber()));
    if (index >= m_scaledFrames.size())
        m_scaledFrames.resize(index + 1);
    QPixmap &scaled = m_scaledFrames[index];
    if (scaled.isNull())
        scaled = forDensity(m_movie->currentImage(), density);
    return scaled;
}

void PictureBox::showNextFrame()
{
    // Wholly under an opaque sibling (the sprites while the cover lies over
    // them), the box rests until a paint shows part of it again.
    if (visibleRegion().isEmpty())
        m_movie->setPaused(true);
    else
        update();
}

void PictureBox::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!loadPicture())
        return;
    if (m_movie->state() == QMovie::Paused && isVisible())
        m_movie->setPaused(false);
    QPainter painter(this);
    // The density of what is painted on: the screen's, or that of a picture
    // the box is rendered into (the painter's device is the box either way).
    const qreal density = painter.deviceTransform().m11();
    painter.drawPixmap(0, 0, currentFrame(density));
}

void PictureBox::showEvent(QShowEvent *event)
{
    if (m_movie)
        m_movie->state() == QMovie::NotRunning ? m_movie->start() : m_movie->setPaused(false);
    QLabel::showEvent(event);
}

void PictureBox::hideEvent(QHideEvent *event)
{
    if (m_movie)
        m_movie->setPaused(true);
    QLabel::hideEvent(event);
}
